// Feeds arbitrary bytes through the text decoding and the INI reader: decode, parse, write and
// read again. Whatever a damaged file reads as must survive our own writing unchanged.
#include "storage/fuzz/fuzz_input.h"

#include <iterator>

namespace {

using namespace velmado::storage;
using fuzz::Require;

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

void CheckText(std::string_view bytes, Encoding unmarked) {
    const Latin1CodePage ansi;
    const DecodedText decoded = fuzz::DecodeFile(bytes, unmarked);

    // Decoded text is well-formed: it round-trips through every encoding we write.
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        Require(DecodeText(EncodeText(decoded.text, encoding, ansi), ansi).text == decoded.text);
    }
    const std::string kept = EncodeKeepingEncoding(decoded.text, decoded.encoding, ansi);
    Require(DecodeText(kept, ansi, decoded.encoding).text == decoded.text);

    const IniDocument ini = IniDocument::Parse(decoded.text, decoded.encoding);
    const std::wstring written = ini.Serialize();
    const IniDocument reread = fuzz::Reread(ini, decoded.encoding);
    CheckSameLookUps(ini, reread);
    Require(reread.Serialize() == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Unmarked text is taken in each encoding in turn, by the input's length: the fuzzer's
    // mutations change it all the time, and one decoding per input keeps the run four times faster.
    constexpr Encoding kUnmarked[] = {Encoding::Ansi, Encoding::Utf8, Encoding::Utf16LE,
                                      Encoding::Utf16BE};
    CheckText(fuzz::Bytes(data, size), kUnmarked[size % std::size(kUnmarked)]);
    return 0;
}
