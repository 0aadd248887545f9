// Where the dialog's controls go: measured from their texts in the dialog's font, so that the
// Japanese captions fit at every DPI.
#include "workarea/win/snap_form.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>

namespace velmado::workarea {

namespace {

int Widest(std::initializer_list<int> widths) {
    return std::max(widths);
}

} // namespace

void SnapForm::Layout() {
    const ui::PageFrameLayout frame =
        ui::LayoutPageFrame(Handle(), PageControl, StatusBar, BtnClose, form_.Dpi());
    pageArea_ = frame.pageArea;
    LayoutWindowsPage(frame.page);
    LayoutWorkAreaPage(frame.page);
    LayoutSnapPage(frame.page);
    InvalidateRect(Handle(), nullptr, TRUE);
}

// A sound's switch, file and browse button in a row of their own group from `top`; the group's
// bottom.
int SnapForm::LayoutSoundGroup(HWND group, HWND check, HWND edit, HWND browse, const RECT& page,
                               int top) {
    const int gap = Scale(6);
    const int inset = Scale(10);
    const int rowHeight = std::max(Scale(24), ui::TextHeight(edit) + Scale(10));
    const int row = top + ui::TextHeight(group) + Scale(6);
    const int width = page.right - page.left;
    const int checkWidth = ui::CheckWidth(check, form_.Dpi());
    const int browseWidth = ui::ButtonWidth(browse, form_.Dpi());
    ui::PlaceControl(check, page.left + inset, row, checkWidth, rowHeight);
    ui::PlaceControl(edit, page.left + inset + checkWidth + gap, row,
                     width - 2 * inset - checkWidth - browseWidth - 2 * gap, rowHeight);
    ui::PlaceControl(browse, page.right - inset - browseWidth, row, browseWidth, rowHeight);
    const int bottom = row + rowHeight + inset;
    ui::PlaceControl(group, page.left, top, width, bottom - top);
    return bottom;
}

// Two groups, each a list with its buttons at the right; the user moves the border between them.
void SnapForm::LayoutWindowsPage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = std::max(Scale(24), ui::TextHeight(BtnExecuteAdd) + Scale(10));
    const int header = ui::TextHeight(GroupBoxExecute) + Scale(6);
    const int inset = Scale(8);
    const int height = page.bottom - page.top;
    const int smallest = header + 2 * rowHeight + 2 * inset;
    const int upper = std::clamp(settings_.executedListHeight > 0 ? settings_.executedListHeight
                                                                  : (height - gap) / 2,
                                 smallest, std::max(smallest, height - gap - smallest));
    const int columnWidth = Widest({ui::ButtonWidth(BtnExecuteAdd, form_.Dpi()),
                                    ui::ButtonWidth(BtnExecuteClear, form_.Dpi()),
                                    ui::ButtonWidth(BtnDisableDelete, form_.Dpi())});
    const auto place = [&](HWND group, HWND list, std::initializer_list<HWND> buttons, int top,
                           int bottom) {
        ui::PlaceControl(group, page.left, top, page.right - page.left, bottom - top);
        const int inner = top + header;
        const int listRight = page.right - inset - columnWidth - gap;
        ui::PlaceControl(list, page.left + inset, inner, listRight - page.left - inset,
                         bottom - inset - inner);
        int y = inner;
        for (const HWND button : buttons) {
            ui::PlaceControl(button, page.right - inset - columnWidth, y, columnWidth, rowHeight);
            y += rowHeight + Scale(4);
        }
    };
    place(GroupBoxExecute, ListBoxExecuteView, {BtnExecuteAdd, BtnExecuteClear}, page.top,
          page.top + upper);
    place(GroupBoxDisable, ListBoxDisableView, {BtnDisableDelete}, page.top + upper + gap,
          page.bottom);
}

bool SnapForm::OnSplitter(POINT client) const {
    if (PageControl.Index() != kWindowsPage) {
        return false;
    }
    RECT upper{};
    RECT lower{};
    GetWindowRect(GroupBoxExecute, &upper);
    GetWindowRect(GroupBoxDisable, &lower);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&upper), 2);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&lower), 2);
    return client.x >= upper.left && client.x < upper.right && client.y >= upper.bottom - 2 &&
           client.y < lower.top + 2;
}

void SnapForm::DragSplitter(int y) {
    RECT page = pageArea_;
    InflateRect(&page, -Scale(6), -Scale(6));
    settings_.executedListHeight = std::max(y - static_cast<int>(page.top), 0);
    LayoutWindowsPage(page);
    InvalidateRect(Handle(), &pageArea_, TRUE);
}

