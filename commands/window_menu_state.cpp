#include "commands/window_menu_state.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "common/text.h"
#include "rules/rule_model.h"
#include "rules/window_exclusion.h"

namespace velmado::commands {

namespace {

using ui::MenuItem;
using enum WindowMenuItem;

constexpr wchar_t kUndoCaption[] = L"元に戻す(&D)";

bool IsProgram(const std::wstring& path, const wchar_t* fileName) {
    return common::EqualIgnoringAsciiCase(rules::ProgramFileName(path), fileName);
}

// Shows a separator only between two visible items.
void HideSurplusSeparators(MenuItem& parent) {
    MenuItem* pending = nullptr;
    bool itemBefore = false;
    for (std::size_t i = 0; i < parent.Count(); ++i) {
        MenuItem& child = parent.At(i);
        if (child.IsSeparator()) {
            child.visible = false;
            if (itemBefore) {
                pending = &child;
            }
        } else if (child.visible) {
            if (pending != nullptr) {
                pending->visible = true;
                pending = nullptr;
            }
            itemBefore = true;
        }
    }
}

void ApplyVisibility(const WindowMenuArrays& arrays, const WindowMenuFacts& f) {
    const bool target = f.hasTarget;
    for (const WindowMenuItem id :
         {PPHis, PPName, PPMon, PPWindowSave, PPWindowLoad, PPWindowCheck, PPBottom, PPWindowMenu,
          PPUndo, PPHide, PPTaskTray, PPMinTray, PPTransWin, PPPos, PPSize, PPPosSize}) {
        arrays.item[id].visible = target;
    }
    for (MenuItem* item : arrays.MPPWin) {
        item->visible = target;
    }
    arrays.item[PPMoving].visible = target && !f.maximized;
    arrays.item[PPSizing].visible = target && !f.maximized;
    arrays.item[PPTop].visible = target && f.openedByHook;
    arrays.item[PPShade].visible = target && f.openedByHook && f.shadeOption;
    const bool folder = target && f.programFileExists;
    // The store apps' frame host cannot be started as the app it hosts.
    const bool startable = folder && !IsProgram(f.program, L"APPLICATIONFRAMEHOST.EXE");
    const bool elevatable = startable && common::IsVistaOrLater(f.version) && f.uacEnabled;
    arrays.item[PPFolder].visible = folder;
    arrays.item[PPExecute].visible = startable;
    arrays.item[PPExecuteAdmin].visible = elevatable;
    arrays.item[PPReExecuteAdmin].visible = elevatable;
    arrays.item[PPPriority].visible = target && common::Is2000OrLater(f.version);
    arrays.item[PPWindowList].visible = !target;
}

// What the target's rule fixes while it holds: only while the rules and the rule are switched on.
rules::FixedKind FixedKindInForce(const WindowMenuFacts& f) {
    const bool ruleApplies = f.matchingRule >= 0 && f.rulesEnabled;
    return ruleApplies && f.matchingRuleEnabled ? f.fixedKind : rules::FixedKind::None;
}

void EnableGeometry(const WindowMenuArrays& arrays, rules::FixedKind kind) {
    using enum rules::FixedKind;
    if (kind == PositionAndSize) {
        return;
    }
    if (kind == Size) {
        arrays.item[PPPos].enabled = true;
        for (const std::size_t i : {2, 3, 4, 5, 6, 12, 13, 14, 15}) {
            arrays.MPPWin.at(i)->enabled = true;
        }
        return;
    }
    if (kind == Position) {
        arrays.item[PPSize].enabled = true;
        for (const std::size_t i : {7, 8, 9, 10}) {
            arrays.MPPWin.at(i)->enabled = true;
        }
        return;
    }
    // Not fixed (an unknown kind fixes nothing either).
    for (const WindowMenuItem id : {PPPos, PPSize, PPPosSize}) {
        arrays.item[id].enabled = true;
    }
    for (MenuItem* item : arrays.MPPWin) {
        item->enabled = true;
    }
}

// The history entries: the slots of the target's kind, the others hidden.
void ApplyHistory(const WindowMenuArrays& arrays, const HistoryEntry* history) {
    for (std::size_t slot = 1; slot < arrays.MPPHis.size(); ++slot) {
        MenuItem& item = *arrays.MPPHis[slot];
        const bool filled =
            history != nullptr && slot <= kHistorySlots && history->slots[slot - 1].has_value();
        item.visible = item.enabled = filled;
        item.caption = filled ? HistoryItemCaption(slot, *history->slots[slot - 1]) : L"";
    }
}

void ApplyTargetState(const WindowMenuArrays& arrays, const WindowMenuFacts& f) {
    arrays.item[PPTop].caption = f.topmost ? L"常に手前に表示を解除(&A)" : L"常に手前に表示(&A)";

    if (f.monitorIndex >= 0 && static_cast<std::size_t>(f.monitorIndex) < arrays.MPPMon.size()) {
        MenuItem& monitor = *arrays.MPPMon[static_cast<std::size_t>(f.monitorIndex)];
        // Until the monitor entries are named, the submenu keeps its own caption.
        if (!monitor.caption.empty()) {
            arrays.item[PPMon].caption = L"モニタ " + monitor.caption;
        }
        monitor.SetChecked(true);
    }

    arrays.item[PPName].caption = common::DoubleAmpersands(f.program + L" 【" + f.caption + L"】");

    for (const WindowMenuItem id : {PPWindowSave, PPWindowLoad, PPWindowCheck, PPPos, PPSize,
                                    PPPosSize, PPBottom, PPWindowMenu, PPUndo}) {
        arrays.item[id].enabled = false;
    }
    for (MenuItem* item : arrays.MPPWin) {
        item->enabled = false;
    }
    for (const WindowMenuItem id : {PPBottom, PPWindowMenu, PPFolder}) {
        arrays.item[id].enabled = true;
    }

    MenuItem& undo = arrays.item[PPUndo];
    undo.caption = kUndoCaption;
    if (f.undoCaption) {
        // The entry's caption ends with the command's accelerator, which is not repeated.
        std::wstring_view text = *f.undoCaption;
        const std::size_t open = text.rfind(L'(');
        if (open != std::wstring_view::npos) {
            text = text.substr(0, open);
        }
        undo.caption += L" - " + common::DoubleAmpersands(text);
        undo.enabled = true;
    }

    arrays.item[PPWindowSave].enabled = f.ruleCount < kRegisterRuleLimit;

    MenuItem& check = arrays.item[PPWindowCheck];
    check.SetChecked(false);
    const bool ruleApplies = f.matchingRule >= 0 && f.rulesEnabled;
    if (ruleApplies) {
        check.enabled = true;
        check.SetChecked(f.matchingRuleEnabled);
    }
    // A fixing text of no known kind still keeps the restore command away, but holds nothing here.
    if (ruleApplies && f.fixedKind == rules::FixedKind::None) {
        arrays.item[PPWindowLoad].enabled = true;
    }
    EnableGeometry(arrays, FixedKindInForce(f));

    arrays.item[PPMinTray].SetChecked(f.minimizedToTrayListed);

    arrays.MPPTransWin.at(static_cast<std::size_t>(TransparencyItem(f.opacity)))->SetChecked(true);
    for (std::size_t i = 0; i < arrays.MPPPriority.size(); ++i) {
        const bool current = i < std::size(rules::kPriorityLevels) &&
                             rules::kPriorityLevels[i].priorityClass == f.priorityClass;
        arrays.MPPPriority[i]->SetChecked(current);
    }
    ApplyHistory(arrays, f.history);
}

} // namespace

int TransparencyItem(int opacity) {
    return std::clamp(opacity / 5 - 1, 1, kTransparencyItems);
}

std::wstring MonitorAreaText(int index, const common::Rect& area) {
    return L"#" + std::to_wstring(index + 1) + L" [(" + std::to_wstring(area.left) + L"," +
           std::to_wstring(area.top) + L")-(" + std::to_wstring(area.right) + L"," +
           std::to_wstring(area.bottom) + L")]";
}

void ApplyMonitorCaptions(const WindowMenuArrays& arrays,
                          const std::vector<std::optional<common::Rect>>& areas) {
    for (std::size_t i = 0; i < arrays.MPPMon.size(); ++i) {
        MenuItem& item = *arrays.MPPMon[i];
        item.visible = i < areas.size() && areas[i].has_value();
        if (!item.visible) {
            continue;
        }
        // Monitors 1 to 9 by their numbers, the tenth by "A".
        const std::wstring accelerator = i < 9 ? std::to_wstring(i + 1) : L"A";
        item.caption = MonitorAreaText(static_cast<int>(i), *areas[i]) + L"(&" + accelerator + L")";
    }
    arrays.item[PPMon10].visible = areas.size() > 1;
}

void ApplyWindowMenuFacts(ui::MenuItem& root, const WindowMenuArrays& arrays,
                          const WindowMenuFacts& facts) {
    ApplyVisibility(arrays, facts);
    if (facts.hasTarget && !facts.program.empty() && !facts.caption.empty()) {
        ApplyTargetState(arrays, facts);
    }
    HideSurplusSeparators(root);
    HideSurplusSeparators(arrays.item[PPMon]);
}

bool PositionChangeable(const WindowMenuFacts& facts) {
    return facts.hasTarget && !rules::FixesPosition(FixedKindInForce(facts));
}

} // namespace velmado::commands
