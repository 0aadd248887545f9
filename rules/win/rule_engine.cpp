#include "rules/win/rule_engine.h"

#include <algorithm>
#include <limits>

#include "common/text.h"
#include "common/win/foreground.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/processes.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/rule_plan.h"
#include "rules/win/window_opacity.h"
#include "ui/shortcut_text.h"

namespace velmado::rules {

namespace {

std::uint32_t StyleOf(HWND window) {
    return static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
}

std::intptr_t HandleValue(HWND window) {
    return reinterpret_cast<std::intptr_t>(window);
}

HWND TakenWindow(const RuleModel& rule) {
    return reinterpret_cast<HWND>(rule.taken);
}

LPARAM KeyMessageParam(UINT key, bool up) {
    // Repeat count 1 and the scan code; a key-up also has the previous-state and transition bits.
    DWORD param = 1 | (MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16);
    if (up) {
        param |= 0xC0000000;
    }
    return static_cast<LPARAM>(param);
}

void PostKey(HWND window, UINT key) {
    PostMessageW(window, WM_KEYDOWN, key, KeyMessageParam(key, false));
    PostMessageW(window, WM_KEYUP, key, KeyMessageParam(key, true));
}

void KeyEvent(BYTE key, DWORD flags) {
    keybd_event(key, static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags, 0);
}

// Presses the modifiers, then the key, then releases the modifiers in reverse.
void SynthesiseShortCut(ui::ShortCut shortCut) {
    static constexpr struct {
        ui::ShortCut flag;
        BYTE key;
    } kModifiers[] = {{ui::kShortCutShift, VK_SHIFT},
                      {ui::kShortCutCtrl, VK_CONTROL},
                      {ui::kShortCutAlt, VK_MENU}};
    for (const auto& m : kModifiers) {
        if (shortCut & m.flag) {
            KeyEvent(m.key, KEYEVENTF_EXTENDEDKEY);
        }
    }
    const auto key = static_cast<BYTE>(ui::ShortCutKey(shortCut));
    KeyEvent(key, 0);
    KeyEvent(key, KEYEVENTF_KEYUP);
    for (auto m = std::rbegin(kModifiers); m != std::rend(kModifiers); ++m) {
        if (shortCut & m->flag) {
            KeyEvent(m->key, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
        }
    }
}

LONG Centre(int edge, int size) {
    const long long centre = static_cast<long long>(edge) + size / 2;
    return static_cast<LONG>(std::clamp<long long>(centre, std::numeric_limits<LONG>::min(),
                                                   std::numeric_limits<LONG>::max()));
}

BOOL CALLBACK RememberChild(HWND child, LPARAM last) {
    *reinterpret_cast<HWND*>(last) = child;
    return TRUE;
}

} // namespace

std::wstring DialogMessageText(HWND dialog) {
    HWND last = nullptr;
    EnumChildWindows(dialog, RememberChild, reinterpret_cast<LPARAM>(&last));
    // A dialog's message is its last child when that is a static text.
    const bool isStatic =
        last != nullptr && common::TrimAtNullRight(win::WindowClass(last)) == L"Static";
    return isStatic ? win::WindowCaption(last) : std::wstring();
}

int RuleEngine::Func_FindItemWindow(const std::wstring& program, const std::wstring& caption,
                                    const std::wstring& className,
                                    std::optional<std::uint32_t> style) {
    return rules::Func_FindItemWindow(rules_, program, caption, className, style, FWindowListNUM);
}

std::vector<MatchReason> RuleEngine::Reasons(const win::WindowRecord& window) const {
    const std::uint32_t style = StyleOf(window.window);
    const std::size_t count = std::min(rules_.size(), kMaxRules);
    std::vector<MatchReason> reasons;
    reasons.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        reasons.push_back(Decide(rules_[i], window.program, window.caption, window.className, style,
                                 Facts(window.window, i)));
    }
    return reasons;
}

void RuleEngine::Proc_MoveWindow(HWND window, const std::wstring& program,
                                 const std::wstring& caption, const std::wstring& className,
                                 const common::XYWH& rect) {
    // One read of the style tells both whether the window takes input and what rules match it.
    const std::uint32_t style = StyleOf(window);
    if ((style & WS_DISABLED) != 0) {
        return;
    }
    if (Func_FindItemWindow(program, caption, className, style) < 0) {
        return;
    }
    const MatchFlags matched = FWindowListNUM;
    const std::size_t count = std::min(rules_.size(), kMaxRules);
    const std::uint64_t loads = loads_;
    bool applied = false;
    for (std::size_t i = 0; i < count && loads_ == loads; ++i) {
        if (!matched[i]) {
            continue;
        }
        // An earlier rule may have moved or minimised the window: later ones start from where it
        // is now.
        common::XYWH now = rect;
        bool iconic = (style & WS_MINIMIZE) != 0;
        if (applied) {
            now = win::GetWindowXYWH(window).value_or(rect);
            iconic = IsIconic(window) != FALSE;
        }
        applied |= Proc_ApplyRule(i, window, program, caption, className, now, iconic) !=
                   MatchReason::Handled;
    }
}

PassFacts RuleEngine::Facts(HWND window, std::size_t rule) const {
    return {HandleValue(window), Handled(window, rule),
            [window] { return DialogMessageText(window); }};
}

MatchReason RuleEngine::Proc_ApplyRule(std::size_t index, HWND window, const std::wstring&,
                                       const std::wstring& caption, const std::wstring& className,
                                       const common::XYWH& rect, bool minimised) {
    if (index >= rules_.size()) {
        return MatchReason::Handled;
    }
    // Moving other programs' windows lets messages in (a rule file handed over, an editor
    // command) that may replace the list: work from a copy, and write back only to the same list.
    const RuleModel rule = rules_[index];
    const std::uint64_t loads = loads_;
    auto sameList = [&] { return loads_ == loads && index < rules_.size(); };
    const MatchReason reason = PassMismatch(rule, className, Facts(window, index));
    if (reason == MatchReason::TakenElsewhere) {
        // The rule has its window: turn this one away for good.
        AddPair(window, index);
    } else if (reason == MatchReason::SwitchedOff && rule.oneWindow && rule.taken == 0) {
        rules_.SetTaken(index, HandleValue(window));
    }
    if (reason != MatchReason::Acts) {
        return reason;
    }

    const ActionKind action = rule.action.kind;
    const bool iconic = minimised;
    bool acted = false;
    if (!iconic && IsGeometryAction(action) &&
        (action != ActionKind::FullScreen || hooks.resident)) {
        acted = ApplyGeometry(index, rule, window, rect);
    }
    switch (action) {
    case ActionKind::Minimize:
        if (!iconic) {
            win::OtherWindow(window).Show(win::ShowCommand::ShowMinimized);
        }
        acted = true;
        break;
    case ActionKind::Hide:
        if (hooks.resident && hooks.hideWindow) {
            hooks.hideWindow(window, rect, className, caption);
            acted = true;
        }
        break;
    case ActionKind::Close:
        if (MayCommand(window)) {
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            acted = true;
        }
        break;
    case ActionKind::Enter:
    case ActionKind::Esc:
    case ActionKind::Keys:
        if (!iconic && MayCommand(window) && SendKeys(window, rule.action)) {
            acted = true;
        }
        break;
    case ActionKind::Priority:
        if (!iconic) {
            const std::uint32_t priorityClass = PriorityClassOf(rule.action.priority);
            if (common::Is2000OrLater(win::SystemVersion()) &&
                win::GetWindowPriority(window) != priorityClass) {
                win::SetWindowPriority(window, priorityClass);
            }
            acted = true;
        }
        break;
    case ActionKind::Opacity:
        if (!iconic &&
            SetWindowOpacity(window, rule.action.opacityPercent, &trans_) != win::Change::Failed) {
            acted = true;
        }
        break;
    default:
        break;
    }
    if (hooks.resident) {
        if (rule.hideTaskbar && !(hooks.taskbarHidden && hooks.taskbarHidden()) &&
            hooks.hideTaskbar) {
            hooks.hideTaskbar();
        }
        if (rule.topmost) {
            MakeTopmost(window);
        }
    }
    if (acted) {
        if (hooks.resident && hooks.actionFlash) {
            hooks.actionFlash();
        }
        if (!sameList()) {
            return reason;
        }
        if (rule.oneWindow) {
            rules_.SetTaken(index, HandleValue(window));
        }
        if (rule.fixed == FixedKind::None) {
            AddPair(window, index);
        }
    }
    return reason;
}

bool RuleEngine::ApplyGeometry(std::size_t index, const RuleModel& rule, HWND window,
                               const common::XYWH& rect) {
    const ActionKind action = rule.action.kind;
    const GeometryPlan plan = PlanGeometry(rule, rect);
    common::XYWH t = plan.target;
    bool acted = plan.acted;

    const HMONITOR monitor = MonitorFromPoint(
        POINT{Centre(t.left, t.width), Centre(t.top, t.height)}, MONITOR_DEFAULTTONULL);
    if (monitor == nullptr ||
        (hooks.workAreaEnabled && !hooks.workAreaEnabled(screen_.IndexOf(monitor)))) {
        acted = false;
    }
    if (!acted) {
        if (rule.fixed == FixedKind::None) {
            AddPair(window, index);
        }
        return false;
    }
    win::OtherWindow other(window);
    if (IsZoomed(window)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        if (action == ActionKind::Maximize && GetWindowPlacement(window, &placement)) {
            t.width = placement.rcNormalPosition.right - placement.rcNormalPosition.left;
            t.height = placement.rcNormalPosition.bottom - placement.rcNormalPosition.top;
        }
        other.Show(win::ShowCommand::Restore);
    }
    other.MoveTo(t);
    if (action == ActionKind::Maximize) {
        other.Show(win::ShowCommand::Maximize);
    } else if (action == ActionKind::FullScreen) {
        const int taskbarMonitor = win::TaskbarMonitorIndex(screen_);
        if (hooks.hideTaskbar) {
            hooks.hideTaskbar();
        }
        // Full height, then full width of the whole monitor, not its work area.
        win::PlaceOnMonitor(screen_, window, 0, taskbarMonitor, true);
        win::PlaceOnMonitor(screen_, window, 1, taskbarMonitor, true);
    }
    return true;
}

bool RuleEngine::SendKeys(HWND window, const RuleAction& action) {
    UINT postedKey = 0;
    if (action.kind == ActionKind::Enter) {
        postedKey = VK_RETURN;
    } else if (action.kind == ActionKind::Esc) {
        postedKey = VK_ESCAPE;
    }
    if (!win::BringForwardAndWait(window)) {
        return false;
    }
    if (postedKey != 0) {
        PostKey(window, postedKey);
    } else {
        SynthesiseShortCut(action.keys);
    }
    return true;
}

void RuleEngine::MakeTopmost(HWND window) {
    if (top_.Contains(window) || win::IsTopmost(window)) {
        return;
    }
    if (win::BringForwardAndWait(window) &&
        win::OtherWindow(window).SetTopmost(true, &top_) == win::Change::Failed) {
        top_.Forget(window);
    }
}

bool RuleEngine::Handled(HWND window, std::size_t rule) const {
    return std::find(handled_.begin(), handled_.end(), HandledPair{window, rule}) != handled_.end();
}

bool RuleEngine::Func_FixedPosSize(HWND window, FixedKind& kind) {
    kind = FixedKind::None;
    const win::WindowIdentity identity = win::GetWindowIdentity(window);
    Func_FindItemWindow(identity.programPath, identity.caption, identity.className,
                        StyleOf(window));
    const int governing = GoverningRule(rules_, FWindowListNUM);
    if (governing < 0) {
        return false;
    }
    const RuleModel& rule = rules_[static_cast<std::size_t>(governing)];
    kind = rule.fixed;
    return rule.enabled;
}

bool RuleEngine::PositionFixed(HWND window) {
    FixedKind kind = FixedKind::None;
    return Func_FixedPosSize(window, kind) && FixesPosition(kind);
}

void RuleEngine::Proc_ResetFlag(bool onlyTarget, const win::WindowRecord& target) {
    Func_FindItemWindow(target.program, target.caption, target.className, StyleOf(target.window));
    const std::size_t count = std::min(rules_.size(), kMaxRules);
    for (std::size_t i = 0; i < count; ++i) {
        if (FWindowListNUM[i] && rules_[i].oneWindow) {
            rules_.SetTaken(i, 0);
        }
    }
    const int governing = GoverningRule(rules_, FWindowListNUM);
    if (governing < 0) {
        return;
    }
    std::erase_if(handled_, [&](const HandledPair& pair) {
        return pair.rule == static_cast<std::size_t>(governing) &&
               (!onlyTarget || pair.window == target.window);
    });
}

void RuleEngine::Proc_DeleteWindow() {
    for (std::size_t i = rules_.size(); i-- > 0;) {
        const RuleModel& rule = rules_[i];
        if (!rule.oneWindow || rule.taken == 0 || IsWindow(TakenWindow(rule))) {
            continue;
        }
        // Passes the rule on to the oldest window that met it.
        const auto first = std::find_if(handled_.begin(), handled_.end(),
                                        [i](const HandledPair& pair) { return pair.rule == i; });
        rules_.SetTaken(i, first != handled_.end() ? HandleValue(first->window) : 0);
    }
    // A window that this program hid keeps its pairs; one that hid itself counts as new.
    std::erase_if(handled_, [this](const HandledPair& pair) {
        return (!IsWindow(pair.window) || !IsWindowVisible(pair.window)) &&
               !HookHolds(hooks.isHiddenByProgram, pair.window) &&
               !HookHolds(hooks.isInHideLog, pair.window);
    });
}

bool RuleEngine::Proc_RestoreTarget(const win::WindowRecord& target,
                                    const std::function<void()>& runPass) {
    Func_FindItemWindow(target.program, target.caption, target.className, StyleOf(target.window));
    const int governing = GoverningRule(rules_, FWindowListNUM);
    if (governing < 0) {
        return false;
    }
    Proc_ResetFlag(true, target);
    // The pass lets sent messages in: a rule file loaded meanwhile has replaced the rule, which
    // then keeps the state it was loaded with.
    class SwitchedOnForThePass {
    public:
        SwitchedOnForThePass(RuleEngine& engine, std::size_t index)
            : engine_(engine), index_(index), loads_(engine.loads_),
              enabled_(engine.rules_[index].enabled) {
            engine.rules_.SetEnabled(index, true);
        }
        SwitchedOnForThePass(const SwitchedOnForThePass&) = delete;
        SwitchedOnForThePass& operator=(const SwitchedOnForThePass&) = delete;
        ~SwitchedOnForThePass() {
            if (engine_.loads_ == loads_ && index_ < engine_.rules_.size()) {
                engine_.rules_.SetEnabled(index_, enabled_);
            }
        }

    private:
        RuleEngine& engine_;
        std::size_t index_;
        std::uint64_t loads_;
        bool enabled_;
    } switched(*this, static_cast<std::size_t>(governing));
    runPass();
    return true;
}

void RuleEngine::Proc_AllDeleteWindow() {
    ++loads_;
    std::erase_if(handled_, [this](const HandledPair& pair) {
        return !HookHolds(hooks.isHiddenByProgram, pair.window);
    });
}

} // namespace velmado::rules
