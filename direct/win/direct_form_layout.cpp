#include "direct/win/direct_form.h"

#include <commctrl.h>

#include <algorithm>
#include <tuple>

#include "ui/win/controls.h"

namespace velmado::direct {

void DirectForm::CreateControls() {
    using Kind = ui::ControlKind;
    const HWND form = Handle();
    const HFONT font = form_.Font();
    ListViewWindowList.Create(form, kListViewWindowList, {}, font);
    ListViewWindowList.OnSelectionChanged = [this] { SelectionChanged(); };
    ImageListList.Create(Scale(16));
    ListViewWindowList.SetImageList(ImageListList.Handle());

    const ui::ControlRow group[] = {{&GroupBoxPos, kGroupBoxPos, Kind::GroupBox, L"位置と大きさ"}};
    form_.CreateControls(group);
    // Each label comes right before its edit, so that its access key reaches the edit.
    for (const auto& [label, caption, edit, id] :
         {std::tuple{&LabelX, L"左(&L)", &EditX, kEditX},
          std::tuple{&LabelY, L"上(&T)", &EditY, kEditY},
          std::tuple{&LabelW, L"横(&R)", &EditW, kEditW},
          std::tuple{&LabelH, L"縦(&B)", &EditH, kEditH}}) {
        const ui::ControlRow row[] = {{label, -1, Kind::Label, caption}};
        form_.CreateControls(row);
        edit->Create(form, id, font);
    }
    const ui::ControlRow commands[] = {
        {&CHKAspect, kCHKAspect, Kind::CheckBox, L"縦横比率維持(&A)"},
        {&TBGet, kTBGet, Kind::Button, L"一覧取得(&G)"},
        {&TBApply, kTBApply, Kind::Button, L"適用(&O)"},
        {&TBClose, kTBClose, Kind::Button, L"閉じる(&C)"},
        {&StatusBar, kStatusBar, Kind::StatusBar, L"", 0},
    };
    form_.CreateControls(commands);
}

// The lengths of the layout at the form's DPI, measured on its texts.
DirectForm::Metrics DirectForm::Measure() const {
    Metrics m{};
    m.margin = Scale(8);
    m.gap = Scale(6);
    m.row = std::max(Scale(24), ui::TextHeight(TBGet) + Scale(10));
    m.label = Scale(6) + std::max({ui::TextWidth(LabelX, ui::ControlText(LabelX)),
                                   ui::TextWidth(LabelY, ui::ControlText(LabelY)),
                                   ui::TextWidth(LabelW, ui::ControlText(LabelW)),
                                   ui::TextWidth(LabelH, ui::ControlText(LabelH))});
    m.edit = ui::TextWidth(EditX.Handle(), L"-000000") + Scale(12);
    m.pair = m.label + m.edit;
    const int padding = Scale(10);
    m.groupTop = ui::TextHeight(GroupBoxPos) + Scale(4);
    m.groupWidth =
        2 * padding + std::max(2 * m.pair + Scale(16), ui::CheckWidth(CHKAspect, form_.Dpi()));
    m.groupHeight = m.groupTop + 3 * m.row + 2 * m.gap + padding;
    m.button = std::max({ui::ButtonWidth(TBGet, form_.Dpi()), ui::ButtonWidth(TBApply, form_.Dpi()),
                         ui::ButtonWidth(TBClose, form_.Dpi()), Scale(96)});
    m.band = std::max(m.groupHeight, 3 * m.row + 2 * m.gap);
    return m;
}

void DirectForm::Layout() {
    RECT client{};
    GetClientRect(Handle(), &client);
    SendMessageW(StatusBar, WM_SIZE, 0, 0);
    RECT status{};
    GetWindowRect(StatusBar, &status);
    const int statusHeight = status.bottom - status.top;
    const Metrics m = Measure();

    const int bandTop = client.bottom - statusHeight - m.margin - m.band;
    ui::PlaceControl(ListViewWindowList.Handle(), m.margin, m.margin, client.right - 2 * m.margin,
                     std::max(0, bandTop - m.gap - m.margin));

    // The position group: left and top, then width and height, then the proportion switch.
    ui::PlaceControl(GroupBoxPos, m.margin, bandTop, m.groupWidth, m.groupHeight);
    const int x = m.margin + Scale(10);
    const int y = bandTop + m.groupTop;
    const int secondColumn = x + m.pair + Scale(16);
    const HWND pairs[2][2][2] = {{{LabelX, EditX.Handle()}, {LabelY, EditY.Handle()}},
                                 {{LabelW, EditW.Handle()}, {LabelH, EditH.Handle()}}};
    for (int line = 0; line < 2; ++line) {
        const int top = y + line * (m.row + m.gap);
        for (int column = 0; column < 2; ++column) {
            const int left = column == 0 ? x : secondColumn;
            ui::PlaceControl(pairs[line][column][0], left, top, m.label, m.row);
            ui::PlaceControl(pairs[line][column][1], left + m.label, top, m.edit, m.row);
        }
    }
    ui::PlaceControl(CHKAspect, x, y + 2 * (m.row + m.gap), ui::CheckWidth(CHKAspect, form_.Dpi()),
                     m.row);

    // The commands in a column at the right.
    const int buttonLeft = client.right - m.margin - m.button;
    int top = bandTop;
    for (const HWND command : {TBGet, TBApply, TBClose}) {
        ui::PlaceControl(command, buttonLeft, top, m.button, m.row);
        top += m.row + m.gap;
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

// At least 460 x 300, and room for the list, the group and the commands side by side.
SIZE DirectForm::MinimumSize() const {
    const Metrics m = Measure();
    RECT status{};
    GetWindowRect(StatusBar, &status);
    RECT frame{0, 0, 3 * m.margin + m.groupWidth + m.gap + m.button,
               2 * m.margin + Scale(80) + m.gap + m.band + (status.bottom - status.top)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    return {std::max<LONG>(Scale(460), frame.right - frame.left),
            std::max<LONG>(Scale(300), frame.bottom - frame.top)};
}

void DirectForm::Rescale(UINT oldDpi) {
    ListViewWindowList.ScaleColumns(oldDpi, form_.Dpi());
    ImageListList.Create(Scale(16));
    ListViewWindowList.SetImageList(ImageListList.Handle());
    if (Visible()) {
        TBGetClick(); // the icons at their new size
    }
}

} // namespace velmado::direct
