#pragma once
// The hotkey, mouse and wheel settings dialog: the twenty hotkeys, the mouse hook's button
// gestures, the wheel, the system's X-Mouse behaviour and the three lists of programs the hook
// leaves alone. It works on copies of the main form's settings and writes them back on OK and on
// "適用"; it is created for one use.
//
//   input::HotkeyForm form(context);
//   form.Create(config.MHotkeyPage);
//   config.MHotkeyPage = form.ShowModal(); // returns when it has closed
#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/main_config.h"
#include "common/win/handles.h"
#include "common/windows_version.h"
#include "input/hotkeys.h"
#include "input/program_lists.h"
#include "input/win/program_list_pair.h"
#include "storage/data_files.h"
#include "ui/win/common_dialogs.h"
#include "ui/win/controls.h"
#include "ui/win/page_frame.h"
#include "ui/win/popup_menu.h"
#include "ui/win/settings_dialog.h"
#include "ui/win/status_hints.h"
#include "ui/win/tab_control.h"

namespace velmado::input {

struct HotkeyFormContext {
    config::MainConfig& config;
    const win::Screen& screen;
    std::vector<std::wstring>& hookList;   // programs the hook leaves alone (Hook.ini)
    std::vector<std::wstring>& mouseList;  // programs without button gestures (Mouse.ini)
    std::vector<std::wstring>& scrollList; // programs and classes not scrolled (Scroll.ini)
    const storage::DataFiles& files;
    bool hookEnabled = false; // the mouse hook is switched on in the tray menu
    common::WindowsVersion version;
    int snapRange = 0; // the dialog snaps to the screen's edges within this many pixels
    WheeledWindow lastWheeled;
    std::function<void(const std::wstring&)> errorLog;
};

class HotkeyForm {
public:
    // Control ids (GetDlgItem on Handle()).
    enum ControlId : int {
        kPageControl = 3000,
        kHTK = 3000, // + hotkey id 1..20
        kListBoxHookAdd = 3030,
        kListBoxHookDisable,
        kCHKMouseHook,
        kCHKRBorder,
        kCHKMBorderTBLR,
        kCHKMShade,
        kCHKRSysTray,
        kCHKMTask,
        kCHKLMaxCap,
        kBtnDef,
        kListBoxCursor,
        kListBoxMouse,
        kLabelScroll,
        kCBScroll,
        kCHKCapWheel,
        kCHKWinListIcon,
        kCHKWinListIconBig,
        kCHKCapCursorPos,
        kCHKBorderWheel,
        kCHKIconWheel,
        kCHKCapDisable,
        kCHKWheelAct,
        kGroupSystem,
        kCBSystemScroll,
        kBtnSystemScroll,
        kCHKNoActiveWheel,
        kListBoxWheel,
        kListBoxScroll,
        kChkAct,
        kLabelSpeed,
        kCBSpeed,
        kChkTop,
        kCHKFocus,
        kCHKXAllways,
        kBtnApply,
        kStatusBar,
        kRGRClose = 3100, // + item index
        kRGMClose = 3110,
        kRGMSystem = 3120,
        kRGCapCursorPos = 3130,
    };
    enum Page : int { kHotkeyPage, kHookPage, kMousePage, kScrollPage, kXMousePage, kPageCount };

    explicit HotkeyForm(HotkeyFormContext context);
    HotkeyForm(const HotkeyForm&) = delete;
    HotkeyForm& operator=(const HotkeyForm&) = delete;
    ~HotkeyForm();

    // Creates the hidden dialog on `page` with the settings loaded into its controls.
    bool Create(int page);
    // Shows the dialog and returns when it has closed, with the page shown last.
    int ShowModal();
    HWND Handle() const { return form_.Handle(); }
    int PageIndex() const { return PageControl.Index(); }

    // The settings in the controls (OK and "適用"), and the settings back into the controls
    // (Cancel and the creation).
    void Save();
    void Load();

    // Candidates the mouse hook offers while the dialog is open: programs for the hook's and the
    // button gestures' lists, and the window last wheeled over for the wheel's list.
    void Proc_ApplyHook(const std::wstring& program);
    void Proc_ApplyCursor(const std::wstring& program);
    void Proc_ApplyScroll(const WheeledWindow& window);

    // The context menus: the shade options of "ウィンドウシェード" and the exclusion lists'.
    ui::PopupMenu& ShadeOptionMenu() { return PPShadeOption; }
    ui::PopupMenu& ProgramMenu() { return PPProgram; }

