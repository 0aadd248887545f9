// Feeds arbitrary bytes through the readers of WorkArea.ini: each monitor's work area and switch
// and the dialog's settings come back the same from the file this program writes over it.
#include "storage/fuzz/fuzz_input.h"
#include "workarea/snap_settings.h"
#include "workarea/work_area_model.h"

namespace {

using namespace velmado;
using storage::fuzz::Require;

constexpr wchar_t kProgramFolder[] = L"C:\\Program Files\\Velmado\\";

// Three monitors: the primary with the taskbar, one left of it and one above.
const std::vector<workarea::MonitorFacts> kMonitors = {
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    {{-1920, 0, 0, 1200}, {-1920, 0, 0, 1200}},
    {{0, -1440, 2560, 0}, {0, -1440, 2560, 0}},
};

workarea::WorkAreaModel Load(const storage::IniDocument& ini) {
    workarea::WorkAreaModel model;
    model.Load(ini, kMonitors, 0, 0);
    return model;
}

// The settings as this program writes them, to compare two reads by.
std::wstring Written(const workarea::SnapSettings& settings) {
    storage::IniDocument ini;
    workarea::WriteWorkAreaSettings(ini, settings);
    workarea::WriteSoundSettings(ini, settings);
    return ini.Serialize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes stand for WorkArea.ini and for Config.ini, which holds the sounds.
    storage::IniDocument ini =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi);
    const workarea::WorkAreaModel model = Load(ini);
    const workarea::SnapSettings settings = workarea::ReadSnapSettings(ini, ini, kProgramFolder);
    Require(settings.snapRange >= 0 && settings.snapRange <= workarea::kMaxSnapRange);

    for (int i = 0; i < model.MonitorCount(); ++i) {
        workarea::StoreMonitor(ini, i, kMonitors[static_cast<std::size_t>(i)], model.Slot(i));
    }
    workarea::WriteWorkAreaSettings(ini, settings);
    workarea::WriteSoundSettings(ini, settings);
    const storage::IniDocument reread = storage::fuzz::Reread(ini, storage::Encoding::Ansi);
    const workarea::WorkAreaModel again = Load(reread);
    for (int i = 0; i < workarea::kMaxMonitors; ++i) {
        Require(again.Slot(i).workArea == model.Slot(i).workArea);
        Require(again.Enabled(i) == model.Enabled(i));
    }
    Require(Written(workarea::ReadSnapSettings(reread, reread, kProgramFolder)) ==
            Written(settings));
    return 0;
}
