#pragma once
// The work-area and snap settings dialog, and the resident state behind it: the settings and the
// window lists the watch uses, the engine that applies them, and the question asked when the
// system's work area changed. It is created once and hidden when closed.
//
//   workarea::SnapForm form(context);
//   form.Create();           // reads WorkArea.ini, Snap.ini and the sounds
//   form.ShowModal(1);       // the work-area page; returns the page shown last
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "common/win/handles.h"
#include "storage/data_files.h"
#include "storage/win/file_io.h"
#include "ui/win/common_dialogs.h"
#include "ui/win/controls.h"
#include "ui/win/page_frame.h"
#include "ui/win/popup_menu.h"
#include "ui/win/settings_dialog.h"
#include "ui/win/status_hints.h"
#include "ui/win/tab_control.h"
#include "ui/win/timer.h"
#include "workarea/snap_settings.h"
#include "workarea/win/snap_engine.h"

namespace velmado::workarea {

struct SnapFormContext {
    WorkAreas& workAreas;
    const storage::DataFiles& files;
    std::wstring programFolder; // with its trailing "\": the default sounds are beside the program
    std::function<void(const std::wstring&)> errorLog;
};

// What the question about a changed work area needs from the main form.
struct WorkAreaQuestionHooks {
    std::function<bool()> watchOn;
    // The tray icon and the main timer stop while the question is open, and go on afterwards.
    std::function<void(bool paused)> pause;
    // "Yes": the settings dialog on its work-area page.
    std::function<void()> openWorkAreaPage;
};

class SnapForm {
public:
    // Control ids (GetDlgItem on Handle()).
    enum ControlId : int {
        kPageControl = 2000,
        kListBoxExecute,
        kBtnExecuteAdd,
        kBtnExecuteClear,
        kListBoxDisable,
        kBtnDisableDelete,
        kCBMonitor,
        kEditTop,
        kEditBottom,
        kEditLeft,
        kEditRight,
        kCHKMonitor,
        kCHKMessage,
        kTBWorkAreaDef,
        kTBWorkAreaDefDrop,
        kTBWorkAreaApply,
        kCHKSoundWorkArea,
        kEditSoundWorkArea,
        kBtnSoundWorkArea,
        kTrackBar,
        kLabelSnap,
        kTBMoveWindowSpeed,
        kTBMaxDisable,
        kCHKSoundSnap,
        kEditSoundSnap,
        kBtnSoundSnap,
        kCHKDragfullwindows,
        kBtnClose,
        kStatusBar,
        kRGConstraints = 2100, // + item index
    };
    enum Page : int { kWindowsPage = 0, kWorkAreaPage = 1, kSnapPage = 2 };

    explicit SnapForm(SnapFormContext context);
    SnapForm(const SnapForm&) = delete;
    SnapForm& operator=(const SnapForm&) = delete;
    ~SnapForm();

    // Creates the hidden dialog, builds the work-area model and reads the settings and lists.
    bool Create();
    // Rebuilds the work-area model from the system and WorkArea.ini; fills the monitor chooser.
    void Proc_MonitorInitial();
    // Shows the dialog on `page` and returns when it has closed, with the page shown last.
    int ShowModal(int page);
    bool Visible() const;
    // The closing steps: remembers the position, saves the settings and the lists, hides.
    void Close();
    HWND Handle() const { return form_.Handle(); }

    SnapEngine& Engine() { return engine_; }
    const SnapSettings& Settings() const { return settings_; }
    const std::vector<std::wstring>& DisabledWindows() const { return ListBoxDisable; }
    const std::vector<std::wstring>& ExecutedWindows() const { return ListBoxExecute; }
    // The sound files when their switches are on, else empty.
    std::wstring SoundWorkArea() const;
    std::wstring SoundSnap() const;

    // Raised when the system's work area may have changed; the main timer consumes it.
    bool FWMGETMINMAXINFO = false;
    WorkAreaQuestionHooks question;
    // Compares the system's work areas with the model and, when they changed (or without `ask`
    // in any case), asks whether to configure them anew. With `ask`: whether one changed.
    bool Func_CheckDesktop(bool ask);
    // How long the question waits for an answer before it answers "No" itself.
    UINT questionTimeoutMs = 10000;

    // The drop-down of "デフォルトに戻す" and the lists' context menu.
    ui::PopupMenu& DefaultMenu() { return PPMenuDef; }
    ui::PopupMenu& ProgramMenu() { return PPExe; }

