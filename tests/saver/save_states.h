#pragma once
// The two states the save loop writes by turns, through the program's own writers of Config.ini,
// Window.ibk and Hide.log. The second is the larger one: a rule file of a hundred rules takes
// long enough to write for a kill to land inside it.
#include <windows.h>

#include <string>

#include "config/main_config.h"
#include "config/win/main_config_file.h"
#include "rules/rule.h"
#include "rules/rule_set.h"
#include "rules/win/rule_store.h"
#include "rules/win/window_state_lists.h"
#include "storage/data_files.h"

namespace velmado::test {

inline void SaveState(const std::wstring& folder, bool second) {
    const storage::DataFiles files = storage::DataFiles::In(folder);
    config::MainConfig config;
    config.PPWindowEnable = second;
    config::SaveMainConfig(files.configIni, config, 0, second ? L"C:\\B.ibk" : L"C:\\A.ibk");

    rules::RuleList list;
    for (int i = 0; i < (second ? 100 : 3); ++i) {
        rules::Rule rule;
        rule[rules::Rule::Program] = L"C:\\Programs\\規則" + std::to_wstring(i) + L".exe";
        list.push_back(rule);
    }
    rules::RuleSet ruleSet(std::move(list));
    rules::RuleStore(files).Save(files.windowIbk, ruleSet);

    // The log holds numbers only; these need not be windows of the saving process.
    rules::WindowStateList hidden(files.hideLog);
    hidden.Add(reinterpret_cast<HWND>(0x10010));
    if (second) {
        hidden.Add(reinterpret_cast<HWND>(0x20204));
    }
    hidden.Save();
}

} // namespace velmado::test
