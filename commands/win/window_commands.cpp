// The target lookup, the window menu with its session and the popups, and the menu's state and
// rule commands.
#include "commands/win/window_commands.h"

#include <utility>

#include "commands/win/target_lookup.h"
#include "commands/win/window_menu.h"
#include "commands/win/window_menu_popup.h"
#include "commands/win/window_state_commands.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/os_version.h"
#include "common/win/shell_windows.h"
#include "rules/rule_matcher.h"
#include "ui/win/application.h"

namespace velmado::commands {

WindowCommands::WindowCommands(WindowCommandsContext context)
    : context_(std::move(context)),
      newWindowOptions_(context_.workAreas.Screen(),
                        {.placedByRule =
                             [this](HWND window, const win::WindowIdentity& identity) {
                                 return RulePlacesNewWindow(window, identity);
                             },
                         .fileDialogsPlaced = [this] { return context_.config.PPDialogSave; }}) {
    windowMenuArrays_ = BuildWindowMenu(PPLMenu);
    ApplyWindowsVersionToWindowMenu(PPLMenu, windowMenuArrays_, win::SystemVersion(),
                                    win::UacEnabled());
    PPLMenu.OnPopup = [this] { PPLMenuPopup(); };
    BindPlacementCommands();
    BindStateCommands();
    BindRuleCommands();
}

void WindowCommands::Bind(WindowMenuItem item, TargetCommand action) {
    OnWindowMenu(windowMenuArrays_.item[item], std::move(action));
}

void WindowCommands::OnWindowMenu(ui::MenuItem& item, TargetCommand action) {
    item.OnClick = [this, action = std::move(action)](ui::MenuItem& sender) {
        if (windowMenu_) {
            action(sender, windowMenu_->target);
        }
    };
}

void WindowCommands::OnEach(const std::vector<ui::MenuItem*>& items, const TargetCommand& action) {
    for (ui::MenuItem* item : items) {
        if (item != nullptr) {
            OnWindowMenu(*item, action);
        }
    }
}

std::optional<TargetWindow> WindowCommands::Proc_SelectTarget(HWND aimed) {
    if (!context_.canLookUp()) {
        return std::nullopt;
    }
    if (aimed != nullptr) {
        context_.aimedLookUp();
    }
    target_ = SelectTarget({.hookWindow = aimed,
                            .applicationWindow = ui::Application::Instance().Handle(),
                            .offscreenCheck = context_.config.PPDisableDeskTop,
                            .ownProgram = context_.ownProgram});
    return target_;
}

void WindowCommands::ActOnTarget(HWND aimed,
                                 const std::function<void(const TargetWindow&)>& action) {
    if (const std::optional<TargetWindow> target = Proc_SelectTarget(aimed);
        target && target->window != nullptr) {
        action(*target);
    }
}

void WindowCommands::PopupWindowMenu(const TargetWindow& target, bool aimed, POINT at) {
    struct Session {
        std::optional<WindowMenuSession>& open;
        ~Session() { open.reset(); }
    } session{windowMenu_};
    windowMenu_ = WindowMenuSession{target, aimed};
    PPLMenu.Popup(at.x, at.y);
}

void WindowCommands::PopupAtCursor(POINT cursor) {
    if (const std::optional<TargetWindow> target = Proc_SelectTarget(nullptr)) {
        PopupWindowMenu(*target, false, cursor);
    }
}

std::optional<WindowCommands::MenuAnchor> WindowCommands::AnchorAtTarget(POINT cursor) {
    std::optional<TargetWindow> target = Proc_SelectTarget(nullptr);
    if (!target) {
        return std::nullopt;
    }
    POINT at = cursor;
    if (target->window != nullptr) {
        at = {target->rect.left + 16, target->rect.top + GetSystemMetrics(SM_CYCAPTION)};
    }
    return MenuAnchor{std::move(*target), at};
}

std::optional<POINT> WindowCommands::HotkeyMenuPoint(POINT cursor) {
    const std::optional<MenuAnchor> anchor = AnchorAtTarget(cursor);
    return anchor ? std::optional<POINT>(anchor->at) : std::nullopt;
}

void WindowCommands::PopupAtTarget(POINT cursor) {
    const std::optional<MenuAnchor> anchor = AnchorAtTarget(cursor);
    if (!anchor) {
        return;
    }
    if (anchor->target.window != nullptr) {
        SetCursorPos(anchor->at.x, anchor->at.y);
    }
    PopupWindowMenu(anchor->target, false, anchor->at);
}

void WindowCommands::Proc_DirectPopUp(HWND window) {
    const std::optional<TargetWindow> target = Proc_SelectTarget(window);
    if (!target || target->window == nullptr) {
        return;
    }
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(context_.mainForm());
    POINT cursor{};
    GetCursorPos(&cursor);
    PopupWindowMenu(*target, true, cursor);
}

CursorPlacement WindowCommands::CursorPlacementSetting() const {
    return {.spot = TitleBarSpotFromSetting(context_.config.MCapCursorPos),
            .preferCaret = context_.config.FCapCursorPos};
}

// What the menu decides from about the target, as a command from the tray icon sees it.
WindowMenuContext WindowCommands::MenuContext(const TargetWindow& target) {
    return {.target = target,
            .screen = context_.workAreas.Screen(),
            .rulesEnabled = context_.config.PPWindowEnable,
            .engine = context_.engine,
            .rules = context_.rules,
            .topList = context_.topList,
            .undo = ListViewUndo,
            .history = History(),
            .version = win::SystemVersion(),
            .uacEnabled = win::UacEnabled()};
}

// The window menu names the window that was in front, or the one a hotkey or mouse action aimed
// at, and offers what can be done to it.
void WindowCommands::PPLMenuPopup() {
    context_.windowMenuOpening();
    const WindowMenuSession& session = windowMenu_.value();
    WindowMenuContext menu = MenuContext(session.target);
    menu.openedByHook = session.aimed;
    menu.shadeOption = context_.config.FMBtnShade;
    menu.minimizedToTrayListed = context_.minTrayListed(session.target);
    menu.fallbackIcon = context_.fallbackIcon();
    PrepareWindowMenu(PPLMenu, windowMenuArrays_, menu);
    // Preparing enables items by the target; commands nobody answers stay grey.
    ui::DisableUnhandled(PPLMenu.Items());
}

void WindowCommands::OnTarget(WindowMenuItem id, std::function<void(const TargetWindow&)> action) {
    Bind(id, [action = std::move(action)](ui::MenuItem&, const TargetWindow& target) {
        action(target);
    });
}

void WindowCommands::BindStateCommands() {
    using enum WindowMenuItem;
    OnTarget(PPName, [this](const TargetWindow& target) {
        PPNameClick(target, context_.mainForm(), CursorPlacementSetting());
    });
    const std::pair<WindowMenuItem, SystemKeys> keyCommands[] = {
        {PPBottom, SystemKeys::SendToBottom},
        {PPWindowMenu, SystemKeys::WindowMenu},
        {PPMoving, SystemKeys::Move},
        {PPSizing, SystemKeys::Size}};
    for (const auto& [id, keys] : keyCommands) {
        OnTarget(id, [keys](const TargetWindow& target) { SendSystemKeys(target, keys); });
    }
    OnTarget(PPTop, [this](const TargetWindow& target) {
        ToggleTopmost(target.window, context_.topList);
    });
    OnEach(windowMenuArrays_.MPPTransWin, [this](ui::MenuItem& sender, const TargetWindow& target) {
        SetTransparency(target.window, sender.tag, context_.transList);
    });
    OnEach(windowMenuArrays_.MPPPriority, [](ui::MenuItem& sender, const TargetWindow& target) {
        sender.SetChecked(true);
        SetPriority(target.window, sender.tag);
    });
    OnTarget(PPFolder, [this](const TargetWindow& target) {
        OpenProgramFolder(context_.mainForm(), target.program);
    });
    OnTarget(PPExecute,
             [this](const TargetWindow& target) { StartAgain(context_.mainForm(), target); });
    OnTarget(PPExecuteAdmin, [this](const TargetWindow& target) {
        StartAgainElevated(context_.mainForm(), target);
    });
    OnTarget(PPReExecuteAdmin, [this](const TargetWindow& target) {
        CloseAndStartElevated(context_.mainForm(), target);
    });
}

void WindowCommands::BindRuleCommands() {
    using enum WindowMenuItem;
    // After the editor the desktop takes the foreground, as after any registration.
    auto registration = [this](int page) {
        context_.showRuleEditor(page);
        win::ForceForeground(win::Shell().desktopHost);
    };
    OnTarget(PPWindowSave, [registration](const TargetWindow&) { registration(1); });
    OnTarget(PPWindowList, [registration](const TargetWindow&) { registration(2); });
    OnTarget(PPWindowCheck, [this](const TargetWindow& target) { PPWindowCheckClick(target); });
    // Puts the target back where its rule wants it, even while the rule is switched off.
    OnTarget(PPWindowLoad, [this](const TargetWindow& target) {
        context_.engine.Proc_RestoreTarget(target,
                                           [this] { context_.runPass(rules::pass::Normal{}); });
    });
}

// Switches the target's first rule on or off and keeps the change in the rule file at once.
void WindowCommands::PPWindowCheckClick(const TargetWindow& target) {
    const int rule = context_.engine.Func_FindItemWindow(
        target.program, target.caption, target.className,
        static_cast<std::uint32_t>(GetWindowLongPtrW(target.window, GWL_STYLE)));
    if (rule < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(rule);
    context_.rules.SetEnabled(index, !context_.rules[index].enabled);
    context_.saveRules();
    context_.runPass(rules::pass::Normal{});
}

} // namespace velmado::commands
