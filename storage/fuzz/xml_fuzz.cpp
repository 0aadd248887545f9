// Feeds arbitrary text through what this program reads of its XML settings files besides the
// document itself: the escaped string values and the node paths.
#include "storage/fuzz/fuzz_input.h"
#include "storage/xml_values.h"

namespace {

using namespace velmado::storage;
using fuzz::Require;

void CheckNodePath(std::wstring_view text) {
    const std::size_t split = text.find(L'|');
    const std::wstring current = L"/" + std::wstring(text.substr(0, split)); // always absolute
    const std::wstring_view path = split == std::wstring_view::npos ? L"" : text.substr(split + 1);
    const NodePath resolved = ResolveNodePath(current, path);
    Require(resolved.absolute.starts_with(L'/') && resolved.absolute.ends_with(L'/'));
    // The names are the pieces of the absolute path; resolving that path again gives the same.
    std::wstring joined = L"/";
    for (const std::wstring& name : resolved.names) {
        Require(!name.empty() && name.find(L'/') == std::wstring::npos);
        joined += name + L"/";
    }
    const NodePath again = ResolveNodePath(L"/", resolved.absolute);
    Require(again.names == resolved.names);
    Require(ResolveNodePath(L"/", joined).names == resolved.names);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The document object hands over UTF-16 text; a file of the other encodings reads the same.
    const std::wstring text = fuzz::DecodeFile(fuzz::Bytes(data, size), Encoding::Utf8).text;
    // Any string comes back; any text reads as something no longer than itself.
    Require(UnescapeXmlValue(EscapeXmlValue(text)) == text);
    Require(UnescapeXmlValue(text).size() <= text.size());
    CheckNodePath(text);
    return 0;
}
