#pragma once
// The rules in use with what lives beside them: the windows they made topmost or translucent,
// the rule files on disk, the engine that applies them, and each rule's enabled flag as the
// editor last saw it. The engine holds the lists, so the set stays where it was made.
#include <vector>

#include "rules/rule.h"
#include "rules/win/rule_engine.h"
#include "rules/win/rule_store.h"
#include "rules/win/window_state_lists.h"
#include "storage/data_files.h"

namespace velmado::rules {

struct RuleSet {
    explicit RuleSet(const storage::DataFiles& files)
        : ListBoxTop(files.topLog), ListBoxTrans(files.transLog), store(files),
          engine(list, ListBoxTop, ListBoxTrans) {}
    RuleSet(const RuleSet&) = delete;
    RuleSet& operator=(const RuleSet&) = delete;

    RuleList list;
    WindowStateList ListBoxTop;   // made topmost by a rule or the window menu
    WindowStateList ListBoxTrans; // made translucent by a rule or the window menu
    RuleStore store;
    RuleEngine engine;
    std::vector<bool> FListCheck;
};

} // namespace velmado::rules
