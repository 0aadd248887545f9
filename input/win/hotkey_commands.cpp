#include "input/win/hotkey_commands.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <tuple>
#include <utility>

#include "common/win/os_version.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "config/win/system_settings.h"

namespace velmado::input {

namespace {

std::wstring LowerFileName(const std::wstring& path) {
    std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return name;
}

// The taskbar, the touch keyboard, the shell's flyouts and the start menu.
bool IsShellSurface(HWND root) {
    if (root == nullptr) {
        return false;
    }
    if (root == win::Shell().taskbar ||
        FindWindowExW(root, nullptr, L"Windows.UI.Core.CoreWindow",
                      L"Microsoft Text Input Application") != nullptr) {
        return true;
    }
    const std::wstring program = LowerFileName(win::GetWindowExePath(root));
    return program == L"shellexperiencehost.exe" || program == L"startmenuexperiencehost.exe";
}

// Changes a setting for the running session only: broadcast, not stored in the user's profile.
void SetForSession(UINT action, UINT value) {
    SystemParametersInfoW(action, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(value)),
                          SPIF_SENDCHANGE);
}

} // namespace

HotkeyCommands::HotkeyCommands(HotkeyCommandsContext context) : ctx_(std::move(context)) {
    // The main form takes the foreground itself, after the open-menu check.
    HookHotKey.activate = false;
    HookHotKey.OnHotKey = [this](int id) { ctx_.hotKey(id); };
}

void HotkeyCommands::Proc_RegisterHotKeys() {
    if (!ctx_.resident || dialogHolds_ > 0) {
        return;
    }
    for (const config::HotkeyEntry& hotkey : config::kHotkeys) {
        const std::wstring& text = ctx_.config.hotkeys[config::HotkeyIndex(hotkey.id)];
        if (!text.empty()) {
            HookHotKey.Add(static_cast<int>(hotkey.id), ui::TextToShortCut(text));
        }
    }
}

void HotkeyCommands::Proc_UnregisterHotKeys() {
    if (!ctx_.resident) {
        return;
    }
    for (const config::HotkeyEntry& hotkey : config::kHotkeys) {
        if (!ctx_.config.hotkeys[config::HotkeyIndex(hotkey.id)].empty()) {
            HookHotKey.Delete(static_cast<int>(hotkey.id));
        }
    }
}

HotkeyCommands::DialogHold::DialogHold(HotkeyCommands& hotkeys) : hotkeys_(hotkeys) {
    if (hotkeys_.dialogHolds_++ == 0) {
        hotkeys_.Proc_UnregisterHotKeys();
    }
}

HotkeyCommands::DialogHold::~DialogHold() {
    if (--hotkeys_.dialogHolds_ == 0) {
        hotkeys_.Proc_RegisterHotKeys();
    }
}

// The dialog works on the settings as they are, the X-Mouse values taken from the system unless
// the program keeps them; whatever it changed takes effect when it closes, the hotkeys first.
void HotkeyCommands::PPConfigHotkeyClick() {
    config::MainConfig& config = ctx_.config;
    Proc_XMouseUpkeep();
    if (!config.FXAllways) {
        config::TakeXMouseFromSystem(config, config::ReadXMouseSystem());
    }
    const auto xMouse = [&config] {
        return std::tuple(config.FXMouseAct, config.FXMouseTop, config.MXMouseSpeed, config.FFocus);
    };
    const auto xMouseBefore = xMouse();
    const bool shadeBefore = config.FMBtnShade;
    ctx_.modalDialog([this, &config] {
        HotkeyForm form({.config = config,
                         .screen = ctx_.screen,
                         .hookList = ctx_.lists.ListBoxHook,
                         .mouseList = ctx_.lists.ListBoxMouse,
                         .scrollList = ctx_.lists.ListBoxScroll,
                         .files = ctx_.files,
                         .hookEnabled = config.PPHookEnabled,
                         .version = win::SystemVersion(),
                         .snapRange = ctx_.snapRange(),
                         .lastWheeled = ctx_.lastWheeled,
                         .errorLog = ctx_.errorLog});
        if (!form.Create(config.MHotkeyPage)) {
            ctx_.errorLog(L"ホットキーとマウス設定の画面を作成できませんでした");
            return;
        }
        hotkeyForm_ = &form;
        struct Closed {
            HotkeyForm*& open;
            ~Closed() { open = nullptr; }
        } closed{hotkeyForm_};
        config.MHotkeyPage = form.ShowModal();
    });
    if (xMouse() != xMouseBefore) {
        Proc_ApplyXMouse();
    }
    if (shadeBefore && !config.FMBtnShade) {
        ctx_.shadeSwitchedOff();
    }
    ctx_.saveConfig();
}

