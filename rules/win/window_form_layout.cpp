#include "rules/win/window_form.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace velmado::rules {

namespace {

int Widest(std::initializer_list<int> widths) {
    return std::max(widths);
}

} // namespace

void WindowForm::Layout() {
    const ui::PageFrameLayout frame =
        ui::LayoutPageFrame(Handle(), PageControl, StatusBar, TBClose, form_.Dpi());
    const int actionWidth = std::max(
        {ui::ButtonWidth(TBAdd, form_.Dpi()), ui::ButtonWidth(TBGet, form_.Dpi()), Scale(96)});
    const int actionLeft = frame.closeLeft - Scale(8) - actionWidth;
    ui::PlaceControl(TBAdd, actionLeft, frame.buttonTop, actionWidth, frame.buttonHeight);
    ui::PlaceControl(TBGet, actionLeft, frame.buttonTop, actionWidth, frame.buttonHeight);
    const int explainWidth = ui::ButtonWidth(TBExplain, form_.Dpi());
    ui::PlaceControl(TBExplain, actionLeft - Scale(8) - explainWidth, frame.buttonTop, explainWidth,
                     frame.buttonHeight);
    pageArea_ = frame.pageArea;
    LayoutRuleListPage(frame.page);
    LayoutRegistrationPage(frame.page);
    LayoutWindowListPage(frame.page);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void WindowForm::LayoutRuleListPage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = std::max(Scale(24), ui::TextHeight(TBNew) + Scale(10));
    const int step = rowHeight + gap;
    const int width = page.right - page.left;

    // The file-name line.
    const int fileLabelWidth = ui::TextWidth(LabelFile, ui::ControlText(LabelFile)) + Scale(6);
    ui::PlaceControl(LabelFile, page.left, page.top, fileLabelWidth, rowHeight);
    ui::PlaceControl(EditFile, page.left + fileLabelWidth, page.top, width - fileLabelWidth,
                     rowHeight);

    // The sound rows and the finder at the bottom.
    const int checkWidth = Widest(
        {ui::CheckWidth(CHKSoundWindow, form_.Dpi()), ui::CheckWidth(CHKSoundShade, form_.Dpi())});
    const int browseWidth = Widest({ui::ButtonWidth(BtnSoundWindow, form_.Dpi()),
                                    ui::ButtonWidth(BtnSoundShade, form_.Dpi())});
    int y = page.bottom - rowHeight;
    for (const auto& [box, edit, browse] :
         {std::tuple{CHKSoundShade, EditSoundShade, BtnSoundShade},
          std::tuple{CHKSoundWindow, EditSoundWindow, BtnSoundWindow}}) {
        ui::PlaceControl(box, page.left, y, checkWidth, rowHeight);
        ui::PlaceControl(edit, page.left + checkWidth + gap, y,
                         width - checkWidth - browseWidth - 2 * gap, rowHeight);
        ui::PlaceControl(browse, page.right - browseWidth, y, browseWidth, rowHeight);
        y -= step;
    }
    y -= Scale(4);
    const int findLabelWidth =
        ui::TextWidth(LabelExeFind, ui::ControlText(LabelExeFind)) + Scale(6);
    const int findWidth = ui::ButtonWidth(BtnExeFindN, form_.Dpi());
    const int missingWidth = ui::ButtonWidth(BtnExeFindD, form_.Dpi());
    ui::PlaceControl(LabelExeFind, page.left, y, findLabelWidth, rowHeight);
    ui::PlaceControl(CBExeFind, page.left + findLabelWidth, y,
                     width - findLabelWidth - findWidth - missingWidth - 2 * gap, Scale(240));
    ui::PlaceControl(BtnExeFindN, page.right - missingWidth - gap - findWidth, y, findWidth,
                     rowHeight);
    ui::PlaceControl(BtnExeFindD, page.right - missingWidth, y, missingWidth, rowHeight);

    // The list with the command column at its right.
    const int dropWidth = Scale(20);
    const int columnWidth = Widest(
        {ui::ButtonWidth(TBNew, form_.Dpi()), ui::ButtonWidth(TBOpen, form_.Dpi()) + dropWidth,
         ui::ButtonWidth(TBSave, form_.Dpi()), ui::ButtonWidth(TBSaveAs, form_.Dpi()),
         ui::ButtonWidth(TBUndo, form_.Dpi()), ui::ButtonWidth(TBImport, form_.Dpi()),
         ui::ButtonWidth(TBDel, form_.Dpi()), ui::ButtonWidth(TBUP, form_.Dpi()),
         ui::ButtonWidth(TBDown, form_.Dpi())});
    const int listTop = page.top + step;
    const int listBottom = y - gap - Scale(4);
    ui::PlaceControl(ListViewWindow.Handle(), page.left, listTop, width - columnWidth - gap,
                     listBottom - listTop);
    const int x = page.right - columnWidth;
    int buttonTop = listTop;
    const int buttonStep = rowHeight + Scale(4);
    ui::PlaceControl(TBNew, x, buttonTop, columnWidth, rowHeight);
    buttonTop += buttonStep;
    ui::PlaceControl(TBOpen, x, buttonTop, columnWidth - dropWidth, rowHeight);
    ui::PlaceControl(TBOpenDrop, x + columnWidth - dropWidth, buttonTop, dropWidth, rowHeight);
    for (const HWND button : {TBSave, TBSaveAs, TBUndo, TBImport}) {
        buttonTop += buttonStep;
        ui::PlaceControl(button, x, buttonTop, columnWidth, rowHeight);
    }
    buttonTop += Scale(12);
    for (const HWND button : {TBDel, TBUP, TBDown}) {
        buttonTop += buttonStep;
        ui::PlaceControl(button, x, buttonTop, columnWidth, rowHeight);
    }
}