    // Seams for the question box and the file dialog; by default the system's.
    std::function<int(const std::wstring& text)> ask;
    std::function<std::optional<std::wstring>(const ui::FileDialogOptions&)> chooseFile;

private:
    // The form and its frame (hotkey_form.cpp).
    void FormCreate(int page);
    void CreateControls();
    void Layout();
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleCommand(int id, int code, HWND control);
    bool PageKey(const MSG& message);
    void SelectPage(int page);
    void PageControlChange();
    std::vector<HWND> PageControls(int page) const;
    void Close(bool ok);
    void FormShow();
    ProgramListPair* PairOfPage();
    void ShowContextMenu(HWND control, LPARAM at);
    int Scale(int value) const { return form_.Scale(value); }
    int RowHeight() const;

    // The hotkey page (hotkey_form_hotkeys.cpp).
    void CreateHotkeyPage();
    void LayoutHotkeyPage(const RECT& page);
    void LoadHotkeys();
    void SaveHotkeys();
    static LRESULT CALLBACK HotkeyEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR);

    // The mouse hook page (hotkey_form_hook.cpp).
    void CreateHookPage();
    void LayoutHookPage(const RECT& page);

    // The mouse page (hotkey_form_mouse.cpp).
    void CreateMousePage();
    void LayoutMousePage(const RECT& page);
    void LoadMouse();
    void SaveMouse();
    void EnableMousePage();
    void BtnDefClick();
    void BuildShadeOptions();
    void PPShadeOptionPopup();

    // The scroll page (hotkey_form_scroll.cpp).
    void CreateScrollPage();
    void LayoutScrollPage(const RECT& page);
    void LoadScroll();
    void SaveScroll();
    void CBScrollChange();
    void ShowSystemScroll();
    void BtnSystemScrollClick();
    void CHKNoActiveWheelClick();
    void CHKWheelActClick();

    // The X-Mouse page (hotkey_form_xmouse.cpp).
    void CreateXMousePage();
    void LayoutXMousePage(const RECT& page);
    void LoadXMouse();
    void SaveXMouse();
    void ChkActClick();

    HotkeyFormContext ctx_;
    ui::SettingsDialog form_;
    bool ok_ = false;

    RECT pageArea_{};
    ui::TabControl PageControl;
    ui::PopupMenu PPShadeOption;
    ui::PopupMenu PPProgram;
    ui::MenuItem* PPShadeTopMost = nullptr;
    std::vector<ui::MenuItem*> PPShadeTrans; // Tag 1..19 = 5 x Tag + 5 percent; entry 0 is null
    int MShadeTransC = 19;

    // The hotkey page.
    std::array<HWND, config::kHotkeyCount> HTK{};
    std::array<HWND, config::kHotkeyCount> LabelHTK{};
    // The mouse hook page.
    ProgramListPair hookLists_;
    // The mouse page.
    HWND CHKMouseHook = nullptr;
    ui::RadioGroup RGRClose;
    ui::RadioGroup RGMClose;
    ui::RadioGroup RGMSystem;
    HWND CHKRBorder = nullptr;
    HWND CHKMBorderTBLR = nullptr;
    HWND CHKMShade = nullptr;
    HWND CHKRSysTray = nullptr;
    HWND CHKMTask = nullptr;
    HWND CHKLMaxCap = nullptr;
    HWND BtnDef = nullptr;
    ProgramListPair mouseLists_;
    // The scroll page.
    HWND LabelScroll = nullptr;
    HWND CBScroll = nullptr;
    HWND CHKCapWheel = nullptr;
    HWND CHKWinListIcon = nullptr;
    HWND CHKWinListIconBig = nullptr;
    ui::RadioGroup RGCapCursorPos;
    HWND CHKCapCursorPos = nullptr;
    HWND CHKBorderWheel = nullptr;
    HWND CHKIconWheel = nullptr;
    HWND CHKCapDisable = nullptr;
    HWND CHKWheelAct = nullptr;
    HWND GroupSystem = nullptr;
    HWND CBSystemScroll = nullptr;
    HWND BtnSystemScroll = nullptr;
    HWND CHKNoActiveWheel = nullptr;
    ProgramListPair wheelLists_;
    // The X-Mouse page.
    HWND ChkAct = nullptr;
    HWND LabelSpeed = nullptr;
    HWND CBSpeed = nullptr;
    HWND ChkTop = nullptr;
    HWND CHKFocus = nullptr;
    HWND CHKXAllways = nullptr;
    // Below the pages.
    HWND BtnOK = nullptr;
    HWND BtnCancel = nullptr;
    HWND BtnApply = nullptr;
    HWND StatusBar = nullptr;
};

} // namespace velmado::input