void SnapForm::LayoutWorkAreaPage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = std::max(Scale(24), ui::TextHeight(EditTop) + Scale(10));
    const int step = rowHeight + gap;
    const int inset = Scale(10);
    const int header = ui::TextHeight(GroupBoxWorkArea) + Scale(6);
    const int width = page.right - page.left;

    int y = page.top;
    const int monitorLabel = ui::TextWidth(LabelMonitor, ui::ControlText(LabelMonitor)) + gap;
    ui::PlaceControl(LabelMonitor, page.left, y, monitorLabel, rowHeight);
    ui::PlaceControl(CBMonitor, page.left + monitorLabel, y, width - monitorLabel, Scale(200));
    y += step + Scale(4);

    // The four edges in a column, the switches beside them, the presets and Apply below.
    const int labelWidth = Widest({ui::TextWidth(LabelTop, L"上(&T) [-99999]"),
                                   ui::TextWidth(LabelBottom, L"下(B) [-99999]"),
                                   ui::TextWidth(LabelLeft, L"左(&L) [-99999]"),
                                   ui::TextWidth(LabelRight, L"右(&R) [-99999]")}) +
                           gap;
    const int editWidth = ui::TextWidth(EditTop, L"-999999") + Scale(16);
    const int groupTop = y;
    int row = groupTop + header;
    const int labelLeft = page.left + inset;
    for (const auto& [label, edit] :
         {std::pair{LabelTop, EditTop}, std::pair{LabelBottom, EditBottom},
          std::pair{LabelLeft, EditLeft}, std::pair{LabelRight, EditRight}}) {
        ui::PlaceControl(label, labelLeft, row, labelWidth, rowHeight);
        ui::PlaceControl(edit, labelLeft + labelWidth, row, editWidth, rowHeight);
        row += step;
    }
    const int switchLeft = labelLeft + labelWidth + editWidth + 3 * gap;
    const int switchWidth =
        Widest({ui::CheckWidth(CHKMonitor, form_.Dpi()), ui::CheckWidth(CHKMessage, form_.Dpi())});
    ui::PlaceControl(CHKMonitor, switchLeft, groupTop + header, switchWidth, rowHeight);
    ui::PlaceControl(CHKMessage, switchLeft, groupTop + header + step, switchWidth, rowHeight);
    const int dropWidth = Scale(22);
    const int defWidth = ui::ButtonWidth(TBWorkAreaDef, form_.Dpi());
    const int applyWidth = std::max(ui::ButtonWidth(TBWorkAreaApply, form_.Dpi()), Scale(80));
    ui::PlaceControl(TBWorkAreaDef, labelLeft, row, defWidth, rowHeight);
    ui::PlaceControl(TBWorkAreaDefDrop, labelLeft + defWidth, row, dropWidth, rowHeight);
    ui::PlaceControl(TBWorkAreaApply, labelLeft + defWidth + dropWidth + 2 * gap, row, applyWidth,
                     rowHeight);
    row += rowHeight + inset;
    ui::PlaceControl(GroupBoxWorkArea, page.left, groupTop, width, row - groupTop);
    LayoutSoundGroup(GroupBoxSoundWorkArea, CHKSoundWorkArea, EditSoundWorkArea, BtnSoundWorkArea,
                     page, row + gap);
}

void SnapForm::LayoutSnapPage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = std::max(Scale(24), ui::TextHeight(TBMaxDisable) + Scale(10));
    const int inset = Scale(10);
    const int header = ui::TextHeight(GroupBoxSnap) + Scale(6);
    const int width = page.right - page.left;

    int y = page.top;
    const int valueWidth = ui::TextWidth(LabelSnap, L"1000") + gap;
    const int trackHeight = std::max(Scale(32), rowHeight);
    ui::PlaceControl(TrackBar, page.left + inset, y + header, width - 2 * inset - valueWidth - gap,
                     trackHeight);
    ui::PlaceControl(LabelSnap, page.right - inset - valueWidth, y + header, valueWidth,
                     trackHeight);
    ui::PlaceControl(GroupBoxSnap, page.left, y, width, header + trackHeight + inset);
    y += header + trackHeight + inset + gap;

    int x = page.left;
    for (const HWND toggle : {TBMoveWindowSpeed, TBMaxDisable}) {
        const int toggleWidth = std::max(ui::ButtonWidth(toggle, form_.Dpi()), Scale(96));
        ui::PlaceControl(toggle, x, y, toggleWidth, rowHeight);
        x += toggleWidth + gap;
    }
    y += rowHeight + gap;

    const SIZE constraints = RGConstraints.PreferredSize(4, form_.Dpi());
    RGConstraints.Place(page.left, y, std::max<int>(constraints.cx, width), constraints.cy, 4,
                        form_.Dpi());
    y += constraints.cy + gap;

    y = LayoutSoundGroup(GroupBoxSoundSnap, CHKSoundSnap, EditSoundSnap, BtnSoundSnap, page, y) +
        gap;

    ui::PlaceControl(CHKDragfullwindows, page.left, y,
                     ui::CheckWidth(CHKDragfullwindows, form_.Dpi()), rowHeight);
}

} // namespace velmado::workarea
