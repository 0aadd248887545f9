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

void SnapForm::CreateWindowsPage() {
    using Kind = ui::ControlKind;
    constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_GROUP;
    const ui::ControlRow rows[] = {
        {&GroupBoxExecute, -1, Kind::GroupBox, L"[処理したウィンドウ(&E)]"},
        {&ListBoxExecuteView, kListBoxExecute, Kind::ListBox, L"", kList,
         L"作業領域の監視で移動したウィンドウです"},
        {&BtnExecuteAdd, kBtnExecuteAdd, Kind::Button, L"追加(&A)", WS_GROUP,
         L"選択したウィンドウを処理しないウィンドウに加えます"},
        {&BtnExecuteClear, kBtnExecuteClear, Kind::Button, L"処理したウィンドウを消去(&R)",
         WS_GROUP, L"処理したウィンドウの一覧を消去します"},
        {&GroupBoxDisable, -1, Kind::GroupBox, L"[処理しないウィンドウ(&N)]"},
        {&ListBoxDisableView, kListBoxDisable, Kind::ListBox, L"", kList,
         L"作業領域の監視で処理しないウィンドウです。右クリックでプログラムを追加できます"},
        {&BtnDisableDelete, kBtnDisableDelete, Kind::Button, L"削除(&D)", WS_GROUP,
         L"選択したウィンドウを一覧から削除します"},
    };
    form_.CreateControls(rows);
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
