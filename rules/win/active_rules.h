#pragma once
// The rules in use with what lives beside them: the windows they made topmost or translucent,
// the rule files on disk, the engine that applies them, and each rule's enabled flag as the
// editor last saw it. The engine holds the lists, so the whole stays where it was made.
#include <string>
#include <utility>
#include <vector>

#include "rules/rule_set.h"
#include "rules/win/rule_engine.h"
#include "rules/win/rule_store.h"
#include "rules/win/window_state_lists.h"
#include "storage/data_files.h"

namespace velmado::rules {

struct ActiveRules {
    // `topLog`, `transLog`: the logs of the windows changed; empty for a run that keeps none.
    ActiveRules(const win::Screen& screen, const storage::DataFiles& files, std::wstring topLog,
                std::wstring transLog)
        : ListBoxTop(std::move(topLog)), ListBoxTrans(std::move(transLog)), store(files),
          engine(screen, list, ListBoxTop, ListBoxTrans) {}
    ActiveRules(const ActiveRules&) = delete;
    ActiveRules& operator=(const ActiveRules&) = delete;

    RuleSet list;
    WindowStateList ListBoxTop;   // made topmost by a rule or the window menu
    WindowStateList ListBoxTrans; // made translucent by a rule or the window menu
    RuleStore store;
    RuleEngine engine;
    std::vector<bool> FListCheck;
};

} // namespace velmado::rules
