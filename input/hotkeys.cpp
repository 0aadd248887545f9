#include "input/hotkeys.h"

#include <algorithm>

namespace velmado::input {

namespace {

using C = app::MainConfig;

constexpr unsigned kModAlt = 1;
constexpr unsigned kModControl = 2;
constexpr unsigned kModShift = 4;
constexpr int kLastMonitor = 9;

bool Offered(const std::vector<bool>& offered, int monitor) {
    return monitor >= 0 && static_cast<std::size_t>(monitor) < offered.size() &&
           offered[static_cast<std::size_t>(monitor)];
}

} // namespace

const std::array<HotkeyEntry, kHotkeyCount> kHotkeys = {{
    {HotkeyId::Menu, L"ウィンドウ制御メニュー表示", C::MHTKMenu},
    {HotkeyId::RightMenu, L"右クリックメニュー表示", C::MHTKRMenu},
    {HotkeyId::SnapEnabled, L"作業領域の監視 有効／無効", C::MHTKSnapEnabled},
    {HotkeyId::TaskBar, L"タスクバー 表示／非表示", C::MHTKTaskBar},
    {HotkeyId::Hide, L"ウィンドウを隠す", C::MHTKHide},
    {HotkeyId::HideWindow, L"隠したウィンドウの一覧", C::MHTKHideWindow},
    {HotkeyId::AllHide, L"全てのウィンドウ隠す", C::MHTKAllHide},
    {HotkeyId::AllShow, L"隠したウィンドウを全て表示", C::MHTKAllShow},
    {HotkeyId::DualWindow, L"デュアルデスクトップマネージャー", C::MHTKDualWindow},
    {HotkeyId::DualDeskTop, L"デュアルデスクトップ切り替え", C::MHTKDualDeskTop},
    {HotkeyId::Tray, L"タスクトレイに最小化", C::MHTKTray},
    {HotkeyId::WindowList, L"ウィンドウリスト(アクティブの切り替え)", C::MHTKWinList},
    {HotkeyId::MonitorNext, L"次のモニタに移動", C::MHTKMonN},
    {HotkeyId::MonitorPrev, L"前のモニタに移動", C::MHTKMonP},
    {HotkeyId::MonitorMain, L"全てのウィンドウをメインモニタに移動", C::MHTKMonM},
    {HotkeyId::DeskTopIcon, L"デスクトップアイコン 表示／非表示", C::MHTKDeskTopIcon},
    {HotkeyId::WindowListW, L"ウィンドウリスト(ウィンドウ制御メニュー)", C::MHTKWinListW},
    {HotkeyId::Direct, L"直接操作", C::MHTKDirect},
    {HotkeyId::MonitorSwap, L"モニタ#1と#2のウィンドウを入れ替え", C::MHTKMonSwap},
    {HotkeyId::DeskTopIconLoad, L"デスクトップアイコンの位置を復元", C::MHTKDTPIconLoad},
}};

std::optional<HotkeyId> HotkeyFromId(int id) {
    if (id < 1 || id > kHotkeyCount) {
        return std::nullopt;
    }
    return static_cast<HotkeyId>(id);
}

std::optional<HotkeyKeys> RegistrationKeys(ui::ShortCut shortCut) {
    const int key = ui::ShortCutKey(shortCut);
    if (key == 0) {
        return std::nullopt;
    }
    HotkeyKeys keys;
    keys.key = static_cast<unsigned>(key);
    if (shortCut & ui::kShortCutAlt) {
        keys.modifiers |= kModAlt;
    }
    if (shortCut & ui::kShortCutCtrl) {
        keys.modifiers |= kModControl;
    }
    if (shortCut & ui::kShortCutShift) {
        keys.modifiers |= kModShift;
    }
    return keys;
}

std::optional<int> NextMonitor(int current, const std::vector<bool>& offered, int monitorCount) {
    const int start = current + 1 > kLastMonitor ? 0 : current + 1;
    for (int monitor = std::min(monitorCount, kLastMonitor + 1) - 1; monitor >= start; --monitor) {
        if (Offered(offered, monitor)) {
            return monitor;
        }
    }
    return std::nullopt;
}

std::optional<int> PreviousMonitor(int current, const std::vector<bool>& offered) {
    const int start = current - 1 < 0 ? kLastMonitor : current - 1;
    for (int monitor = 0; monitor <= start; ++monitor) {
        if (Offered(offered, monitor)) {
            return monitor;
        }
    }
    return std::nullopt;
}

} // namespace velmado::input
