#include "storage/xml_values.h"

#include "common/text.h"

namespace velmado::storage {

namespace {

// Every occurrence of `from` (ASCII letters in any case) replaced by `to`, left to right.
std::wstring ReplaceIgnoringCase(std::wstring_view text, std::wstring_view from,
                                 std::wstring_view to) {
    std::wstring result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.size() - i >= from.size() &&
            common::EqualIgnoringAsciiCase(text.substr(i, from.size()), from)) {
            result += to;
            i += from.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

} // namespace

std::wstring EscapeXmlValue(std::wstring_view value) {
    std::wstring result;
    result.reserve(value.size());
    for (const wchar_t c : value) {
        switch (c) {
        case L'&':
            result += L"&amp;";
            break;
        case L'>':
            result += L"&gt;";
            break;
        case L'<':
            result += L"&lt;";
            break;
        case L'"':
            result += L"&quot;";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

std::wstring UnescapeXmlValue(std::wstring_view text) {
    std::wstring result = ReplaceIgnoringCase(text, L"&gt;", L">");
    result = ReplaceIgnoringCase(result, L"&lt;", L"<");
    result = ReplaceIgnoringCase(result, L"&quot;", L"\"");
    return ReplaceIgnoringCase(result, L"&amp;", L"&");
}

NodePath ResolveNodePath(std::wstring_view current, std::wstring_view path) {
    NodePath resolved;
    if (!path.empty() && path.front() == L'/') {
        resolved.absolute = common::WithTrailingSlash(path);
    } else {
        resolved.absolute =
            common::WithTrailingSlash(common::WithTrailingSlash(current) + std::wstring(path));
    }
    std::size_t start = 0;
    const std::wstring& absolute = resolved.absolute;
    while (start < absolute.size()) {
        std::size_t end = absolute.find(L'/', start);
        if (end == std::wstring::npos) {
            end = absolute.size();
        }
        if (end > start) {
            resolved.names.push_back(absolute.substr(start, end - start));
        }
        start = end + 1;
    }
    return resolved;
}

} // namespace velmado::storage
