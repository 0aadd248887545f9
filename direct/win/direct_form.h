#pragma once
// The direct editor: a tool window beside the others that lists the visible windows of other
// programs with their position and size, takes an exact left, top, width and height for the
// selected one (optionally in the proportion of its sides) and applies them; a placement that
// would leave the window off every monitor is undone. A right click on a row opens the window
// menu for that window. It has a taskbar button of its own while it is shown.
//
//   DirectForm editor(context);
//   editor.Create();  // hidden; reads [DirectForm] of Config.ini
//   editor.PPDirectClick();  // the tray command "直接操作" and its hotkey
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "common/win/handles.h"
#include "direct/direct_editor.h"
#include "direct/win/number_edit.h"
#include "rules/window_pass.h"
#include "storage/data_files.h"
#include "ui/win/controls.h"
#include "ui/win/image_list.h"
#include "ui/win/list_view.h"
#include "ui/win/settings_dialog.h"

namespace velmado::direct {

struct DirectFormContext {
    const win::Screen& screen;
    const storage::DataFiles& files; // Config.ini
    // Runs the window pass in the direct editor's list mode, calling the step for each window.
    std::function<void(const rules::WindowStep&)> listWindows;
    // Opens the window menu for a window at the cursor.
    std::function<void(HWND)> windowMenu;
    // How near the form snaps to the edges of the work area when it is dragged; 0: never.
    std::function<int()> snapRange;
    std::function<void(const std::wstring&)> errorLog;
};

class DirectForm {
public:
    // Control ids (GetDlgItem on Handle()).
    enum ControlId : int {
        kListViewWindowList = 1000,
        kGroupBoxPos,
        kEditX,
        kEditY,
        kEditW,
        kEditH,
        kCHKAspect,
        kTBGet,
        kTBApply,
        kTBClose,
        kStatusBar,
    };

    explicit DirectForm(DirectFormContext context);
    DirectForm(const DirectForm&) = delete;
    DirectForm& operator=(const DirectForm&) = delete;
    ~DirectForm();

    // Creates the hidden form with its stored columns, bounds and proportion switch.
    bool Create();
    HWND Handle() const { return form_.Handle(); }
    bool Visible() const;
    // Brings the form up: restored when minimised, filled afresh when it was hidden.
    void PPDirectClick();
    // Hides the form, keeping its place and settings.
    void Close();

    // One window of the list pass (rectangle: left, top, width, height).
    void Proc_GetWindowList(HWND window, const std::wstring& program, const std::wstring& caption,
                            const std::wstring& className, const common::XYWH& rect);
    // Something changed on the desktop: a selected window that is gone leaves the list.
    void Proc_ChangeWindow();
    // The form's own taskbar button, taken away while a modal settings dialog is up.
    void RemoveTaskbarButton();
    void AddTaskbarButton();

    void TBGetClick();
    void TBApplyClick();

private:
    struct Row {
        HWND window = nullptr;
        std::wstring program;
        std::wstring caption;
        std::wstring className;
        common::XYWH rect;
    };
    enum class SideTyped { None, Width, Height };

    // The form and its layout (direct_form_layout.cpp).
    struct Metrics {
        int margin, gap, row, label, edit, pair, groupWidth, groupHeight, groupTop, button, band;
    };
    void CreateControls();
    Metrics Measure() const;
    void Layout();
    // The list's columns and icons at the new DPI.
    void Rescale(UINT oldDpi);
    SIZE MinimumSize() const;
    int Scale(int value) const { return form_.Scale(value); }
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleCommand(int id, int code);

    void FormShow();
    void LoadSettings();
    void SaveSettings();

    // The selected row while its window is still an ordinary window; otherwise a row whose
    // window went is dropped, the edits show 0 and nothing stays selected.
    std::optional<std::size_t> ValidSelection();
    void SelectionChanged();
    void EditChanged();
    void ResetEdits();
    void EnablePosition(bool enabled);
    void SetStatus(const std::wstring& text);
    void RemoveRow(std::size_t row);

    DirectFormContext ctx_;
    ui::SettingsDialog form_;

    ui::ListView ListViewWindowList;
    ui::ImageList ImageListList;
    HWND GroupBoxPos = nullptr;
    HWND LabelX = nullptr;
    HWND LabelY = nullptr;
    HWND LabelW = nullptr;
    HWND LabelH = nullptr;
    SaNumEdit EditX{{.allowMinus = true}};
    SaNumEdit EditY{{.allowMinus = true}};
    SaNumEdit EditW{{.allowMinus = false}};
    SaNumEdit EditH{{.allowMinus = false}};
    HWND CHKAspect = nullptr;
    HWND TBGet = nullptr;
    HWND TBApply = nullptr;
    HWND TBClose = nullptr;
    HWND StatusBar = nullptr;

    std::vector<Row> rows_; // parallel to the list's rows
    SideTyped MWHActive = SideTyped::None;
    DirectSettings settings_;
    int MLeft = 0;
    int MTop = 0;
    bool quiet_ = false; // the edits and the selection are being set by the form itself
};

} // namespace velmado::direct