void HotkeyCommands::OfferProgram(const std::wstring& program) {
    if (hotkeyForm_ != nullptr) {
        hotkeyForm_->Proc_ApplyHook(program);
        hotkeyForm_->Proc_ApplyCursor(program);
    }
}

void HotkeyCommands::OfferWheeled(const WheeledWindow& window) {
    if (hotkeyForm_ != nullptr) {
        hotkeyForm_->Proc_ApplyScroll(window);
    }
}

void HotkeyCommands::Proc_ApplyXMouse() {
    config::ApplyXMouse(ctx_.config);
}

// Active window tracking is switched off while the cursor rests on the shell's own surfaces and
// on again when it leaves them, without touching the user's stored setting.
void HotkeyCommands::Proc_XMouseUpkeep() {
    const config::MainConfig& config = ctx_.config;
    if (SettingsDialogOpen() || !config.FXMouseAct) {
        return;
    }
    if (IsShellSurface(win::RootParent(win::WindowAtCursor()))) {
        if (config::SystemFlag(SPI_GETACTIVEWINDOWTRACKING)) {
            SetForSession(SPI_SETACTIVEWINDOWTRACKING, FALSE);
            FXDisable = true;
        }
        return;
    }
    if (FXDisable) {
        if (!config::SystemFlag(SPI_GETACTIVEWINDOWTRACKING)) {
            SetForSession(SPI_SETACTIVEWINDOWTRACKING, TRUE);
        }
        FXDisable = false;
    }
    if (!config.FXAllways) {
        return;
    }
    auto keep = [](UINT get, UINT set, UINT wanted, bool flag) {
        const UINT current = flag ? (config::SystemFlag(get) ? 1u : 0u) : config::SystemNumber(get);
        if (current != wanted) {
            SetForSession(set, wanted);
        }
    };
    keep(SPI_GETACTIVEWINDOWTRACKING, SPI_SETACTIVEWINDOWTRACKING, config.FXMouseAct, true);
    keep(SPI_GETACTIVEWNDTRKZORDER, SPI_SETACTIVEWNDTRKZORDER, config.FXMouseTop, true);
    keep(SPI_GETACTIVEWNDTRKTIMEOUT, SPI_SETACTIVEWNDTRKTIMEOUT,
         static_cast<UINT>(config.MXMouseSpeed) * 100 + 100, false);
    keep(SPI_GETFOREGROUNDLOCKTIMEOUT, SPI_SETFOREGROUNDLOCKTIMEOUT, config.FFocus ? 200000u : 0u,
         false);
    keep(SPI_GETFOREGROUNDFLASHCOUNT, SPI_SETFOREGROUNDFLASHCOUNT,
         config.FFocus ? static_cast<UINT>(config.MFocusC) : 1u, false);
}

void HotkeyCommands::RestoreFlashCount() {
    if (!ctx_.config.FXAllways) {
        SystemParametersInfoW(SPI_SETFOREGROUNDFLASHCOUNT, 0,
                              reinterpret_cast<void*>(static_cast<UINT_PTR>(ctx_.config.MFocusC)),
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
}

} // namespace velmado::input
