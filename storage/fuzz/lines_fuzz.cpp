// Feeds arbitrary bytes through the line-list reader (program lists, recent files, the finder's
// history): every list read is written and read back as the same items, in each encoding the
// lists are saved in.
#include "storage/fuzz/fuzz_input.h"

namespace {

using namespace velmado::storage;
using fuzz::Require;

void CheckList(std::string_view bytes, Encoding unmarked) {
    const std::vector<std::wstring> lines = fuzz::ParseListFile(bytes, unmarked);
    const std::wstring joined = JoinLines(lines);
    Require(ParseLines(joined) == lines);

    // A line that holds no line break stays one line, whatever else it holds.
    for (const std::wstring& line : lines) {
        std::wstring out;
        AppendAsOneLine(out, line);
        Require(ParseLines(out).size() <= 1);
    }

    const Latin1CodePage ansi;
    for (const Encoding saved : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        Require(fuzz::ParseListFile(EncodeText(joined, saved, ansi), unmarked) == lines);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const Encoding unmarked : {Encoding::Ansi, Encoding::Utf16LE}) {
        CheckList(fuzz::Bytes(data, size), unmarked);
    }
    return 0;
}
