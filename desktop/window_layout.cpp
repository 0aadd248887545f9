#include "desktop/window_layout.h"

#include <cwchar>

#include "common/paths.h"
#include "common/text.h"

namespace velmado::desktop {

namespace {

constexpr wchar_t kIndexSection[] = L"Window";

std::wstring StyleText(std::uint32_t style) {
    wchar_t text[9] = {};
    std::swprintf(text, 9, L"%08X", static_cast<unsigned>(style));
    return text;
}

std::uint32_t StyleValue(const std::wstring& text) {
    return static_cast<std::uint32_t>(common::SafeStrToInt(L"$" + text));
}

const wchar_t* TrueFalse(bool value) {
    return value ? L"True" : L"False";
}

} // namespace

void WriteLayout(storage::IniDocument& ini, const std::vector<LayoutEntry>& entries) {
    ini.WriteInteger(kIndexSection, L"Count", static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LayoutEntry& e = entries[i];
        const std::wstring section = kIndexSection + std::to_wstring(i);
        ini.WriteString(section, L"Program", e.program);
        ini.WriteString(section, L"Caption", e.caption);
        ini.WriteString(section, L"Class", e.className);
        ini.WriteString(section, L"Handle", std::to_wstring(e.handle));
        ini.WriteInteger(section, L"x", e.rect.left);
        ini.WriteInteger(section, L"y", e.rect.top);
        ini.WriteInteger(section, L"w", e.rect.width);
        ini.WriteInteger(section, L"h", e.rect.height);
        ini.WriteString(section, L"Max", TrueFalse(e.maximized));
        ini.WriteString(section, L"Style", StyleText(e.style));
        ini.WriteString(section, L"UAC", TrueFalse(e.elevated));
        ini.WriteString(section, L"Option", e.arguments);
    }
}

std::vector<LayoutEntry> ReadLayout(const storage::IniDocument& ini) {
    std::vector<LayoutEntry> entries;
    const int count = ini.ReadInteger(kIndexSection, L"Count", 0);
    for (int i = 0; i < count; ++i) {
        const std::wstring section = kIndexSection + std::to_wstring(i);
        if (!ini.SectionExists(section)) {
            break; // a damaged count names more windows than the file holds
        }
        auto number = [&](const wchar_t* key) {
            return common::SafeStrToInt(ini.ReadString(section, key, L""));
        };
        LayoutEntry e;
        e.program = ini.ReadString(section, L"Program", L"");
        e.caption = ini.ReadString(section, L"Caption", L"");
        e.className = ini.ReadString(section, L"Class", L"");
        e.handle = number(L"Handle");
        e.rect = {number(L"x"), number(L"y"), number(L"w"), number(L"h")};
        e.maximized = ini.ReadString(section, L"Max", L"False") != L"False";
        e.style = StyleValue(ini.ReadString(section, L"Style", L""));
        e.elevated = ini.ReadString(section, L"UAC", L"") == L"True";
        e.arguments = ini.ReadString(section, L"Option", L"");
        entries.push_back(std::move(e));
    }
    return entries;
}

common::Point LayoutCentre(const LayoutEntry& entry) {
    return {entry.rect.left + entry.rect.width / 2, entry.rect.top + entry.rect.height / 2};
}

bool MayStartProgram(const std::wstring& program) {
    const std::wstring_view name =
        std::wstring_view(program).substr(common::FolderPart(program).size());
    return !common::EqualIgnoringAsciiCase(name, L"APPLICATIONFRAMEHOST.EXE");
}

std::wstring StartQuestion(const std::wstring& description, const std::wstring& program,
                           const std::wstring& arguments) {
    std::wstring commandLine =
        program.find(L' ') != std::wstring::npos ? L"\"" + program + L"\"" : program;
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    return description + L"\r\n" + commandLine + L"\r\nを起動しますか？";
}

std::wstring ArgumentsQuestion(const std::wstring& arguments) {
    return L"オプションを付加しますか？\r\n" + arguments;
}

StartMethod ChooseStartMethod(bool entryElevated, bool runningAsAdmin) {
    if (entryElevated) {
        return StartMethod::Elevated;
    }
    return runningAsAdmin ? StartMethod::NonElevated : StartMethod::Shell;
}

int WindowLookups(bool started, bool entryElevated, bool runningAsAdmin) {
    return started && !(entryElevated && !runningAsAdmin) ? 50 : 1;
}

} // namespace velmado::desktop
