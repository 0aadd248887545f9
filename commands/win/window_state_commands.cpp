#include "commands/win/window_state_commands.h"

#include <shlobj.h>

#include <iterator>

#include "commands/window_menu_tree.h"
#include "common/paths.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/processes.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "common/win/wow64.h"
#include "rules/rule_model.h"
#include "rules/win/window_opacity.h"
#include "ui/win/common_dialogs.h"
#include "ui/win/modal.h"

namespace velmado::commands {

namespace {

constexpr wchar_t kQuestionTitle[] = L"Velmado - 確認";
constexpr wchar_t kTaskName[] = L"Velmado_Temp";
constexpr DWORD kKeyDelayMs = 100;
constexpr DWORD kCloseWaitMs = 3000;

void Key(BYTE key, DWORD flags) {
    keybd_event(key, 0, flags, 0);
}

// Both keys down, then both up.
void Chord(BYTE first, BYTE second) {
    Key(first, 0);
    Key(second, 0);
    Key(second, KEYEVENTF_KEYUP);
    Key(first, KEYEVENTF_KEYUP);
}

void Press(BYTE key) {
    Key(key, 0);
    Key(key, KEYEVENTF_KEYUP);
}

// The arguments the program was started with, when the user wants them again.
std::wstring Confirmed(HWND owner, std::wstring arguments) {
    if (!arguments.empty() && ui::AskQuestion(owner, L"オプションを付加しますか？\r\n" + arguments,
                                              kQuestionTitle, MB_YESNO) != IDYES) {
        arguments.clear();
    }
    return arguments;
}

} // namespace

void ToggleTopmost(HWND window, rules::WindowStateList& topList) {
    if (!topList.Contains(window) && !win::IsTopmost(window)) {
        if (win::OtherWindow(window).SetTopmost(true, &topList) == win::Change::Failed) {
            topList.Forget(window);
        }
    } else if (topList.Contains(window) &&
               win::OtherWindow(window).SetTopmost(false) != win::Change::Failed) {
        topList.Forget(window);
    }
}

void SetTransparency(HWND window, int item, rules::WindowStateList& transList) {
    if (item < 1 || item > kTransparencyItems) {
        return;
    }
    if (item != kTransparencyItems) {
        rules::SetWindowOpacity(window, TransparencyPercent(item), &transList);
    } else if (transList.Contains(window)) {
        rules::SetWindowOpacity(window, 100);
        transList.Forget(window);
    }
}

void SetPriority(HWND window, int item) {
    if (item < 0 || item >= static_cast<int>(std::size(rules::kPriorityLevels))) {
        return;
    }
    const DWORD priorityClass = rules::kPriorityLevels[item].priorityClass;
    if (win::GetWindowPriority(window) != priorityClass) {
        win::SetWindowPriority(window, priorityClass);
    }
}

void SendSystemKeys(const TargetWindow& target, SystemKeys keys) {
    if (!win::BringForwardAndWait(target.window)) {
        return;
    }
    Sleep(kKeyDelayMs);
    const common::XYWH& r = target.rect;
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    switch (keys) {
    case SystemKeys::SendToBottom:
        Chord(VK_MENU, VK_ESCAPE);
        break;
    case SystemKeys::WindowMenu:
        Chord(VK_MENU, VK_SPACE);
        SetCursorPos(r.left + 16, r.top + caption);
        break;
    case SystemKeys::Move:
        Chord(VK_MENU, VK_SPACE);
        Press('M');
        SetCursorPos(r.left + r.width / 2 + 16, r.top + caption);
        break;
    case SystemKeys::Size:
        Chord(VK_MENU, VK_SPACE);
        Press('S');
        SetCursorPos(r.left + r.width / 2 + 16, r.top + r.height / 2);
        break;
    }
}

void OpenProgramFolder(HWND owner, const std::wstring& program) {
    win::ShellRun(owner, common::FolderPart(program), L"", L"", SW_SHOWDEFAULT);
}

// The question pumps messages: a new lookup may change the target meanwhile, and the redirection
// is switched off only for the start that follows it.
void StartAgain(HWND owner, const TargetWindow& targetNow) {
    const TargetWindow target = targetNow;
    const std::wstring arguments =
        Confirmed(owner, win::GetWindowCmdArgs(target.window, target.program));
    const win::RedirectionOff native;
    if (win::ElevatedUnderUac()) {
        win::RunNonElevated(kTaskName, target.program, arguments);
    } else {
        win::ShellRun(owner, target.program, arguments, common::FolderPart(target.program),
                      SW_SHOWDEFAULT);
    }
}

void StartAgainElevated(HWND owner, const TargetWindow& targetNow) {
    const TargetWindow target = targetNow;
    const std::wstring arguments =
        Confirmed(owner, win::GetWindowCmdArgs(target.window, target.program));
    const win::RedirectionOff native;
    win::RunElevated(owner, target.program, arguments);
}

bool CloseAndWait(HWND window, DWORD timeoutMs) {
    // Posted, not sent: a program that asks its user before closing must not hold us up.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return ui::WaitProcessingMessages([window] { return !IsWindow(window); }, timeoutMs);
}

void CloseAndStartElevated(HWND owner, const TargetWindow& targetNow) {
    const TargetWindow target = targetNow;
    const HWND top = win::RootParent(target.window);
    const std::wstring arguments = win::GetWindowCmdArgs(target.window, target.program);
    if (!CloseAndWait(top, kCloseWaitMs)) {
        MessageBoxW(owner,
                    (target.program + L"は\r\n終了できませんでした。処理を中止します。").c_str(),
                    L"Velmado", MB_OK | MB_ICONERROR);
        return;
    }
    const std::wstring confirmed = Confirmed(owner, arguments);
    const win::RedirectionOff native;
    win::RunElevated(owner, target.program, confirmed);
}

} // namespace velmado::commands