    // Seam for the file dialogs; by default the system's open dialog.
    std::function<std::optional<std::wstring>(const ui::FileDialogOptions&)> chooseFile;

private:
    // The form, its controls and layout (snap_form.cpp, snap_form_layout.cpp).
    void FormCreate();
    void CreateControls();
    void CreateWindowsPage();
    void CreateWorkAreaPage();
    void CreateSnapPage();
    void Layout();
    void LayoutWindowsPage(const RECT& page);
    void LayoutWorkAreaPage(const RECT& page);
    void LayoutSnapPage(const RECT& page);
    int LayoutSoundGroup(HWND group, HWND check, HWND edit, HWND browse, const RECT& page, int top);
    std::vector<HWND> PageControls(int page) const;
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleCommand(int id, int code);
    void SelectPage(int page);
    void PageControlChange();
    bool PageKey(const MSG& message);
    void FormShow();
    void PlaceDialog();
    int Scale(int value) const { return form_.Scale(value); }
    // The splitter between the two lists of the first page.
    bool OnSplitter(POINT client) const;
    void DragSplitter(int y);

    // Settings and lists on disk (snap_form_settings.cpp).
    void LoadSettings();
    void SaveSettings();
    void LoadDisabledList();
    void SaveDisabledList();
    void Report(const storage::FileStatus& status) const;

    // The first page (snap_form_windows_page.cpp).
    void FillList(HWND list, const std::vector<std::wstring>& entries);
    void ExecutedChanged();
    void ListBoxExecuteClick();
    void BtnExecuteAddClick();
    void BtnExecuteClearClick();
    void ListBoxDisableClick();
    void BtnDisableDeleteClick();
    void ListLostFocus(HWND list);
    void PPExeClick();

    // The work-area page (snap_form_work_area_page.cpp).
    int SelectedMonitor() const;
    void CBMonitorChange();
    void ShowEdgeCaptions();
    void SetEdits(const common::Rect& area);
    common::Rect ReadEdits() const;
    void TBWorkAreaApplyClick();
    void TBWorkAreaDefClick();
    void PPDefBorderClick();
    void PPDefBorderNClick(int pixels);
    void BtnSoundClick(HWND edit);

    // The snap page (snap_form_snap_page.cpp).
    void ShowSettings();
    void TrackBarChange();
    void CHKDragfullwindowsClick();

    // The question (work_area_question.cpp).
    void AskAboutWorkAreas(const std::vector<int>& changed);
    void TimerCheckTimer();

    SnapFormContext ctx_;
    ui::SettingsDialog form_;

    SnapSettings settings_;
    std::vector<std::wstring> ListBoxDisable;
    std::vector<std::wstring> ListBoxExecute;
    SnapEngine engine_;

    // Where the dialog was last.
    std::optional<POINT> position_;
    ui::Timer TimerCheck;
    bool draggingSplitter_ = false;

    RECT pageArea_{};
    ui::TabControl PageControl;
    ui::PopupMenu PPMenuDef;
    ui::PopupMenu PPExe;
    ui::RadioGroup RGConstraints;

    // The first page.
    HWND GroupBoxExecute = nullptr;
    HWND ListBoxExecuteView = nullptr;
    HWND BtnExecuteAdd = nullptr;
    HWND BtnExecuteClear = nullptr;
    HWND GroupBoxDisable = nullptr;
    HWND ListBoxDisableView = nullptr;
    HWND BtnDisableDelete = nullptr;
    // The work-area page.
    HWND LabelMonitor = nullptr;
    HWND CBMonitor = nullptr;
    HWND GroupBoxWorkArea = nullptr;
    HWND LabelTop = nullptr;
    HWND EditTop = nullptr;
    HWND LabelBottom = nullptr;
    HWND EditBottom = nullptr;
    HWND LabelLeft = nullptr;
    HWND EditLeft = nullptr;
    HWND LabelRight = nullptr;
    HWND EditRight = nullptr;
    HWND CHKMonitor = nullptr;
    HWND CHKMessage = nullptr;
    HWND TBWorkAreaDef = nullptr;
    HWND TBWorkAreaDefDrop = nullptr;
    HWND TBWorkAreaApply = nullptr;
    HWND GroupBoxSoundWorkArea = nullptr;
    HWND CHKSoundWorkArea = nullptr;
    HWND EditSoundWorkArea = nullptr;
    HWND BtnSoundWorkArea = nullptr;
    // The snap page.
    HWND GroupBoxSnap = nullptr;
    HWND TrackBar = nullptr;
    HWND LabelSnap = nullptr;
    HWND TBMoveWindowSpeed = nullptr;
    HWND TBMaxDisable = nullptr;
    HWND GroupBoxSoundSnap = nullptr;
    HWND CHKSoundSnap = nullptr;
    HWND EditSoundSnap = nullptr;
    HWND BtnSoundSnap = nullptr;
    HWND CHKDragfullwindows = nullptr;
    // Below the pages.
    HWND BtnClose = nullptr;
    HWND StatusBar = nullptr;
};

} // namespace velmado::workarea
