#pragma once
// Turning a window shown on the registration page into a rule, and the texts the page shows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry.h"
#include "rules/rule.h"
#include "rules/rule_matcher.h"
#include "rules/rule_model.h"
#include "rules/rule_set.h"
#include "ui/shortcut_text.h"

namespace velmado::rules {

// Which of caption and class the rule keeps (radio group RDCapCls).
enum class CapClsChoice { CaptionAndClass = 0, Caption = 1, Class = 2 };

// The actions in the item order of the radio group RGSize.
inline constexpr ActionKind kSizeChoices[] = {
    ActionKind::Normal,     ActionKind::Maximize, ActionKind::Minimize, ActionKind::Hide,
    ActionKind::FullScreen, ActionKind::Close,    ActionKind::Enter,    ActionKind::Esc,
    ActionKind::Keys,       ActionKind::Priority, ActionKind::Opacity,
};
// The action of RGSize item `index`; normal for an index outside the group.
ActionKind SizeChoiceAction(int index);
// The RGSize item of an action; 0 (normal) for an action that is not offered.
int SizeChoiceIndex(ActionKind action);

// Which of position and size a normal rule keeps, and what a fixed rule fixes (RDPosSize).
enum class PosSizeChoice { PositionAndSize = 0, Position = 1, Size = 2 };

// What the registration page holds when the window is registered.
struct Registration {
    std::wstring program; // the path with doubled ampersands already undone (UnescapeAmpersands)
    std::wstring caption;
    std::wstring className;
    std::uint32_t style = 0;  // the window's style as shown
    bool partial = false;     // CHKParts: a part of the caption rather than the whole
    bool rightBottom = false; // CHKRightBottom: anchor at the right and bottom edges
    bool useStyle = false;    // CHKStyle
    bool useMessage = false;  // CHKMessage
    std::wstring messageMemo; // the memo's text, lines separated by CR LF
    CapClsChoice capCls = CapClsChoice::CaptionAndClass;
    ActionKind action = ActionKind::Normal; // RGSize
    PosSizeChoice posSize = PosSizeChoice::PositionAndSize;
    bool fixed = false;       // CHKFix
    bool hideTaskbar = false; // CHKNonTaskBar
    bool onlyOne = false;     // CHKOnly
    bool topmost = false;     // ChkTop
    common::XYWH rect;        // the window's left, top, width, height
    // The window's normal (restored) placement while it is maximised; absent otherwise.
    std::optional<common::XYWH> restored;
    ui::ShortCut keys = 0;                 // keys: the combination chosen in the sub dialog
    std::optional<PriorityLevel> priority; // priority: the level chosen
    int opacityPercent = 100;              // opacity: 10 to 100 (clamped)
};

// The rule's action. A key choice without a key or a priority choice without a level restores
// the window, as the page does when the sub dialog ends without a choice.
RuleAction RegisteredAction(const Registration& registration);

// The new rule: enabled, the program's path, caption, match and class by the CapCls choice, the
// action and its place, the options, the message and the style when chosen, and no taken window.
// Maximise stores the restored width and height of a maximised window; the anchor stores the
// right and bottom edges. The PosSize choice selects the place of a normal rule only; the rule
// fixes that choice's kind whenever `fixed` is set.
Rule BuildRule(const Registration& registration);

// Which category an action belongs to for re-registration: the window states (normal, maximise,
// minimise, hide, full screen, close) share one; Enter, Esc, keys, priority and opacity have one
// each. An action that names nothing belongs to none.
enum class ActionCategory { None, WindowState, Enter, Esc, Key, Priority, Opacity };
ActionCategory CategoryOf(ActionKind action);

// The rule to replace when a window is registered again: the lowest flagged rule whose action
// is in the same category as `newAction`; nothing when there is none or `newAction` is in no
// category. `flags` are the matcher's flags for the window (Func_FindItemWindow).
std::optional<std::size_t> RuleToReRegister(const RuleSet& rules, const MatchFlags& flags,
                                            ActionKind newAction);
// The same, running the matcher with the page's program, caption, class and style (the style
// whether or not it is chosen) and taking the action from RegisteredAction.
std::optional<std::size_t> RuleToReRegister(const RuleSet& rules, const Registration& registration);

// Whether "登録(&G)" may register the window: the list has room, the window is not of class
// "TApplication" and has a positive width and height.
bool CanRegister(std::size_t ruleCount, const std::wstring& className, const common::XYWH& rect);

// TXTPosSize: "左：" + left + " 上：" + top + " 横：" + width + " 縦：" + height; with the anchor
// "右：" + (left + width) + " 下：" + (top + height) + " 横：" + width + " 縦：" + height.
std::wstring PositionText(const common::XYWH& rect, bool rightBottom);

// The sub dialog's opacity: tens item index (0 = "10" … 9 = "100") and units item index
// (0 … 9; negative = none chosen, read as 0) give 10 × tens + units + 10, kept within 10 … 100.
// An index outside its list is taken as its nearest end.
int OpacityPercent(int tensIndex, int unitsIndex);

} // namespace velmado::rules
