// What the window commands take from the main form, and the system events that reach them.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "app/tray/tray_text.h"
#include "common/win/module_path.h"

namespace velmado::app {

commands::WindowCommandsContext TrayForm::WindowCommandsContext() {
    return {
        .config = config_,
        .workAreas = areas_,
        .engine = rules_.engine,
        .rules = rules_.list,
        .topList = rules_.ListBoxTop,
        .transList = rules_.ListBoxTrans,
        .historyPath = program_.files.historyXml,
        .ownProgram = win::ModulePath(),
        .setPosWindow =
            [this](HWND window, int type, const common::Rect& area) {
                return snapForm_.Engine().Func_SetPosWindow(window, type, area);
            },
        .taskbarHidden = [this] { return desktop_.TaskbarHidden(); },
        .runPass = [this](const rules::PassRequest& request) { return RunPass(request); },
        .moveSwapped =
            [this](const std::array<std::vector<HWND>, 2>& windows) {
                pass_.Proc_MonitorSwapMove(windows);
            },
        .showRuleEditor = [this](int page) { ShowRuleEditor(page); },
        .saveRules = [this] { windowForm_.Proc_DatSave(); },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); },
        .mainForm = [this] { return form_.Handle(); },
        .canLookUp =
            [this] {
                if (menus_.AnyOpen() && GetForegroundWindow() != form_.Handle()) {
                    menus_.CloseAll();
                    return false;
                }
                return tray_.Icon()
                    .Enabled(); // disabled while a modal dialog of the program is open
            },
        .aimedLookUp = [this] { mouse_.ArmTimerHook(); },
        .windowMenuOpening = [this] { menus_.Opening(windowCommands_.Menu()); },
        .minTrayListed =
            [this](const commands::TargetWindow& target) { return hidden_.MinTrayListed(target); },
        .fallbackIcon = [this] { return tray_.Image(kTrayImageDualDeskTop); }};
}

// A move or resize the user starts is remembered in the history, and its end may continue it,
// hold its minimum size or snap it to an edge; a new window gets its step at once and goes to the
// cursor's monitor or is maximised, as the options say.
void TrayForm::BindWindowEvents() {
    eventHook_.OnMoveSizeStart = [this](HWND window, const common::Rect& rect) {
        record_.MoveSizeStarted();
        snapForm_.Engine().MoveSizeStart(window, rect);
        windowCommands_.Proc_HisSave(window);
    };
    eventHook_.OnMoveSizeEnd = [this](HWND window) {
        snapForm_.Engine().MoveSizeEnd(window);
        display_.Placements().MoveSizeEnded(window);
    };
    eventHook_.OnObjectCreate = [this](HWND window) {
        mainTimer_.WindowCreated(window);
        windowCommands_.NewWindowCreated(window);
    };
    eventHook_.OnObjectDestroy = [this](HWND window) {
        windowCommands_.NewWindowDestroyed(window);
    };
}

} // namespace velmado::app
