#pragma once
// Display changes and profiles from the main form. When the monitors change, the processing
// stops, a confirmation counts down until the display has settled, and everything that depends on
// the monitors is set up again (the re-initialization, which also serves "モニタ情報を再取得", the
// end of tablet mode and the "TrayIconVisible" hand-off), followed by the profile or rule file
// chosen for the new arrangement. Profiles are applied from the tray menu, the command line and
// other instances, and the recent ones are kept in ProfileMRU.ini.
//
//   monitors::DisplayCommands display(context);
//   display.DisplayChanged();   // WM_DISPLAYCHANGE
//   display.Proc_InitialMain(); // "モニタ情報を再取得"
//   display.PowerBroadcast(PBT_APMRESUMEAUTOMATIC);
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/main_config.h"
#include "monitors/display_change.h"
#include "monitors/win/monitor_return.h"
#include "storage/data_files.h"
#include "ui/win/common_dialogs.h"
#include "ui/win/timer.h"
#include "workarea/win/work_areas.h"

namespace velmado::monitors {

// The re-initialization's steps in the other features, in the order it runs them.
struct ReinitializationSteps {
    // The main timer and the tray icon's clicks stop (true) or go on (false).
    std::function<void(bool paused)> pauseProcessing;
    // The hooks and the hotkeys go away and come back (the resident run only).
    std::function<void()> suspendInput;
    // The main timer forgets the foreground it followed.
    std::function<void()> forgetForeground;
    // The work-area model anew from the system and WorkArea.ini.
    std::function<void()> initialWorkAreas;
    // The window menu's monitor entries.
    std::function<void()> monitorCaptions;
    // The system's work areas against the model, without the question.
    std::function<void()> checkWorkAreas;
    // The desktop icons of the new desktop size, when their option asks for it.
    std::function<void()> restoreIcons;
    std::function<void()> resumeInput;
    // Every rule acts on every window again.
    std::function<void()> rulesAfresh;
};

// The rule file in use, as profiles and the restart actions change it.
struct RuleFileAccess {
    const std::wstring& current;
    // The path becomes the rule file in use and heads the recent ones; then the first recent one
    // is loaded (with an empty path, only that).
    std::function<void(const std::wstring& path)> use;
    // The rule editor's "開く": the user chooses one.
    std::function<void()> choose;
    // The rule file last used with the desktop's present size; empty when none.
    std::function<std::wstring()> forDesktop;
};

struct DisplayContext {
    const config::MainConfig& config;
    // The monitors, read again at each change, and the work areas on them.
    win::Screen& screen;
    workarea::WorkAreas& workAreas;
    const storage::DataFiles& files;
    bool resident = true;
    std::function<bool()> tabletMode;
    ReinitializationSteps steps;
    RuleFileAccess ruleFile;
    // An enabled rule fixes the window's position.
    std::function<bool(HWND)> positionFixed;
    std::function<HWND()> owner; // the main form
    // The frame of the modal settings dialogs.
    std::function<void(const std::function<void()>&)> modalDialog;
    std::function<void(const std::wstring&)> errorLog;
};

class DisplayCommands {
public:
    explicit DisplayCommands(DisplayContext context);
    DisplayCommands(const DisplayCommands&) = delete;
    DisplayCommands& operator=(const DisplayCommands&) = delete;

    // Display changes and the re-initialization.
    // Keeps the screen's snapshot; true when the monitors or the virtual screen changed.
    bool Func_ScreenChanged();
    // WM_DISPLAYCHANGE.
    void DisplayChanged();
    void TimerDispChangeTimer();
    void SuspendProcessing();
    void Proc_InitialMain();
    void ReStartActionStep();
    // An error reached the message loop: a re-initialization it broke off runs again a second
    // later, a few times in a row at most.
    void RetryAfterException();
    void PPMonitorInitialClick();
    void PPDisplayChangeClick(int entry);
    // WM_POWERBROADCAST.
    void PowerBroadcast(WPARAM event);
    // Where the windows were in each monitor arrangement, for their return.
    MonitorReturn& Placements() { return return_; }
    // How many re-initializations have finished, for the pass journal.
    int Reinitializations() const { return reinitializations_; }

    // Profiles.
    // Newest first; the tray menu drops the ones whose files are gone as it opens.
    std::vector<std::wstring>& RecentProfiles() { return ListBoxProfile; }
    void PPProfileClick(int index);
    void PPProfileLoadClick();
    void PPProfileSaveClick();
    void PPAutoProfileClick();
    // A profile named by the command line or handed over: as if chosen from the recent ones.
    void OpenProfile(const std::wstring& path);
    void Proc_ProfileMRULoad();
    void Proc_ProfileMRUSave();

    // How long a broken-off re-initialization waits before it runs again.
    UINT retryDelayMs = 1000;
    // Seam for the profiles' file dialogs (`save`: the save dialog); by default the system's.
    std::function<std::optional<std::wstring>(const ui::FileDialogOptions&, bool save)> chooseFile;

private:
    DisplayContext context_;
    MonitorReturn return_;
    std::vector<std::wstring> ListBoxProfile; // recent profiles, newest first
    ScreenSnapshot MScreenB;
    bool FInitialMain = false; // a re-initialization is running (or broke off)
    ui::Timer TimerDispChange; // the confirmation's countdown
    int MTimerDispChangeC = 0; // its seconds left
    ui::Timer initialRetry_;   // runs a broken-off re-initialization again
    int initialRetries_ = 0;
    int reinitializations_ = 0;
};

} // namespace velmado::monitors
