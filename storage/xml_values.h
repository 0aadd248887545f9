#pragma once
// The text rules of the XML settings files: how string values are escaped inside their elements,
// and how node paths name the elements below the document element.
#include <string>
#include <string_view>
#include <vector>

namespace velmado::storage {

// A string value as its element holds it: "&", ">", "<" and the double quote replaced by their
// entity names, in this order. The file's own escaping then doubles the ampersands, which readers
// of these files expect.
std::wstring EscapeXmlValue(std::wstring_view value);
// The reverse, the entity names found without regard to letter case: "&gt;", "&lt;", "&quot;",
// then "&amp;", each replaced everywhere before the next.
std::wstring UnescapeXmlValue(std::wstring_view text);

struct NodePath {
    std::wstring absolute;           // begins and ends with "/"
    std::vector<std::wstring> names; // the elements from the document element down
};

// A path beginning with "/" is absolute; any other is taken below `current` (an absolute path).
// Empty pieces between slashes are dropped.
NodePath ResolveNodePath(std::wstring_view current, std::wstring_view path);

} // namespace velmado::storage
