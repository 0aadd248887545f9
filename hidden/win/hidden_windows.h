#pragma once
// Hiding other programs' windows and showing them again: the hidden-window list, the two window
// sets of the dual desktop, and the hide log. The hide log names every window this program hid
// by any means (also shaded and tray-minimised windows) and is written to Hide.log after every
// change, so that those windows can be shown again after an abnormal end.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "hidden/hidden_lists.h"
#include "rules/win/window_state_lists.h"

namespace velmado::hidden {

class HiddenWindows {
public:
    explicit HiddenWindows(std::wstring hideLogPath);
    HiddenWindows(const HiddenWindows&) = delete;
    HiddenWindows& operator=(const HiddenWindows&) = delete;

    // The list form shows the lists anew (only while it is up).
    std::function<void()> OnListsChanged;
    std::function<void(const std::wstring&)> errorLog;

    // The start of a resident run: the hide log of a run of this boot that did not end normally
    // keeps the entries whose windows still exist and are hidden; this run's end shows them.
    void TakeOverHideLog();

    // Hides a window into the hidden-window list (at its top), and its visible application owner
    // with it. Windows without an extent, or lying on no monitor without being minimised, stay.
    void Proc_HideWindow(HWND window, const std::wstring& caption, const std::wstring& className,
                         const common::XYWH& rect);
    // The same into the end of list MHideC, for the dual-desktop switch; the display stays.
    void Proc_SwapDeskTop(HWND window, const std::wstring& caption, const std::wstring& className,
                          const common::XYWH& rect);
    // Shows the other desktop's windows (after the switch's pass) and empties their list.
    void Proc_ShowDeskTop();
    // Shows every window of the hidden-window list and empties it.
    void Proc_ShowAllHide();
    // Shows the windows of both desktop sets and, with `all`, of the hidden-window list too, and
    // empties those lists.
    void Proc_ShowAllHideWindow(bool all);
    // Shows the entries of list MHideC at these indexes (in list order), with what belongs to
    // them: an application owner in the hide log, the window an application window owns.
    void ShowPicked(const std::vector<int>& picked);
    // Drops the entries of windows that are visible again or gone, from the lists and the log.
    void Proc_DeleteHide();

    // Before a window is hidden: false when the log could not be written (the window is then
    // left as it is; the error is reported).
    bool Proc_AddHideLog(HWND window);
    bool InHideLog(HWND window) const { return ListBoxHideLog.Contains(window); }
    // -1 when no list holds the window.
    int Func_FindItemHide(HWND window) const;

    // The recovery command: every window Hide.log names that still exists is shown, and the file
    // goes. The log in memory shrinks at the next clean-up.
    void ShowHideLogFile();
    bool HideLogFileExists() const;
    // The end of a resident run: every window still in the lists or the log is shown, and
    // Hide.log goes.
    void ShowEverythingAndForget();

    const HiddenLists& Lists() const { return lists_; }
    int MHideC = kHiddenList; // the list the form shows and a switch fills

private:
    // Hides one window into `list`; true when it was visible and is listed now.
    bool HideInto(int list, bool atTop, HWND window, const std::wstring& caption,
                  const std::wstring& className);
    void HideWithOwner(int list, bool atTop, HWND window, const std::wstring& caption,
                       const std::wstring& className, const common::XYWH& rect);
    void ShowList(int list);
    void SaveHideLog();
    void ListsChanged();

    HiddenLists lists_;
    rules::WindowStateList ListBoxHideLog;
};

} // namespace velmado::hidden
