#include <algorithm>

#include "hidden/win/hide_form.h"

namespace velmado::hidden {

namespace {

// The smallest size of the form in 96-DPI pixels; larger when the settings need more.
constexpr int kMinWidth = 400;
constexpr int kMinHeight = 200;
constexpr int kMinListLines = 2;

} // namespace

// Measured from the texts at the form's DPI, so that the Japanese captions fit at any scale.
struct HideForm::Metrics {
    int margin = 0;
    int gap = 0;
    int rowHeight = 0;
    int dispWidth = 0;
    int closeWidth = 0;
    int labelWidth = 0;
    int editWidth = 0;
    int upDownWidth = 0;
    int unitWidth = 0;
    SIZE cursorGroup{};
    SIZE trayGroup{};

    int ButtonsWidth() const { return dispWidth + gap + closeWidth; }
    int SpeedWidth() const { return labelWidth + editWidth + upDownWidth + gap + unitWidth; }
    int GroupsWidth() const { return cursorGroup.cx + gap + trayGroup.cx; }
    int GroupsHeight() const { return std::max(cursorGroup.cy, trayGroup.cy); }
};

HideForm::Metrics HideForm::Measure() const {
    Metrics m;
    m.margin = Scale(8);
    m.gap = Scale(6);
    m.rowHeight = std::max(Scale(25), ui::TextHeight(TBDisp) + Scale(10));
    m.dispWidth = std::max(ui::ButtonWidth(TBDisp, form_.Dpi()), Scale(96));
    m.closeWidth = std::max(ui::ButtonWidth(TBClose, form_.Dpi()), Scale(96));
    m.labelWidth = ui::TextWidth(LabelCursorSpeed, ui::ControlText(LabelCursorSpeed)) + Scale(6);
    m.editWidth = ui::TextWidth(EditCursorSpeed, L"00000") + Scale(12);
    m.upDownWidth = Scale(18);
    m.unitWidth = ui::TextWidth(LabelMilliseconds, ui::ControlText(LabelMilliseconds)) + Scale(4);
    m.cursorGroup = RGCursor.PreferredSize(3, form_.Dpi());
    m.trayGroup = RGTray.PreferredSize(2, form_.Dpi());
    return m;
}

bool HideForm::ShowsSettings() const {
    return windows_.MHideC != kHiddenList;
}

void HideForm::Layout() {
    RECT client{};
    GetClientRect(Handle(), &client);
    const Metrics m = Measure();
    const int width = client.right - 2 * m.margin;
    const int rowTop = client.bottom - m.margin - m.rowHeight;
    ui::PlaceControl(TBClose, client.right - m.margin - m.closeWidth, rowTop, m.closeWidth,
                     m.rowHeight);
    ui::PlaceControl(TBDisp, client.right - m.margin - m.ButtonsWidth(), rowTop, m.dispWidth,
                     m.rowHeight);
    int listBottom = rowTop - m.gap;
    if (ShowsSettings()) {
        int x = m.margin;
        ui::PlaceControl(LabelCursorSpeed, x, rowTop, m.labelWidth, m.rowHeight);
        x += m.labelWidth;
        // The number stands in an edit of its own height, beside the buttons' middle.
        const int editHeight = std::min(m.rowHeight, ui::TextHeight(EditCursorSpeed) + Scale(8));
        const int editTop = rowTop + (m.rowHeight - editHeight) / 2;
        ui::PlaceControl(EditCursorSpeed, x, editTop, m.editWidth, editHeight);
        x += m.editWidth;
        ui::PlaceControl(UDCursorSpeed, x, editTop, m.upDownWidth, editHeight);
        x += m.upDownWidth + m.gap;
        ui::PlaceControl(LabelMilliseconds, x, rowTop, m.unitWidth, m.rowHeight);
        // The two groups share the width beside each other.
        const int groupsTop = rowTop - m.gap - m.GroupsHeight();
        const int spare = std::max(width - m.GroupsWidth(), 0);
        const int cursorWidth = m.cursorGroup.cx + spare / 2;
        RGCursor.Place(m.margin, groupsTop, cursorWidth, m.GroupsHeight(), 3, form_.Dpi());
        RGTray.Place(m.margin + cursorWidth + m.gap, groupsTop, width - cursorWidth - m.gap,
                     m.GroupsHeight(), 2, form_.Dpi());
        listBottom = groupsTop - m.gap;
    }
    ui::PlaceControl(ListBoxHide, m.margin, m.margin, width, listBottom - m.margin);
    InvalidateRect(Handle(), nullptr, TRUE);
}

SIZE HideForm::MinimumSize() const {
    const Metrics m = Measure();
    int width = m.ButtonsWidth();
    int height = kMinListLines * Scale(kLineHeight) + m.gap + m.rowHeight;
    if (ShowsSettings()) {
        width = std::max(m.GroupsWidth(), m.SpeedWidth() + m.gap + m.ButtonsWidth());
        height += m.GroupsHeight() + m.gap;
    }
    RECT frame{0, 0, width + 2 * m.margin, height + 2 * m.margin};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    return {std::max<LONG>(frame.right - frame.left, Scale(kMinWidth)),
            std::max<LONG>(frame.bottom - frame.top, Scale(kMinHeight))};
}

} // namespace velmado::hidden
