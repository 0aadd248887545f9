#include "hidden/win/window_id.h"
#include "hidden/win/hidden_windows.h"

#include <algorithm>
#include <optional>

#include "common/win/files.h"
#include "common/win/other_window.h"
#include "common/win/window_identity.h"
#include "storage/win/file_io.h"

namespace velmado::hidden {

namespace {

WindowId ToId(HWND window) {
    return reinterpret_cast<WindowId>(window);
}

bool HiddenStill(HWND window) {
    return IsWindow(window) && !IsWindowVisible(window);
}

} // namespace

HiddenWindows::HiddenWindows(std::wstring hideLogPath) : ListBoxHideLog(std::move(hideLogPath)) {
    ListBoxHideLog.errorLog = [this](const std::wstring& text) {
        if (errorLog) {
            errorLog(text);
        }
    };
}

void HiddenWindows::TakeOverHideLog() {
    ListBoxHideLog.TakeOver(HiddenStill);
}

bool HiddenWindows::HideInto(int list, bool atTop, HWND window, const std::wstring& caption,
                             const std::wstring& className) {
    // Logged before it is hidden, so that an end in between leaves nothing hidden unlogged; a
    // window that is not visible is not ours to show again.
    const bool logged = InHideLog(window);
    if (!IsWindowVisible(window)) {
        return false;
    }
    if (win::OtherWindow(window).Show(win::ShowCommand::Hide, &ListBoxHideLog) ==
        win::Change::Failed) {
        if (!logged && ListBoxHideLog.Remove(window)) {
            SaveHideLog(); // it went out of sight by itself meanwhile
        }
        return false;
    }
    HiddenEntry entry{caption, className, ToId(window)};
    if (atTop) {
        lists_.InsertTop(list, std::move(entry));
    } else {
        lists_.Append(list, std::move(entry));
    }
    return true;
}

void HiddenWindows::HideWithOwner(int list, bool atTop, HWND window, const std::wstring& caption,
                                  const std::wstring& className, const common::XYWH& rect) {
    if (rect.width < 1 || rect.height < 1 ||
        (MonitorFromWindow(window, MONITOR_DEFAULTTONULL) == nullptr && !IsIconic(window))) {
        return;
    }
    bool changed = HideInto(list, atTop, window, caption, className);
    // The program's taskbar button belongs to its application window, which goes with it.
    const HWND owner = win::GetApplicationOwner(window);
    if (owner != nullptr && IsWindowVisible(owner)) {
        changed =
            HideInto(list, atTop, owner, win::WindowCaption(owner), win::WindowClass(owner)) ||
            changed;
    }
    if (changed && atTop) {
        ListsChanged();
    }
}

void HiddenWindows::Proc_HideWindow(HWND window, const std::wstring& caption,
                                    const std::wstring& className, const common::XYWH& rect) {
    HideWithOwner(kHiddenList, true, window, caption, className, rect);
}

void HiddenWindows::Proc_SwapDeskTop(HWND window, const std::wstring& caption,
                                     const std::wstring& className, const common::XYWH& rect) {
    HideWithOwner(MHideC, false, window, caption, className, rect);
}

// Showing may let other messages in (another program's window answers first): the list is
// emptied before any window is shown.
void HiddenWindows::ShowList(int list) {
    for (const HiddenEntry& entry : lists_.Take(list)) {
        win::OtherWindow(ToHandle(entry.window)).Show(win::ShowCommand::Show);
    }
}

void HiddenWindows::Proc_ShowDeskTop() {
    ListsChanged();
    ShowList(OtherDeskTop(MHideC));
}

void HiddenWindows::Proc_ShowAllHide() {
    ShowList(kHiddenList);
    ListsChanged();
}

void HiddenWindows::Proc_ShowAllHideWindow(bool all) {
    ShowList(kDeskTop1List);
    ShowList(kDeskTop2List);
    if (all) {
        ShowList(kHiddenList);
    }
}

void HiddenWindows::ShowPicked(const std::vector<int>& picked) {
    const std::vector<HiddenEntry> entries = lists_.List(MHideC);
    if (entries.empty()) {
        return;
    }
    std::vector<HWND> collected;
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        if (*it < 0 || static_cast<std::size_t>(*it) >= entries.size()) {
            continue;
        }
        const HWND window = ToHandle(entries[static_cast<std::size_t>(*it)].window);
        collected.push_back(window);
        if (const HWND owner = win::GetApplicationOwner(window);
            owner != nullptr && InHideLog(owner)) {
            collected.push_back(owner);
        }
        if (win::IsAppHandleWindow(window)) {
            const auto owned = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
                return win::GetApplicationOwner(ToHandle(e.window)) == window;
            });
            if (owned != entries.end()) {
                collected.push_back(ToHandle(owned->window));
            }
        }
    }
    for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
        lists_.Erase(MHideC, ToId(*it));
        win::OtherWindow(*it).Show(win::ShowCommand::Show);
    }
    ListsChanged();
}

void HiddenWindows::Proc_DeleteHide() {
    const auto shownOrGone = [](WindowId window) { return !HiddenStill(ToHandle(window)); };
    bool changed = false;
    for (int list = kHideListCount - 1; list >= 0; --list) {
        changed = lists_.RemoveIf(list, shownOrGone) || changed;
    }
    if (changed) {
        ListsChanged();
    }
    const std::vector<HWND> logged = ListBoxHideLog.Windows();
    bool logChanged = false;
    for (auto it = logged.rbegin(); it != logged.rend(); ++it) {
        if (!HiddenStill(*it)) {
            logChanged = ListBoxHideLog.Remove(*it) || logChanged;
        }
    }
    if (logChanged) {
        SaveHideLog();
    }
}

bool HiddenWindows::Proc_AddHideLog(HWND window) {
    return ListBoxHideLog.Record(window);
}

int HiddenWindows::Func_FindItemHide(HWND window) const {
    return lists_.Find(ToId(window));
}

void HiddenWindows::ShowHideLogFile() {
    if (const auto logged = ListBoxHideLog.ReadLog()) {
        for (const HWND window : *logged) {
            if (IsWindow(window)) {
                win::OtherWindow(window).Show(win::ShowCommand::Show);
            }
        }
    }
    DeleteFileW(ListBoxHideLog.LogPath().c_str());
}

bool HiddenWindows::HideLogFileExists() const {
    return win::SafeFileExists(ListBoxHideLog.LogPath());
}

void HiddenWindows::ShowEverythingAndForget() {
    Proc_ShowAllHideWindow(true);
    // Also what an earlier run that ended abnormally left hidden.
    const std::vector<HWND> logged = ListBoxHideLog.Windows();
    ListBoxHideLog.Clear();
    for (const HWND window : logged) {
        if (HiddenStill(window)) {
            win::OtherWindow(window).Show(win::ShowCommand::Show);
        }
    }
    DeleteFileW(ListBoxHideLog.LogPath().c_str());
}

// An empty log leaves no file: the file tells that something may wait to be shown again.
void HiddenWindows::SaveHideLog() {
    if (ListBoxHideLog.Windows().empty()) {
        DeleteFileW(ListBoxHideLog.LogPath().c_str());
        return;
    }
    if (const storage::FileStatus saved = ListBoxHideLog.Save(); !saved && errorLog) {
        errorLog(saved.error);
    }
}

void HiddenWindows::ListsChanged() {
    if (auto changed = OnListsChanged) {
        changed();
    }
}

} // namespace velmado::hidden
