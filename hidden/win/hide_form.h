#pragma once
// The hidden-window form: the list of the windows this program hid ("隠したウィンドウの一覧"), or
// of the windows of the dual desktop's hidden set, from which they are shown again, with the dual
// desktop's switching settings. Its window is made when it is first shown; the settings are read
// at start-up and written when it closes.
//
//   hidden::HideForm form(screen, hiddenWindows, files.configIni);
//   form.LoadSettings();            // start-up
//   form.ShowList(hidden::kHiddenList);
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "common/win/handles.h"
#include "common/win/screen.h"
#include "hidden/cursor_edge.h"
#include "hidden/win/hidden_windows.h"
#include "ui/win/controls.h"
#include "ui/win/settings_dialog.h"

namespace velmado::hidden {

// The dual desktop's settings ([DualDeskTop] Cursor, Time, Tray in Config.ini).
struct DualDeskTopSettings {
    int cursor = 0;              // CursorSwitch
    int restMs = kCursorRestMin; // UDCursorSpeed
    int tray = 0;                // TraySwitch
    bool operator==(const DualDeskTopSettings&) const = default;
};

class HideForm {
public:
    enum ControlId : int {
        kListBoxHide = 100,
        kEditCursorSpeed,
        kUDCursorSpeed,
        kRGCursor = 120, // and the next two
        kRGTray = 130,   // and the next one
    };

    HideForm(const win::Screen& screen, HiddenWindows& windows, std::wstring configIni);
    HideForm(const HideForm&) = delete;
    HideForm& operator=(const HideForm&) = delete;
    ~HideForm();

    // Switches the dual desktop (Proc_ChangeDeskTop of the main form).
    std::function<void()> switchDeskTop;
    // A switching setting changed: the desktop tray icon shows it.
    std::function<void()> OnSettingsChanged;
    std::function<void(const std::wstring&)> errorLog;

    // Reads [DualDeskTop] (start-up).
    void LoadSettings();
    const DualDeskTopSettings& Settings() const { return settings_; }

    // Shows list `list` (MHideC := list) in front, built afresh.
    void ShowList(int list);
    bool Visible() const;
    // The list it shows while visible; -1 while hidden.
    int ShownList() const { return Visible() ? windows_.MHideC : -1; }
    // Hides it, writing its settings and its place.
    void Close();
    // The end of the program: the settings are written whether it is up or not.
    void CloseForGood();
    HWND Handle() const { return form_.Handle(); }

    // Builds the list from list MHideC.
    void Proc_DispHide();
    // Shows the selected windows (the button, Enter and a double click).
    void TBDispClick();
    // One main-timer tick of cursor-edge switching (one monitor, dual desktop on).
    void Proc_ChangeByCusor();

private:
    struct Metrics;
    // The list's line: the icon at (1, 1), the text from 36 on, in 96-DPI pixels.
    static constexpr int kIconSize = 32;
    static constexpr int kIconInset = 1;
    static constexpr int kTextLeft = 36;
    static constexpr int kLineHeight = kIconSize + 2;

    bool EnsureCreated();
    Metrics Measure() const;
    // The dual desktop's lists show its switching settings.
    bool ShowsSettings() const;
    void CreateControls();
    void Layout();
    // The smallest outer size at which every control fits.
    SIZE MinimumSize() const;
    void UpdateItemHeight();
    void ReadPlace();
    void SavePlace(bool settingsToo);
    void FormShow();
    void UpdateDispButton();
    std::vector<int> SelectedLines() const;
    void DrawLine(const DRAWITEMSTRUCT& item) const;
    void SettingsFromControls();
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleCommand(int id, int code);
    int Scale(int value) const { return form_.Scale(value); }

    const win::Screen& screen_;
    HiddenWindows& windows_;
    std::wstring configIni_;
    DualDeskTopSettings settings_;
    CursorEdgeSwitch cursorEdge_;
    // The list the form was last shown with: its place is kept under that list's key, whatever
    // list a desktop switch has made MHideC since.
    int placeList_ = kHiddenList;
    // The icons outlive the window and its list that uses them.
    std::vector<win::UniqueIcon> icons_; // one per line
    ui::SettingsDialog form_;
    HWND ListBoxHide = nullptr;
    HWND TBDisp = nullptr;
    HWND TBClose = nullptr;
    ui::RadioGroup RGCursor;
    ui::RadioGroup RGTray;
    HWND LabelCursorSpeed = nullptr;
    HWND EditCursorSpeed = nullptr;
    HWND UDCursorSpeed = nullptr;
    HWND LabelMilliseconds = nullptr;
};

} // namespace velmado::hidden
