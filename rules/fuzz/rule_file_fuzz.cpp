// Feeds arbitrary bytes through the rule file's reader: the rules and the dialog rectangle it
// holds come back the same from the file this program writes, and each rule read without a fault
// reads the same again from the texts written for its model.
#include "rules/rule_file.h"
#include "rules/rule_parser.h"
#include "storage/fuzz/fuzz_input.h"

namespace {

using namespace velmado;
using storage::fuzz::Require;

constexpr int kMostRules = 8;

void CheckRuleTexts(const rules::RuleList& list) {
    for (const rules::Rule& rule : list) {
        const rules::ParsedRule parsed = rules::ParseRule(rule);
        if (parsed.unread.empty()) {
            Require(rules::ParseRule(rules::RuleTexts(parsed.model)).model == parsed.model);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    storage::IniDocument ini =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi);
    // A damaged count reads up to a thousand rules, most of them empty, and each rule is seventeen
    // keys written and read back: the fuzzer, rewarded by the longer loops, soon offers little
    // else, at a hundred inputs a second. A few rules take every path; longer lists and the limit
    // are the unit tests' matter.
    if (ini.ReadInteger(L"List", L"Count", -1) >= kMostRules) {
        return 0;
    }
    const rules::ReadRulesResult read = rules::ReadRuleList(ini);
    const common::XYWH dialog = rules::ReadDialogRect(ini);
    CheckRuleTexts(read.rules);

    // Saved into the file it came from, whose other sections and keys stay.
    rules::WriteRuleList(read.rules, ini);
    rules::WriteDialogRect(dialog, ini);
    const storage::IniDocument reread =
        storage::fuzz::Reread(ini, storage::Encoding::Ansi, storage::Encoding::Utf16LE);
    Require(rules::ReadRuleList(reread).rules == read.rules);
    Require(rules::ReadDialogRect(reread) == dialog);
    return 0;
}
