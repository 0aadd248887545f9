#include "storage/win/text_files.h"

#include "storage/line_list.h"
#include "storage/win/ansi_code_page.h"

namespace velmado::storage {

namespace {

DecodedText ReadText(const std::wstring& path, Encoding unmarked) {
    const FileBytes read = ReadFileBytes(path);
    if (!read.status) {
        return {{}, unmarked};
    }
    return DecodeText(read.bytes, SystemAnsiCodePage(), unmarked);
}

// The file read for update with the change made; a failed read comes back unchanged.
IniForUpdate ReadForChange(const std::wstring& path, const IniChange& change) {
    IniForUpdate file = LoadIniForUpdate(path, Encoding::Ansi);
    if (!file.status) {
        file.status.error += L"; the file was left unchanged";
        return file;
    }
    change(file.ini);
    return file;
}

} // namespace

IniDocument LoadIniFile(const std::wstring& path, Encoding unmarked) {
    const DecodedText decoded = ReadText(path, unmarked);
    return IniDocument::Parse(decoded.text, decoded.encoding);
}

IniForUpdate LoadIniForUpdate(const std::wstring& path, Encoding unmarked) {
    const FileBytes read = ReadFileBytes(path);
    if (!read.status && read.status.result != FileResult::Missing) {
        return {read.status, {}};
    }
    const DecodedText decoded = DecodeText(read.bytes, SystemAnsiCodePage(), unmarked);
    return {{}, IniDocument::Parse(decoded.text, decoded.encoding)};
}

FileStatus SaveIniFile(const IniDocument& ini, const std::wstring& path, Encoding encoding) {
    return WriteFileAtomic(path, EncodeText(ini.Serialize(), encoding, SystemAnsiCodePage()));
}

FileStatus SaveIniFile(const IniDocument& ini, const std::wstring& path) {
    return WriteFileAtomic(
        path, EncodeKeepingEncoding(ini.Serialize(), ini.encoding(), SystemAnsiCodePage()));
}

FileStatus UpdateIniFile(const std::wstring& path, Encoding encoding, const IniChange& change) {
    const IniForUpdate file = ReadForChange(path, change);
    return file.status ? SaveIniFile(file.ini, path, encoding) : file.status;
}

FileStatus UpdateIniFile(const std::wstring& path, const IniChange& change) {
    const IniForUpdate file = ReadForChange(path, change);
    return file.status ? SaveIniFile(file.ini, path) : file.status;
}

std::vector<std::wstring> LoadListFromFile(const std::wstring& path, Encoding unmarked) {
    return ParseLines(ReadText(path, unmarked).text);
}

FileStatus SaveListToFile(std::span<const std::wstring> lines, const std::wstring& path,
                          Encoding encoding) {
    return WriteFileAtomic(path, EncodeText(JoinLines(lines), encoding, SystemAnsiCodePage()));
}

} // namespace velmado::storage
