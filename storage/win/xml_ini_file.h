#pragma once
// An INI-like store in an XML file, read and written through the system's XML document object.
// Instead of sections it has nested elements ("nodes") below the document element "root"; the
// values of the node that is open are its child elements, named by their keys, with their kind
// in the attribute "Type" (9 integer, 10 string).
//
//   XmlIniFile history(path);
//   history.OpenNode(L"/Window", true);
//   history.WriteInteger(L"Count", 3);
//   history.UpdateFile();
#include <msxml2.h>

#include <string>
#include <string_view>

#include "common/win/com_ptr.h"
#include "storage/win/file_io.h"

namespace velmado::storage {

class XmlIniFile {
public:
    // Loads the file. A missing file gets a new empty document, written at once. A file that
    // cannot be read as such a document (damaged, or of another kind) gives an empty document
    // and an error text; it is left as it is until something is written and saved.
    explicit XmlIniFile(std::wstring path);
    XmlIniFile(const XmlIniFile&) = delete;
    XmlIniFile& operator=(const XmlIniFile&) = delete;
    ~XmlIniFile();

    // Why the file could not be read or written; empty when all went well.
    const std::wstring& Error() const { return error_; }

    // Opens the node of the path (absolute from "/", else below the current node); with `create`
    // the missing elements on the way are appended. False, and the current node kept, when the
    // path does not lead to an element.
    bool OpenNode(std::wstring_view path, bool create);
    // The absolute path of the current node, beginning and ending with "/".
    const std::wstring& CurrentPath() const { return currentPath_; }

    // The value of the key in the current node; `fallback` when it is absent or, for an integer,
    // not a decimal number.
    int ReadInteger(std::wstring_view key, int fallback) const;
    std::wstring ReadString(std::wstring_view key, std::wstring_view fallback) const;
    void WriteInteger(std::wstring_view key, int value);
    void WriteString(std::wstring_view key, std::wstring_view value);

    // Something was changed since the document was loaded or saved.
    bool Modified() const { return modified_; }
    // Saves the whole document, only when it was changed (through a temporary file that then
    // replaces the old one).
    FileStatus UpdateFile();

private:
    void NewDocument();
    bool Load(const std::string& bytes);
    FileStatus Save();
    win::ComPtr<IXMLDOMElement> Child(IXMLDOMNode* parent, std::wstring_view name) const;
    win::ComPtr<IXMLDOMElement> AppendChild(IXMLDOMNode* parent, std::wstring_view name,
                                            std::size_t depth);
    void WriteValue(std::wstring_view key, const std::wstring& text, int type);

    win::ComScope com_;
    std::wstring path_;
    std::wstring error_;
    win::ComPtr<IXMLDOMDocument> document_;
    win::ComPtr<IXMLDOMElement> current_;
    std::wstring currentPath_ = L"/";
    std::size_t currentDepth_ = 0; // the document element is depth 0
    bool modified_ = false;
};

} // namespace velmado::storage
