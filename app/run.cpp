// The process's run: decides the kind of run, keeps to one resident instance, hands a rule file
// or profile to a running one, and runs the main form.
#include "app/run.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>

#include "app/program.h"
#include "app/startup_options.h"
#include "app/tray_form.h"
#include "common/win/com_ptr.h"
#include "app/win/error_log.h"
#include "app/win/instance.h"
#include "common/win/command_line.h"
#include "common/win/data_folder.h"
#include "common/win/files.h"
#include "ui/win/application.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

int Run(win::MonitorSimulation simulation) {
    if (!win::MakeDataFolder(L"Velmado", false)) {
        return 0;
    }
    Program program;
    program.arguments = win::CommandLineArguments();
    program.nonResident = IsNonResident(program.arguments);
    const std::wstring fileArgument = FileArgument(program.arguments, win::SafeFileExists);

    // A resident start holds the guard until its main window exists.
    std::optional<StartGuard> startGuard;
    if (!program.nonResident) {
        startGuard.emplace();
    }
    const HWND running = FindRunningInstance();
    ui::Application& application = ui::Application::Instance();
    if (!program.nonResident && running != nullptr) {
        startGuard.reset();
        const HandOffResult handOff =
            fileArgument.empty() ? HandOffResult::Handled
                                 : SendHandOff(running, application.Handle(), fileArgument);
        if (const auto failure = HandOffFailure(handOff, fileArgument)) {
            ErrorLog(storage::DataFiles::In(win::DataFolder()).errorLog, false).Report(*failure);
        }
        return 0;
    }
    const bool elevated = IsUserAnAdmin() != FALSE;
    program.runningInstanceState =
        ClassifyRunningInstance(running != nullptr, running != nullptr && AdminInstanceExists(),
                                program.nonResident, elevated);
    const InstanceMutex mutex(elevated);

    application.SetTitle(L"Velmado");
    program.files = storage::DataFiles::In(win::DataFolder());
    program.ruleFilePath = program.files.windowIbk;

    const CommandLineCheck check = CheckCommandLine(program.arguments, win::SafeFileExists);
    if (!check.valid) {
        startGuard.reset();
        MessageBoxW(nullptr, InvalidOptionMessage(program.arguments).c_str(), L"Velmado", MB_OK);
        return 0;
    }
    if (check.ruleFile) {
        program.ruleFilePath = *check.ruleFile;
    }

    // The one model of the monitors and of the work areas on them, for everything the run makes.
    win::Screen screen(std::move(simulation));
    workarea::WorkAreas workAreas(screen);
    // The taskbar list and the other shell objects live in this apartment, past the form's end.
    const win::ComScope com;
    TrayForm trayForm(program, screen, workAreas);
    application.OnException = [&](const std::wstring& message) {
        trayForm.ApplicationEventsException(message);
    };
    if (!trayForm.Create()) {
        return 1;
    }
    startGuard.reset();
    return application.Run();
}

} // namespace velmado::app
