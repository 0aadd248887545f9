// The first page: the windows the watch has moved since start, and the windows it never touches.
#include "workarea/win/snap_form.h"

#include <commctrl.h>

#include "common/entry_list.h"
#include "ui/win/controls.h"
#include "common/win/files.h"
#include "ui/file_filter.h"
#include "workarea/window_entries.h"

namespace velmado::workarea {

namespace {

// The user's Programs folder (of the Explorer shell folders).
constexpr int kProgramsFolder = 5;

} // namespace

void SnapForm::CreateWindowsPage(HFONT font) {
    const HWND form = Handle();
    const auto group = [&](const wchar_t* caption) {
        return ui::CreateControl(form, WC_BUTTONW, caption, BS_GROUPBOX | WS_GROUP, -1, font);
    };
    const auto list = [&](int id) {
        return ui::CreateControl(form, WC_LISTBOXW, L"",
                                 LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL |
                                     WS_TABSTOP | WS_GROUP,
                                 id, font, WS_EX_CLIENTEDGE);
    };
    const auto button = [&](const wchar_t* caption, int id) {
        return ui::CreateControl(form, WC_BUTTONW, caption, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                                 id, font);
    };
    GroupBoxExecute = group(L"[処理したウィンドウ(&E)]");
    ListBoxExecuteView = list(kListBoxExecute);
    BtnExecuteAdd = button(L"追加(&A)", kBtnExecuteAdd);
    BtnExecuteClear = button(L"処理したウィンドウを消去(&R)", kBtnExecuteClear);
    GroupBoxDisable = group(L"[処理しないウィンドウ(&N)]");
    ListBoxDisableView = list(kListBoxDisable);
    BtnDisableDelete = button(L"削除(&D)", kBtnDisableDelete);
    ui::EnableControl(BtnExecuteAdd, false);
    ui::EnableControl(BtnExecuteClear, false);
    ui::EnableControl(BtnDisableDelete, false);
    PPExe.Add(L"PPExe", L"プログラムの追加").OnClick = [this](ui::MenuItem&) { PPExeClick(); };
}

void SnapForm::FillList(HWND list, const std::vector<std::wstring>& entries) {
    ui::SetListItems(list, entries);
    ui::FitListBoxExtent(list);
}

// The watch moved another window: the list shows it, and it can be cleared.
void SnapForm::ExecutedChanged() {
    FillList(ListBoxExecuteView, ListBoxExecute);
    ui::EnableControl(BtnExecuteClear, !ListBoxExecute.empty());
    ui::EnableControl(BtnExecuteAdd, false);
}

void SnapForm::ListBoxExecuteClick() {
    const int selected = ui::ListItemIndex(ListBoxExecuteView);
    ui::EnableControl(BtnExecuteAdd, selected >= 0);
    if (selected < 0) {
        return;
    }
    const int disabled =
        common::EntryIndex(ListBoxDisable, ui::ListItemText(ListBoxExecuteView, selected));
    if (disabled >= 0) {
        ui::SetListItemIndex(ListBoxDisableView, disabled);
    }
}

void SnapForm::BtnExecuteAddClick() {
    const int selected = ui::ListItemIndex(ListBoxExecuteView);
    if (selected < 0) {
        return;
    }
    if (common::AddAtTop(ListBoxDisable, ui::ListItemText(ListBoxExecuteView, selected))) {
        FillList(ListBoxDisableView, ListBoxDisable);
    }
}

void SnapForm::BtnExecuteClearClick() {
    ListBoxExecute.clear();
    FillList(ListBoxExecuteView, ListBoxExecute);
    ui::EnableControl(BtnExecuteAdd, false);
    ui::EnableControl(BtnExecuteClear, false);
}

void SnapForm::ListBoxDisableClick() {
    ui::EnableControl(BtnDisableDelete, ui::ListItemIndex(ListBoxDisableView) >= 0);
}

void SnapForm::BtnDisableDeleteClick() {
    const int selected = ui::ListItemIndex(ListBoxDisableView);
    if (selected < 0 || selected >= static_cast<int>(ListBoxDisable.size())) {
        return;
    }
    ListBoxDisable.erase(ListBoxDisable.begin() + selected);
    FillList(ListBoxDisableView, ListBoxDisable);
    ui::EnableControl(BtnDisableDelete, false);
}

// Leaving a list clears its choice, unless the focus went on to the list's own button.
void SnapForm::ListLostFocus(HWND list) {
    const HWND button = list == ListBoxExecuteView ? BtnExecuteAdd : BtnDisableDelete;
    if (GetFocus() == button) {
        return;
    }
    ui::SetListItemIndex(list, -1);
    ui::EnableControl(button, false);
}

// "プログラムの追加": every window of a chosen program.
void SnapForm::PPExeClick() {
    const auto chosen = chooseFile({.filter = L"プログラム(*.exe)|*.exe",
                                    .title = L"Velmado - プログラムの追加",
                                    .initialFolder = win::GetShellFolderPath(kProgramsFolder),
                                    .defaultExtension = L"exe"});
    if (chosen && ui::LowerExtension(*chosen) == L".exe" &&
        common::AddAtTop(ListBoxDisable, *chosen + L",")) {
        FillList(ListBoxDisableView, ListBoxDisable);
    }
}

} // namespace velmado::workarea
