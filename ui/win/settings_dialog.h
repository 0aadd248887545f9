#pragma once
// The shell of the program's settings dialogs: a form whose font follows the DPI of its monitor,
// laid out by one step whenever its size or DPI changes, kept at its minimum size, showing its
// controls' hints in a status bar, snapping to the work area's edges while it is dragged, with its
// own taskbar button while shown if it wants one, and with no help of its own. Its plain controls
// are declared in tables; a special control (list view, tab, track bar...) the dialog makes itself
// with Font().
//
//   ui::SettingsDialog form_({.className = L"TSomeForm", .caption = kCaption, ...});
//   form_.OnLayout = [this] { Layout(); };
//   form_.Create([this] { CreateControls(); });
#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/win/handles.h"
#include "ui/win/form.h"
#include "ui/win/own_taskbar_button.h"
#include "ui/win/status_hints.h"

namespace velmado::ui {

// What a table row makes; the row's style is added to the kind's own.
enum class ControlKind {
    Label,         // SS_LEFT | SS_CENTERIMAGE
    Button,        // BS_PUSHBUTTON, tab stop
    DefaultButton, // BS_DEFPUSHBUTTON, tab stop
    CheckBox,      // BS_AUTOCHECKBOX, tab stop
    GroupBox,      // BS_GROUPBOX
    Edit,          // tab stop, sunken
    ListBox,       // tab stop, sunken
    DropDownList,  // CBS_DROPDOWNLIST with a scroll bar, tab stop
    DropDown,      // CBS_DROPDOWN scrolling its text, with a scroll bar, tab stop
    StatusBar,     // with a size grip
};

// One plain control: made in table order (the tab order), its handle stored in `handle`.
struct ControlRow {
    HWND* handle;
    int id; // -1 for a label nobody refers to
    ControlKind kind;
    const wchar_t* caption;
    DWORD style = WS_GROUP;
    const wchar_t* hint = nullptr;
};

class SettingsDialog {
public:
    struct Options {
        const wchar_t* className = L"";
        std::wstring caption;
        DWORD style = WS_OVERLAPPEDWINDOW;
        DWORD exStyle = WS_EX_CONTROLPARENT;
        // See Form::unowned.
        bool unowned = false;
        // A button of its own on the taskbar, following it to other monitors (TaskbarButton()).
        bool ownTaskbarButton = false;
        // The monitors, for that button and for snapping (SnapRange): a dialog with either
        // needs them.
        const win::Screen* screen = nullptr;
    };

    explicit SettingsDialog(Options options);
    SettingsDialog(const SettingsDialog&) = delete;
    SettingsDialog& operator=(const SettingsDialog&) = delete;

    // Places the controls for the client size and the DPI: on WM_SIZE and after a DPI change.
    std::function<void()> OnLayout;
    // After the font followed a new DPI, before the layout: what the dialog scales itself (list
    // columns, image lists, item heights), from the DPI it had.
    std::function<void(UINT oldDpi)> OnRescale;
    // The smallest outer size, asked from the font's making on; without it the system's.
    std::function<SIZE()> MinimumSize;
    // The snap range while dragged (0: none); without it the dialog does not snap.
    std::function<int()> SnapRange;
    // Sees the dialog's messages before the shell; a value answers the message.
    Window::Handler OnMessage;

    // Makes the hidden window and its font at the window's DPI, then runs `build`, which makes
    // the controls; WM_SIZE lays them out from then on. False when the window could not be made.
    bool Create(const std::function<void()>& build);
    // See Form::Close and Form::Discard.
    bool Close();
    void Discard();

    // Makes the table's controls in its order with the font, and takes their hints.
    void CreateControls(std::span<const ControlRow> rows);
    // Shows the hints in the status bar as the mouse or the focus reaches a control: the tables'
    // ones and those of `more` (radio groups, special controls). The focus notifications
    // (BN_SETFOCUS...) are then the shell's and do not reach OnMessage.
    void ShowHints(HWND statusBar, std::span<const ControlHint> more = {});
    // The hint of a control id; empty for none.
    std::wstring HintOf(int id) const;

    // Takes the DPI the window has now, if it changed while nobody told (a dialog shown again).
    void FollowWindowDpi();

    HWND Handle() const { return form_.Handle(); }
    UINT Dpi() const { return dpi_; }
    HFONT Font() const { return static_cast<HFONT>(font_.get()); }
    int Scale(int value) const;
    OwnTaskbarButton& TaskbarButton() { return *taskbarButton_; }

private:
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> ShellMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ChangeDpi(UINT dpi, const RECT* suggested);
    void Layout();

    const win::Screen* screen_;
    UINT dpi_ = 96;
    bool built_ = false;
    bool rescaling_ = false; // the suggested rectangle is being taken: one layout after it
    std::vector<ControlHint> hints_;
    std::span<const ControlHint> moreHints_;
    StatusHints statusHints_;
    bool showsHints_ = false;
    std::optional<OwnTaskbarButton> taskbarButton_;
    // The font outlives the window and its controls that use it.
    win::UniqueGdiObject font_;
    Form form_;
};

} // namespace velmado::ui
