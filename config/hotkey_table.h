#pragma once
// The twenty hotkeys in one table: the id each is registered under, which names its command; the
// caption of its entry field in the settings dialog; and its key in Config.ini's [HotKey]
// section. Their shortcut texts are kept in MainConfig::hotkeys, indexed by id.
#include <array>
#include <cstddef>
#include <optional>

namespace velmado::config {

enum class HotkeyId : int {
    Menu = 1,
    RightMenu,
    SnapEnabled,
    TaskBar,
    Hide,
    HideWindow,
    AllHide,
    AllShow,
    DualWindow,
    DualDeskTop,
    Tray,
    WindowList,
    MonitorNext,
    MonitorPrev,
    MonitorMain,
    DeskTopIcon,
    WindowListW,
    Direct,
    MonitorSwap,
    DeskTopIconLoad,
};
inline constexpr int kHotkeyCount = 20;

struct HotkeyEntry {
    HotkeyId id;
    const wchar_t* label; // the caption beside its entry field
    const wchar_t* key;   // its key in [HotKey]
};

// In id order: entry i has id i + 1.
inline constexpr std::array<HotkeyEntry, kHotkeyCount> kHotkeys = {{
    {HotkeyId::Menu, L"ウィンドウ制御メニュー表示", L"Menu"},
    {HotkeyId::RightMenu, L"右クリックメニュー表示", L"RightMenu"},
    {HotkeyId::SnapEnabled, L"作業領域の監視 有効／無効", L"SnapEnabled"},
    {HotkeyId::TaskBar, L"タスクバー 表示／非表示", L"TaskBar"},
    {HotkeyId::Hide, L"ウィンドウを隠す", L"Hide"},
    {HotkeyId::HideWindow, L"隠したウィンドウの一覧", L"HideWindow"},
    {HotkeyId::AllHide, L"全てのウィンドウ隠す", L"AllHide"},
    {HotkeyId::AllShow, L"隠したウィンドウを全て表示", L"AllShow"},
    {HotkeyId::DualWindow, L"デュアルデスクトップマネージャー", L"DualWindow"},
    {HotkeyId::DualDeskTop, L"デュアルデスクトップ切り替え", L"DualDeskTop"},
    {HotkeyId::Tray, L"タスクトレイに最小化", L"Tray"},
    {HotkeyId::WindowList, L"ウィンドウリスト(アクティブの切り替え)", L"WindowList"},
    {HotkeyId::MonitorNext, L"次のモニタに移動", L"MonitorNext"},
    {HotkeyId::MonitorPrev, L"前のモニタに移動", L"MonitorPrev"},
    {HotkeyId::MonitorMain, L"全てのウィンドウをメインモニタに移動", L"MonitorMain"},
    {HotkeyId::DeskTopIcon, L"デスクトップアイコン 表示／非表示", L"DeskTopIcon"},
    {HotkeyId::WindowListW, L"ウィンドウリスト(ウィンドウ制御メニュー)", L"WindowListW"},
    {HotkeyId::Direct, L"直接操作", L"Direct"},
    {HotkeyId::MonitorSwap, L"モニタ#1と#2のウィンドウを入れ替え", L"MonitorSwap"},
    {HotkeyId::DeskTopIconLoad, L"デスクトップアイコンの位置を復元", L"DeskTopIconLoad"},
}};

// The place of an id's entry in kHotkeys, and of its text in MainConfig::hotkeys.
constexpr std::size_t HotkeyIndex(HotkeyId id) {
    return static_cast<std::size_t>(id) - 1;
}

// The id of a WM_HOTKEY; nothing outside 1 to 20.
constexpr std::optional<HotkeyId> HotkeyFromId(int id) {
    if (id < 1 || id > kHotkeyCount) {
        return std::nullopt;
    }
    return static_cast<HotkeyId>(id);
}

} // namespace velmado::config
