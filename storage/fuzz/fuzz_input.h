#pragma once
// What the fuzz targets share: a failed check ends the run with the input kept, and the fuzzer's
// bytes reach a reader the way a file's bytes reach it.
#include "storage/ini_document.h"
#include "storage/latin1_code_page.h"
#include "storage/line_list.h"
#include "storage/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace velmado::storage::fuzz {

// A list read longer than this has only its limit checked: a damaged count makes a reader read
// up to its limit, and writing and reading that many entries back on every such input would slow
// the fuzzing tenfold, for a path shorter lists take as well.
inline constexpr std::size_t kLongestRoundTrip = 64;

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The file's text as its reader decodes it; the ANSI code page is ISO 8859-1 here.
inline DecodedText DecodeFile(std::string_view bytes, Encoding unmarked) {
    return DecodeText(bytes, Latin1CodePage(), unmarked);
}

inline IniDocument ParseIniFile(std::string_view bytes, Encoding unmarked) {
    const DecodedText decoded = DecodeFile(bytes, unmarked);
    return IniDocument::Parse(decoded.text, decoded.encoding);
}

inline std::vector<std::wstring> ParseListFile(std::string_view bytes, Encoding unmarked) {
    return ParseLines(DecodeFile(bytes, unmarked).text);
}

// The document as its writer leaves it on disk, in its own encoding or in the one the writer
// names, read back as the program reads it next time.
inline IniDocument Reread(const IniDocument& ini, Encoding unmarked,
                          std::optional<Encoding> saved = std::nullopt) {
    const Latin1CodePage ansi;
    const std::string bytes = saved ? EncodeText(ini.Serialize(), *saved, ansi)
                                    : EncodeKeepingEncoding(ini.Serialize(), ini.encoding(), ansi);
    return ParseIniFile(bytes, unmarked);
}

} // namespace velmado::storage::fuzz
