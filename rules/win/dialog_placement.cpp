#include "rules/win/dialog_placement.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/win/files.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/remote_messages.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/dialog_view.h"
#include "rules/rule_file.h"
#include "storage/stored_count.h"
#include "storage/win/xml_ini_file.h"

namespace velmado::rules {

namespace {

// The shell view's command for its details view.
constexpr WPARAM kDetailsViewCommand = 0x702C;
constexpr wchar_t kDefViewClass[] = L"SHELLDLL_DefView";

constexpr wchar_t kListNode[] = L"/Dialog";
constexpr wchar_t kCountKey[] = L"Count";
constexpr wchar_t kProgramKey[] = L"Program";
constexpr wchar_t kWorkAreaKey[] = L"WorkArea";
constexpr wchar_t kRectKeys[4][7] = {L"Left", L"Top", L"Width", L"Height"};
constexpr int kMissingValue = INT_MIN;

std::wstring EntryNode(std::size_t index) {
    return kListNode + std::to_wstring(index);
}

bool Holds(const std::vector<HWND>& list, HWND window) {
    return std::find(list.begin(), list.end(), window) != list.end();
}

void Forget(std::vector<HWND>& list, HWND window) {
    std::erase(list, window);
}

HWND FirstChild(HWND parent, const wchar_t* className) {
    return parent != nullptr ? FindWindowExW(parent, nullptr, className, nullptr) : nullptr;
}

struct DescendantSearch {
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK TakeIfOfClass(HWND child, LPARAM search) {
    auto& wanted = *reinterpret_cast<DescendantSearch*>(search);
    if (win::WindowClass(child) != wanted.className) {
        return TRUE;
    }
    wanted.found = child;
    return FALSE;
}

// The first window of the class anywhere below `parent`: the file dialogs of later systems hold
// their shell view several levels down.
HWND FirstDescendant(HWND parent, const wchar_t* className) {
    DescendantSearch search{className};
    EnumChildWindows(parent, TakeIfOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Usable(HWND window) {
    return window != nullptr && IsWindowEnabled(window) && IsWindowVisible(window);
}

} // namespace

void DialogPlacement::Proc_MoveDialog(HWND dialog, const std::wstring& program,
                                      const std::wstring& caption, const std::wstring& className,
                                      const common::XYWH& rect) {
    if (!IsWindowEnabled(dialog)) {
        return; // behind a dialog of its own; a later pass takes it
    }
    const DialogOptions options = Options();
    ApplyView(dialog, options);

    const std::wstring key = hooks.desktopKey ? hooks.desktopKey() : std::wstring();
    const auto handle = reinterpret_cast<std::intptr_t>(dialog);
    if (ListViewDialog.FindHandle(handle) == nullptr) {
        const bool fileDialog = options.save && win::IsFileDialog(dialog);
        if (fileDialog) {
            if (RuleMatches(dialog, program, caption, className)) {
                return;
            }
            PlaceFileDialog(dialog, rect, key, program);
        } else {
            if (!options.center || RuleMatches(dialog, program, caption, className)) {
                return;
            }
            if (hooks.centre) {
                hooks.centre(dialog);
            }
            Flash();
        }
        ListViewDialog.Record({program, key, fileDialog ? LastRect() : rect, false, handle});
    }

    // While the file dialog is in front its rectangle follows the user's moves and sizes.
    if (options.save && GetForegroundWindow() == dialog && win::IsFileDialog(dialog)) {
        if (const auto now = win::GetWindowXYWH(dialog)) {
            SetLastRect(*now);
            ListViewDialog.Remember(program, key, *now, handle);
        }
    }
}

void DialogPlacement::ApplyView(HWND dialog, const DialogOptions& options) {
    if (!options.enabled) {
        return;
    }
    const HWND defView = FirstDescendant(dialog, kDefViewClass);
    if (options.detail && defView != nullptr && !Holds(ListBoxDialogDetail, dialog)) {
        const std::wstring folder = Func_GetAddressDlg(dialog);
        win::SendMessageWaiting(defView, WM_COMMAND, kDetailsViewCommand, 0);
        if (!FolderNeedsDetailsAgain(folder)) {
            ListBoxDialogDetail.push_back(dialog);
        }
    }
    // A switch changed: every open file list gets the style afresh.
    if (options.grid != FPPDialogGrid || options.rowSelect != FPPDialogSel) {
        FPPDialogGrid = options.grid;
        FPPDialogSel = options.rowSelect;
        ListBoxDialogGridLow.clear();
    }
    if (!Holds(ListBoxDialogGridLow, dialog) &&
        Func_SetListViewStyle(dialog, ListStyleMode(options.grid, options.rowSelect))) {
        ListBoxDialogGridLow.push_back(dialog);
    }
}

void DialogPlacement::PlaceFileDialog(HWND dialog, const common::XYWH& rect,
                                      const std::wstring& key, const std::wstring& program) {
    if (const DialogEntry* own = ListViewDialog.FindRemembered(program, key)) {
        SetLastRect(own->rect);
    }
    const common::XYWH wanted = LastRect();
    // A rectangle off every monitor now (one that was taken away) would hide the dialog.
    if (!IsDialogRectSet(wanted) ||
        win::IsRectOffscreen(wanted.left, wanted.top, wanted.width, wanted.height)) {
        SetLastRect(rect);
        return;
    }
    if (wanted == rect) {
        return;
    }
    // A dialog that cannot be sized keeps its size.
    const bool sizable = (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
    win::OtherWindow other(dialog);
    if (sizable && IsZoomed(dialog)) {
        other.Show(win::ShowCommand::Restore);
    }
    other.MoveTo({wanted.left, wanted.top, sizable ? wanted.width : rect.width,
                  sizable ? wanted.height : rect.height});
    Flash();
}

void DialogPlacement::Proc_DeleteDialog() {
    ListViewDialog.ForgetClosed(
        [](std::intptr_t handle) { return IsWindow(reinterpret_cast<HWND>(handle)) != FALSE; });
    const auto gone = [](HWND window) { return !IsWindow(window); };
    std::erase_if(ListBoxDialogGridLow, gone);
    std::erase_if(ListBoxDialogDetail, gone);
}

bool DialogPlacement::Func_FolderChanged(HWND foreground) {
    const DialogOptions options = Options();
    const bool rowOrGrid = options.grid || options.rowSelect;
    if (!options.enabled || !(options.detail || rowOrGrid) || !win::IsFileDialog(foreground) ||
        !IsWindowEnabled(foreground)) {
        return false;
    }
    std::wstring folder = Func_GetAddressDlg(foreground);
    if (folder == MDialogAdrB) {
        return false;
    }
    if (options.detail) {
        Forget(ListBoxDialogDetail, foreground);
    }
    if (rowOrGrid) {
        Forget(ListBoxDialogGridLow, foreground);
    }
    MDialogAdrB = std::move(folder);
    return true;
}

std::wstring DialogPlacement::Func_GetAddressDlg(HWND dialog) {
    const AddressWindow address =
        FindAddressWindow(reinterpret_cast<std::uintptr_t>(dialog),
                          [](std::uintptr_t parent, std::wstring_view className) {
                              return reinterpret_cast<std::uintptr_t>(FirstChild(
                                  reinterpret_cast<HWND>(parent), std::wstring(className).c_str()));
                          });
    if (address.kind == AddressKind::None) {
        return {};
    }
    const auto window = reinterpret_cast<HWND>(address.window);
    std::wstring text = win::GetTextByMessage(window);
    if (text.empty()) {
        text = win::GetTextByMessage(window); // a combo box still filling itself answers late
    }
    return FolderFromAddressText(text, address.kind, common::IsVistaOrLater(win::SystemVersion()));
}

bool DialogPlacement::Func_SetListViewStyle(HWND dialog, int mode) {
    const HWND view = FirstDescendant(dialog, kDefViewClass);
    const HWND list = FirstChild(view, WC_LISTVIEWW);
    if (!Usable(view) || !Usable(list)) {
        return false;
    }
    const std::optional<LRESULT> current =
        win::SendMessageWaiting(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    if (!current) {
        return false;
    }
    const std::uint32_t wanted = ListExStyleFor(static_cast<std::uint32_t>(*current), mode);
    if (wanted != static_cast<std::uint32_t>(*current)) {
        win::SendMessageWaiting(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, wanted);
    }
    return true;
}

std::wstring DialogPlacement::Load(const std::wstring& path, const std::wstring& desktopKey) {
    if (!win::SafeFileExists(path)) {
        return {};
    }
    storage::XmlIniFile file(path);
    if (!file.OpenNode(kListNode, false)) {
        return file.Error();
    }
    const std::size_t count = storage::StoredCount(file.ReadInteger(kCountKey, 0), kDialogListMax);
    int unreadable = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!file.OpenNode(EntryNode(i), false)) {
            ++unreadable;
            continue;
        }
        DialogEntry entry;
        entry.program = file.ReadString(kProgramKey, L"");
        entry.workArea = file.ReadString(kWorkAreaKey, desktopKey);
        int values[4] = {};
        for (int k = 0; k < 4; ++k) {
            values[k] = file.ReadInteger(kRectKeys[k], kMissingValue);
        }
        if (entry.program.empty() || std::count(values, values + 4, kMissingValue) > 0) {
            ++unreadable;
            continue;
        }
        entry.rect = {values[0], values[1], values[2], values[3]};
        entry.remembered = true;
        if (!ListViewDialog.Append(std::move(entry))) {
            break;
        }
    }
    if (!file.Error().empty()) {
        return file.Error();
    }
    return unreadable == 0 ? std::wstring()
                           : path + L": " + std::to_wstring(unreadable) +
                                 L" 件のダイアログの位置と大きさを読めませんでした";
}

std::wstring DialogPlacement::Save(const std::wstring& path) {
    ListViewDialog.KeepRemembered();
    const std::vector<DialogEntry>& entries = ListViewDialog.Entries();
    if (entries.empty() && !win::SafeFileExists(path)) {
        return {};
    }
    storage::XmlIniFile file(path);
    if (!file.Error().empty() && entries.empty()) {
        return {}; // an unreadable file stays until there is something to put in its place
    }
    file.OpenNode(kListNode, true);
    file.WriteInteger(kCountKey, static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DialogEntry& entry = entries[i];
        file.OpenNode(EntryNode(i), true);
        file.WriteString(kProgramKey, entry.program);
        file.WriteString(kWorkAreaKey, entry.workArea);
        const int values[4] = {entry.rect.left, entry.rect.top, entry.rect.width,
                               entry.rect.height};
        for (int k = 0; k < 4; ++k) {
            file.WriteInteger(kRectKeys[k], values[k]);
        }
    }
    const storage::FileStatus saved = file.UpdateFile();
    return saved ? std::wstring() : saved.error;
}

bool DialogPlacement::RuleMatches(HWND dialog, const std::wstring& program,
                                  const std::wstring& caption,
                                  const std::wstring& className) const {
    return hooks.ruleMatches &&
           hooks.ruleMatches(program, caption, className,
                             static_cast<std::uint32_t>(GetWindowLongW(dialog, GWL_STYLE)));
}

common::XYWH DialogPlacement::LastRect() const {
    return hooks.lastRect
               ? hooks.lastRect()
               : common::XYWH{kNoDialogValue, kNoDialogValue, kNoDialogValue, kNoDialogValue};
}

void DialogPlacement::SetLastRect(const common::XYWH& rect) {
    if (hooks.setLastRect) {
        hooks.setLastRect(rect);
    }
}

void DialogPlacement::Flash() const {
    if (hooks.actionFlash) {
        hooks.actionFlash();
    }
}

} // namespace velmado::rules
