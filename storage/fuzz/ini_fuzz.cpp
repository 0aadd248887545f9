// Feeds arbitrary bytes through the settings readers: decode, parse, write and read again.
// The INI and line-list readers, the desktop icon sets, window layouts and rules read from them,
// and the value texts of the XML settings files.
// Whatever a damaged file reads as must survive our own writing unchanged.
#include "commands/position_history.h"
#include "desktop/desktop_icons.h"
#include "desktop/window_layout.h"
#include "rules/rule_file.h"
#include "rules/rule_parser.h"
#include "storage/ini_document.h"
#include "storage/latin1_code_page.h"
#include "storage/line_list.h"
#include "storage/text_codec.h"
#include "storage/xml_values.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace velmado::storage;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckSameLookUps(const IniDocument& first, const IniDocument& second) {
    Require(first.Sections() == second.Sections());
    for (const std::wstring& section : first.Sections()) {
        Require(first.Keys(section) == second.Keys(section));
        for (const std::wstring& key : first.Keys(section)) {
            Require(first.ReadString(section, key, L"?") == second.ReadString(section, key, L"?"));
            Require(first.ReadInteger(section, key, -1) == second.ReadInteger(section, key, -1));
        }
    }
}

// A history entry read from any column texts is written and read back as the same entry.
void CheckHistoryColumns(const std::vector<std::wstring>& lines) {
    namespace commands = velmado::commands;
    std::array<std::wstring, commands::kHistoryColumns> columns;
    for (std::size_t i = 0; i < columns.size() && i < lines.size(); ++i) {
        columns[i] = lines[i];
    }
    const commands::HistoryEntry entry = commands::HistoryEntryFromColumns(L"k", columns);
    Require(commands::HistoryEntryFromColumns(L"k", commands::HistoryColumns(entry)).slots ==
            entry.slots);
}

// Icon sets and window layouts read from any file are written and read back unchanged.
void CheckDesktopFiles(const IniDocument& ini) {
    namespace desktop = velmado::desktop;
    IniDocument written;
    for (const std::wstring& section : ini.Sections()) {
        const std::vector<desktop::DesktopIcon> icons = desktop::ReadIconSet(ini, section);
        desktop::WriteIconSet(written, section, icons);
        Require(desktop::ReadIconSet(written, section) == icons);
    }
    const std::vector<desktop::LayoutEntry> layout = desktop::ReadLayout(ini);
    IniDocument layoutFile;
    desktop::WriteLayout(layoutFile, layout);
    Require(desktop::ReadLayout(IniDocument::Parse(layoutFile.Serialize())) == layout);
}

// Rules read from any file come into their model; one read without a fault reads the same again
// from the texts written for its model.
void CheckRules(const IniDocument& ini) {
    namespace rules = velmado::rules;
    for (const rules::Rule& rule : rules::ReadRuleList(ini).rules) {
        const rules::ParsedRule parsed = rules::ParseRule(rule);
        if (parsed.unread.empty()) {
            Require(rules::ParseRule(rules::RuleTexts(parsed.model)).model == parsed.model);
        }
    }
}

void CheckText(std::string_view bytes, Encoding unmarked) {
    const Latin1CodePage ansi;
    const DecodedText decoded = DecodeText(bytes, ansi, unmarked);

    // Decoded text is well-formed: it round-trips through every encoding we write.
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        Require(DecodeText(EncodeText(decoded.text, encoding, ansi), ansi).text == decoded.text);
    }
    const std::string kept = EncodeKeepingEncoding(decoded.text, decoded.encoding, ansi);
    Require(DecodeText(kept, ansi, decoded.encoding).text == decoded.text);

    const IniDocument ini = IniDocument::Parse(decoded.text, decoded.encoding);
    const std::wstring written = ini.Serialize();
    const IniDocument reread = IniDocument::Parse(written, decoded.encoding);
    CheckSameLookUps(ini, reread);
    CheckDesktopFiles(ini);
    CheckRules(ini);
    Require(reread.Serialize() == written);

    const std::vector<std::wstring> lines = ParseLines(decoded.text);
    Require(ParseLines(JoinLines(lines)) == lines);

    // The values of the XML settings files: any string comes back; any text reads as something.
    Require(UnescapeXmlValue(EscapeXmlValue(decoded.text)) == decoded.text);
    UnescapeXmlValue(decoded.text);
    CheckHistoryColumns(lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const Encoding unmarked :
         {Encoding::Ansi, Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        CheckText(bytes, unmarked);
    }
    return 0;
}