void WindowForm::LayoutRegistrationPage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = std::max(Scale(24), ui::TextHeight(TXTExe) + Scale(10));
    const int step = rowHeight + gap;
    const int labelWidth =
        Widest({ui::TextWidth(LabelExe, ui::ControlText(LabelExe)),
                ui::TextWidth(LabelCap, ui::ControlText(LabelCap)),
                ui::TextWidth(LabelCls, ui::ControlText(LabelCls)),
                ui::TextWidth(LabelPosSize, ui::ControlText(LabelPosSize)),
                ui::CheckWidth(CHKStyle, form_.Dpi()), ui::CheckWidth(CHKMessage, form_.Dpi())}) +
        Scale(10);
    const int fieldLeft = page.left + labelWidth;
    const int fieldWidth = page.right - fieldLeft;
    const int sideWidth = Widest(
        {ui::CheckWidth(CHKParts, form_.Dpi()), ui::CheckWidth(CHKRightBottom, form_.Dpi())});
    const int shortField = fieldWidth - sideWidth - gap;

    int y = page.top;
    ui::PlaceControl(LabelExe, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(TXTExe, fieldLeft, y, fieldWidth, rowHeight);
    y += step;
    ui::PlaceControl(LabelCap, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(TXTCap, fieldLeft, y, shortField, rowHeight);
    ui::PlaceControl(CHKParts, page.right - sideWidth, y, sideWidth, rowHeight);
    y += step;
    ui::PlaceControl(LabelCls, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(TXTCls, fieldLeft, y, shortField, rowHeight);
    y += step;
    ui::PlaceControl(LabelPosSize, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(TXTPosSize, fieldLeft, y, shortField, rowHeight);
    ui::PlaceControl(CHKRightBottom, page.right - sideWidth, y, sideWidth, rowHeight);
    y += step;
    ui::PlaceControl(CHKStyle, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(TxtStyle, fieldLeft, y,
                     std::min(fieldWidth, ui::TextWidth(TxtStyle, L"WWWWWWWW") + Scale(16)),
                     rowHeight);
    y += step;
    const int messageHeight = 3 * ui::TextHeight(TxtMessage) + Scale(10);
    ui::PlaceControl(CHKMessage, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(TxtMessage, fieldLeft, y, fieldWidth, messageHeight);
    y += messageHeight + gap + Scale(4);

    // The three choices side by side; the action group takes the room left over.
    const SIZE capCls = RDCapCls.PreferredSize(1, form_.Dpi());
    const SIZE size = RGSize.PreferredSize(3, form_.Dpi());
    const SIZE posSize = RDPosSize.PreferredSize(1, form_.Dpi());
    const int groupHeight = std::max({capCls.cy, size.cy, posSize.cy});
    const int sizeWidth =
        std::max<int>(size.cx, page.right - page.left - capCls.cx - posSize.cx - 2 * Scale(8));
    RDCapCls.Place(page.left, y, capCls.cx, groupHeight, 1, form_.Dpi());
    RGSize.Place(page.left + capCls.cx + Scale(8), y, sizeWidth, groupHeight, 3, form_.Dpi());
    RDPosSize.Place(page.right - posSize.cx, y, posSize.cx, groupHeight, 1, form_.Dpi());
    y += groupHeight + gap;

    int x = page.left + Scale(2);
    for (const HWND option : {CHKFix, CHKNonTaskBar, CHKOnly, ChkTop}) {
        const int optionWidth = ui::CheckWidth(option, form_.Dpi());
        ui::PlaceControl(option, x, y, optionWidth, rowHeight);
        x += optionWidth + Scale(16);
    }
}

void WindowForm::LayoutWindowListPage(const RECT& page) {
    ui::PlaceControl(ListViewWindowList.Handle(), page.left, page.top, page.right - page.left,
                     page.bottom - page.top);
}

} // namespace velmado::rules
