#include "desktop/shell_settings.h"

#include <cwchar>

#include "common/paths.h"

namespace velmado::desktop {

namespace {

constexpr unsigned kScreenSaveCommand = 0xF140;   // SC_SCREENSAVE
constexpr unsigned kMonitorPowerCommand = 0xF170; // SC_MONITORPOWER
constexpr long kMonitorPowerOff = 2;

std::wstring TwoNumbers(int a, wchar_t separator, int b) {
    wchar_t text[16] = {};
    std::swprintf(text, std::size(text), L"%02d%lc%02d", a, static_cast<wint_t>(separator), b);
    return text;
}

} // namespace

bool TaskbarReturn::Tick(const common::Rect& place, common::Point cursor) {
    if (place.left < cursor.x && cursor.x < place.right && place.top < cursor.y &&
        cursor.y < place.bottom) {
        ++ticks_;
    }
    return ticks_ > kTaskbarReturnTicks;
}

int TaskbarPercent(int index) {
    return 5 * index + 5;
}

bool ChangesTaskbar(int percent, bool layered, bool force) {
    return percent >= 100 ? layered : force;
}

int StartMenuPercent(int taskbarPercent, bool startMenuOption) {
    return startMenuOption ? taskbarPercent : 100;
}

bool ChangesStartMenu(int percent, bool layered, bool force) {
    return percent >= 100 ? layered : !layered || force;
}

std::wstring StartButtonText(int mode, const ClockTime& now, const std::wstring& ownText) {
    switch (mode) {
    case 1:
        return TwoNumbers(now.hour, L':', now.minute);
    case 2:
        return TwoNumbers(now.month, L'/', now.day);
    case 3:
        return ownText;
    default:
        return {};
    }
}

std::wstring ScreenSaverStartCaption(const std::wstring& screenSaverPath) {
    return L"起動 " + screenSaverPath.substr(common::FolderPart(screenSaverPath).size());
}

DelayedSystemCommand ScreenSaverCommand() {
    return {2000, false, kScreenSaveCommand, 0};
}

DelayedSystemCommand MonitorsOffCommand() {
    return {5000, true, kMonitorPowerCommand, kMonitorPowerOff};
}

} // namespace velmado::desktop
