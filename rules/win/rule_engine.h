#pragma once
// The rule engine: applies the matching rules of the rule list to a window and remembers which
// rule has dealt with which window, so that a rule acts once per window unless it fixes the
// window's position or size.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "common/win/screen.h"
#include "common/win/window_identity.h"
#include "rules/rule_matcher.h"
#include "rules/rule_model.h"
#include "rules/rule_set.h"
#include "rules/win/window_state_lists.h"

namespace velmado::rules {

// What the engine needs from the main form and the other forms; an empty hook counts as
// false / nothing to do unless noted.
struct RuleEngineHooks {
    // False for the one-shot run ("/Q"): no hiding, full screen, taskbar, topmost or flash.
    bool resident = true;
    // The window is in one of the hidden-window lists of this program.
    std::function<bool(HWND)> isHiddenByProgram;
    // The window is in the hide log.
    std::function<bool(HWND)> isInHideLog;
    // Hides the window into the hidden-window list (rectangle, class, caption).
    std::function<void(HWND, const common::XYWH&, const std::wstring& className,
                       const std::wstring& caption)>
        hideWindow;
    // The taskbar is hidden by this program (the main form's FTaskBar).
    std::function<bool()> taskbarHidden;
    // Sets FTaskBar and hides the taskbar.
    std::function<void()> hideTaskbar;
    // Flashes the tray icon with the rule icon and plays the rule sound.
    std::function<void()> actionFlash;
    // The work-area switch of a monitor index (-1: a monitor outside the model); empty = on.
    std::function<bool(int monitorIndex)> workAreaEnabled;
    // Keys and closing may act on the window: an elevated instance holds them back from elevated
    // windows when the rules come from a file it did not write. Empty = they may.
    std::function<bool(HWND)> mayCommand;
};

// A rule has dealt with a window.
struct HandledPair {
    HWND window = nullptr;
    std::size_t rule = 0;
    bool operator==(const HandledPair&) const = default;
};

// A dialog's message: the text of its last child when that is a static text, else empty.
std::wstring DialogMessageText(HWND dialog);

class RuleEngine {
public:
    RuleEngine(const win::Screen& screen, RuleSet& rules, WindowStateList& topmostList,
               WindowStateList& translucentList)
        : screen_(screen), rules_(rules), top_(topmostList), trans_(translucentList) {}
    RuleEngine(const RuleEngine&) = delete;
    RuleEngine& operator=(const RuleEngine&) = delete;

    RuleEngineHooks hooks;

    // Every matching rule, written by each match.
    MatchFlags FWindowListNUM{};

    // The matcher over the engine's rule list; `style` is nothing when it is not known.
    int Func_FindItemWindow(const std::wstring& program, const std::wstring& caption,
                            const std::wstring& className, std::optional<std::uint32_t> style);
    // What the next pass decides for each rule (at most kMaxRules) and the window, in list order.
    std::vector<MatchReason> Reasons(const win::WindowRecord& window) const;
    // Applies every matching rule that has not dealt with the window yet, in list order. A
    // disabled window (behind a modal dialog) waits for a later pass.
    void Proc_MoveWindow(HWND window, const std::wstring& program, const std::wstring& caption,
                         const std::wstring& className, const common::XYWH& rect);
    // Applies one rule to one window, whose rectangle and minimised state are given as they are
    // now, when the pass lets it act; returns what the pass decided.
    MatchReason Proc_ApplyRule(std::size_t index, HWND window, const std::wstring& program,
                               const std::wstring& caption, const std::wstring& className,
                               const common::XYWH& rect, bool minimised);
    // The fixing kind of the window's governing rule (FixedKind::None without one); the result is
    // that rule's enabled flag, false without one.
    bool Func_FixedPosSize(HWND window, FixedKind& kind);
    // An enabled governing rule fixes the window's position (a fixed size alone does not count).
    bool PositionFixed(HWND window);
    // Frees the target's one-window rules and forgets what its governing rule did: for the target
    // only, or for every window.
    void Proc_ResetFlag(bool onlyTarget, const win::WindowRecord& target);
    // Puts the target back where its governing rule wants it, even while that rule is switched
    // off: the rule acts afresh on the target in the pass that runPass runs. False without a
    // governing rule.
    bool Proc_RestoreTarget(const win::WindowRecord& target, const std::function<void()>& runPass);
    // Drops the pairs of vanished windows and passes a one-window rule on when its window closed.
    void Proc_DeleteWindow();
    // Forgets every pair except those of windows this program keeps hidden; called whenever a
    // rule list is loaded.
    void Proc_AllDeleteWindow();

    const std::vector<HandledPair>& ListViewHandle() const { return handled_; }

private:
    bool Handled(HWND window, std::size_t rule) const;
    void AddPair(HWND window, std::size_t rule) { handled_.push_back({window, rule}); }
    PassFacts Facts(HWND window, std::size_t rule) const;
    // Position and size; true when the rule acted.
    bool ApplyGeometry(std::size_t index, const RuleModel& rule, HWND window,
                       const common::XYWH& rect);
    bool SendKeys(HWND window, const RuleAction& action);
    bool MayCommand(HWND window) const { return !hooks.mayCommand || hooks.mayCommand(window); }
    void MakeTopmost(HWND window);
    bool HookHolds(const std::function<bool(HWND)>& hook, HWND window) const {
        return hook && hook(window);
    }

    const win::Screen& screen_;
    RuleSet& rules_;
    WindowStateList& top_;
    WindowStateList& trans_;
    std::vector<HandledPair> handled_;
    // Counts the loads of a rule list (each forgets the handled windows), so that a rule applied
    // while messages came in does not write into a list that has replaced its own.
    std::uint64_t loads_ = 0;
};

} // namespace velmado::rules
