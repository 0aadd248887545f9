#include "config/win/system_settings.h"

#include <windows.h>

#include "common/win/files.h"
#include "common/win/handles.h"
#include "common/win/shell_windows.h"

namespace velmado::config {

bool SystemFlag(UINT action) {
    BOOL value = FALSE;
    SystemParametersInfoW(action, 0, &value, 0);
    return value != FALSE;
}

unsigned SystemNumber(UINT action) {
    DWORD value = 0;
    SystemParametersInfoW(action, 0, &value, 0);
    return value;
}

std::wstring ScreenSaverProgram() {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_READ, &opened) !=
        ERROR_SUCCESS) {
        return {};
    }
    const win::UniqueKey key(opened);
    wchar_t path[MAX_PATH] = {};
    DWORD size = sizeof(path) - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key.get(), L"SCRNSAVE.EXE", nullptr, &type, reinterpret_cast<BYTE*>(path),
                         &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return {};
    }
    return path;
}

XMouseSystem ReadXMouseSystem() {
    XMouseSystem system;
    system.activeWindowTracking = SystemFlag(SPI_GETACTIVEWINDOWTRACKING);
    system.trackingRaises = SystemFlag(SPI_GETACTIVEWNDTRKZORDER);
    system.trackingTimeoutMs = SystemNumber(SPI_GETACTIVEWNDTRKTIMEOUT);
    system.foregroundLockTimeoutMs = SystemNumber(SPI_GETFOREGROUNDLOCKTIMEOUT);
    system.foregroundFlashCount = SystemNumber(SPI_GETFOREGROUNDFLASHCOUNT);
    return system;
}

void ApplyXMouse(const MainConfig& config) {
    const auto set = [](UINT action, UINT value) {
        SystemParametersInfoW(action, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(value)),
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    };
    constexpr UINT kFocusLockMs = 200000;
    set(SPI_SETACTIVEWINDOWTRACKING, config.FXMouseAct ? TRUE : FALSE);
    set(SPI_SETACTIVEWNDTRKTIMEOUT, static_cast<UINT>(config.MXMouseSpeed) * 100 + 100);
    set(SPI_SETACTIVEWNDTRKZORDER, config.FXMouseTop ? TRUE : FALSE);
    set(SPI_SETFOREGROUNDLOCKTIMEOUT, config.FFocus ? kFocusLockMs : 0);
    set(SPI_SETFOREGROUNDFLASHCOUNT, config.FFocus ? static_cast<UINT>(config.MFocusC) : 1);
}

SystemSnapshot ReadSystemSnapshot() {
    SystemSnapshot snapshot;
    snapshot.startButtonCaption = win::GetStartButtonText();
    snapshot.deskTopTextColor = static_cast<int>(win::GetDesktopTextColor().value_or(0));
    snapshot.screenSaverActive = SystemFlag(SPI_GETSCREENSAVEACTIVE);
    const std::wstring screenSaver = ScreenSaverProgram();
    snapshot.screenSaverFileExists = !screenSaver.empty() && win::FileExistsNative(screenSaver);
    snapshot.xMouse = ReadXMouseSystem();
    return snapshot;
}

} // namespace velmado::config
