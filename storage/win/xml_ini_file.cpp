#include "storage/win/xml_ini_file.h"

#include <objbase.h>

#include <algorithm>
#include <cwctype>

#include "common/text.h"
#include "storage/xml_values.h"

namespace velmado::storage {

namespace {

// The XML document objects of MSXML 6.0 and, where that is missing, 3.0.
constexpr CLSID kDocument60 = {
    0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
constexpr CLSID kDocument30 = {
    0xf5078f32, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};

constexpr wchar_t kRootName[] = L"root";
constexpr int kIntegerType = 9;
constexpr int kStringType = 10;

win::UniqueBstr Bstr(std::wstring_view text) {
    return win::UniqueBstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

std::wstring Text(const win::UniqueBstr& text) {
    return text ? std::wstring(text.get(), SysStringLen(text.get())) : std::wstring();
}

std::wstring NodeName(IXMLDOMNode* node) {
    BSTR name = nullptr;
    node->get_nodeName(&name);
    return Text(win::UniqueBstr(name));
}

std::wstring NodeText(IXMLDOMNode* node) {
    BSTR text = nullptr;
    node->get_text(&text);
    return Text(win::UniqueBstr(text));
}

DOMNodeType NodeType(IXMLDOMNode* node) {
    DOMNodeType type = NODE_INVALID;
    node->get_nodeType(&type);
    return type;
}

// Line break and one tab per level, as the indentation between elements.
std::wstring Indent(std::size_t depth) {
    return L"\r\n" + std::wstring(depth, L'\t');
}

bool IsIndentation(IXMLDOMNode* node) {
    if (NodeType(node) != NODE_TEXT) {
        return false;
    }
    const std::wstring text = NodeText(node);
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c); });
}

template <typename Interface> win::ComPtr<Interface> Query(IUnknown* object, REFIID id) {
    void* result = nullptr;
    if (object == nullptr || FAILED(object->QueryInterface(id, &result))) {
        return {};
    }
    return win::ComPtr<Interface>(static_cast<Interface*>(result));
}

win::ComPtr<IStream> MemoryStream() {
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) {
        return {};
    }
    return win::ComPtr<IStream>(stream);
}

// Appends the node as the parent's last child.
bool Append(IXMLDOMNode* parent, IXMLDOMNode* child) {
    IXMLDOMNode* added = nullptr;
    const HRESULT result = parent->appendChild(child, &added);
    const win::ComPtr<IXMLDOMNode> owned(added);
    return SUCCEEDED(result);
}

VARIANT StreamVariant(IStream* stream) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_UNKNOWN;
    variant.punkVal = stream; // borrowed: not cleared
    return variant;
}

std::wstring Describe(const std::wstring& path, const std::wstring& what) {
    return path + L": " + what;
}

} // namespace

XmlIniFile::XmlIniFile(std::wstring path) : path_(std::move(path)) {
    const FileBytes read = ReadFileBytes(path_);
    if (read.status.result == FileResult::Missing) {
        NewDocument();
        if (const FileStatus saved = Save(); !saved) {
            error_ = saved.error;
        }
        return;
    }
    if (!read.status) {
        error_ = read.status.error;
        NewDocument();
        return;
    }
    if (!Load(read.bytes)) {
        NewDocument();
    }
}

XmlIniFile::~XmlIniFile() = default;

void XmlIniFile::NewDocument() {
    current_.reset();
    currentPath_ = L"/";
    currentDepth_ = 0;
    document_.reset();
    IXMLDOMDocument* document = nullptr;
    for (const CLSID& id : {kDocument60, kDocument30}) {
        if (SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                       reinterpret_cast<void**>(&document)))) {
            break;
        }
    }
    if (document == nullptr) {
        error_ = Describe(path_, L"XML の処理機能を利用できません");
        return;
    }
    document_.reset(document);
    document_.get()->put_async(VARIANT_FALSE);
    document_.get()->put_resolveExternals(VARIANT_FALSE);
    document_.get()->put_validateOnParse(VARIANT_FALSE);
    // Indentation between the elements is kept as it was read.
    document_.get()->put_preserveWhiteSpace(VARIANT_TRUE);

    IXMLDOMProcessingInstruction* declaration = nullptr;
    if (SUCCEEDED(document_.get()->createProcessingInstruction(
            Bstr(L"xml").get(), Bstr(L"version=\"1.0\" encoding=\"utf-8\"").get(), &declaration))) {
        const win::ComPtr<IXMLDOMProcessingInstruction> owned(declaration);
        Append(document_.get(), declaration);
    }
    IXMLDOMElement* created = nullptr;
    if (SUCCEEDED(document_.get()->createElement(Bstr(kRootName).get(), &created))) {
        win::ComPtr<IXMLDOMElement> root(created);
        if (Append(document_.get(), root.get())) {
            current_ = std::move(root);
        }
    }
}

bool XmlIniFile::Load(const std::string& bytes) {
    NewDocument();
    if (!document_) {
        return false;
    }
    const win::ComPtr<IStream> stream = MemoryStream();
    ULONG written = 0;
    LARGE_INTEGER start{};
    if (!stream ||
        FAILED(stream.get()->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) ||
        FAILED(stream.get()->Seek(start, STREAM_SEEK_SET, nullptr))) {
        error_ = Describe(path_, L"読み込めません");
        return false;
    }
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (FAILED(document_.get()->load(StreamVariant(stream.get()), &loaded)) || !loaded) {
        std::wstring reason = L"XML として読めません";
        IXMLDOMParseError* parseError = nullptr;
        if (SUCCEEDED(document_.get()->get_parseError(&parseError)) && parseError != nullptr) {
            const win::ComPtr<IXMLDOMParseError> owned(parseError);
            BSTR text = nullptr;
            parseError->get_reason(&text);
            const std::wstring why = common::TrimAtNullRight(Text(win::UniqueBstr(text)));
            if (!why.empty()) {
                reason += L" (" + why + L")";
            }
        }
        error_ = Describe(path_, reason);
        return false;
    }
    IXMLDOMElement* root = nullptr;
    if (FAILED(document_.get()->get_documentElement(&root)) || root == nullptr) {
        error_ = Describe(path_, L"要素がありません");
        return false;
    }
    current_.reset(root);
    if (NodeName(root) != kRootName) {
        error_ = Describe(path_, L"この形式の設定ファイルではありません");
        return false;
    }
    return true;
}

win::ComPtr<IXMLDOMElement> XmlIniFile::Child(IXMLDOMNode* parent, std::wstring_view name) const {
    if (parent == nullptr) {
        return {};
    }
    IXMLDOMNode* node = nullptr;
    parent->get_firstChild(&node);
    win::ComPtr<IXMLDOMNode> child(node);
    while (child) {
        if (NodeType(child.get()) == NODE_ELEMENT && NodeName(child.get()) == name) {
            return Query<IXMLDOMElement>(child.get(), IID_IXMLDOMElement);
        }
        IXMLDOMNode* next = nullptr;
        child.get()->get_nextSibling(&next);
        child.reset(next);
    }
    return {};
}

win::ComPtr<IXMLDOMElement> XmlIniFile::AppendChild(IXMLDOMNode* parent, std::wstring_view name,
                                                    std::size_t depth) {
    IXMLDOMElement* created = nullptr;
    if (!document_ || FAILED(document_.get()->createElement(Bstr(name).get(), &created))) {
        return {};
    }
    win::ComPtr<IXMLDOMElement> element(created);
    auto textNode = [this](std::size_t level) {
        IXMLDOMText* text = nullptr;
        document_.get()->createTextNode(Bstr(Indent(level)).get(), &text);
        return win::ComPtr<IXMLDOMText>(text);
    };
    auto insert = [parent](IXMLDOMNode* node, IXMLDOMNode* before) {
        VARIANT where;
        VariantInit(&where);
        if (before != nullptr) {
            where.vt = VT_UNKNOWN;
            where.punkVal = before; // borrowed
        }
        IXMLDOMNode* inserted = nullptr;
        const HRESULT result = parent->insertBefore(node, where, &inserted);
        const win::ComPtr<IXMLDOMNode> owned(inserted);
        return SUCCEEDED(result);
    };
    IXMLDOMNode* last = nullptr;
    parent->get_lastChild(&last);
    const win::ComPtr<IXMLDOMNode> lastChild(last);
    bool added = false;
    if (!lastChild) {
        // The first child: on its own line, and the closing tag on the parent's.
        const auto before = textNode(depth);
        const auto after = textNode(depth - 1);
        added = before && after && insert(before.get(), nullptr) &&
                insert(element.get(), nullptr) && insert(after.get(), nullptr);
    } else if (IsIndentation(lastChild.get())) {
        // The element goes in first: text nodes put side by side may be merged into one.
        const auto before = textNode(depth);
        added =
            before && insert(element.get(), lastChild.get()) && insert(before.get(), element.get());
    } else {
        added = insert(element.get(), nullptr);
    }
    if (!added) {
        return {};
    }
    modified_ = true;
    return element;
}

bool XmlIniFile::OpenNode(std::wstring_view path, bool create) {
    if (!document_) {
        return false;
    }
    IXMLDOMElement* rootElement = nullptr;
    if (FAILED(document_.get()->get_documentElement(&rootElement)) || rootElement == nullptr) {
        return false;
    }
    win::ComPtr<IXMLDOMElement> node(rootElement);
    const NodePath resolved = ResolveNodePath(currentPath_, path);
    std::size_t depth = 0;
    for (const std::wstring& name : resolved.names) {
        ++depth;
        win::ComPtr<IXMLDOMElement> next = Child(node.get(), name);
        if (!next && create) {
            next = AppendChild(node.get(), name, depth);
        }
        if (!next) {
            return false;
        }
        node = std::move(next);
    }
    current_ = std::move(node);
    currentPath_ = resolved.absolute;
    currentDepth_ = depth;
    return true;
}

int XmlIniFile::ReadInteger(std::wstring_view key, int fallback) const {
    const win::ComPtr<IXMLDOMElement> value = Child(current_.get(), key);
    if (!value) {
        return fallback;
    }
    return common::TryStrToInt(NodeText(value.get())).value_or(fallback);
}

std::wstring XmlIniFile::ReadString(std::wstring_view key, std::wstring_view fallback) const {
    const win::ComPtr<IXMLDOMElement> value = Child(current_.get(), key);
    if (!value) {
        return std::wstring(fallback);
    }
    return UnescapeXmlValue(NodeText(value.get()));
}

void XmlIniFile::WriteInteger(std::wstring_view key, int value) {
    WriteValue(key, std::to_wstring(value), kIntegerType);
}

void XmlIniFile::WriteString(std::wstring_view key, std::wstring_view value) {
    WriteValue(key, EscapeXmlValue(value), kStringType);
}

void XmlIniFile::WriteValue(std::wstring_view key, const std::wstring& text, int type) {
    win::ComPtr<IXMLDOMElement> element = Child(current_.get(), key);
    const std::wstring typeText = std::to_wstring(type);
    if (element) {
        VARIANT current;
        VariantInit(&current);
        const bool sameType =
            SUCCEEDED(element.get()->getAttribute(Bstr(L"Type").get(), &current)) &&
            current.vt == VT_BSTR && current.bstrVal != nullptr && typeText == current.bstrVal;
        VariantClear(&current);
        if (sameType && NodeText(element.get()) == text) {
            return;
        }
    } else {
        element = AppendChild(current_.get(), key, currentDepth_ + 1);
        if (!element) {
            return;
        }
    }
    const win::UniqueBstr typeValue = Bstr(typeText);
    VARIANT attribute;
    VariantInit(&attribute);
    attribute.vt = VT_BSTR;
    attribute.bstrVal = typeValue.get(); // borrowed
    element.get()->put_text(Bstr(text).get());
    element.get()->setAttribute(Bstr(L"Type").get(), attribute);
    modified_ = true;
}

FileStatus XmlIniFile::UpdateFile() {
    if (!modified_ || path_.empty()) {
        return {};
    }
    return Save();
}

FileStatus XmlIniFile::Save() {
    const win::ComPtr<IStream> stream = MemoryStream();
    if (!document_ || !stream || FAILED(document_.get()->save(StreamVariant(stream.get())))) {
        return {FileResult::Failed, Describe(path_, L"XML を書き出せません")};
    }
    STATSTG status{};
    LARGE_INTEGER start{};
    if (FAILED(stream.get()->Stat(&status, STATFLAG_NONAME)) ||
        FAILED(stream.get()->Seek(start, STREAM_SEEK_SET, nullptr))) {
        return {FileResult::Failed, Describe(path_, L"XML を書き出せません")};
    }
    std::string bytes(static_cast<std::size_t>(status.cbSize.QuadPart), '\0');
    ULONG got = 0;
    if (FAILED(stream.get()->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got))) {
        return {FileResult::Failed, Describe(path_, L"XML を書き出せません")};
    }
    bytes.resize(got);
    FileStatus written = WriteFileAtomic(path_, bytes);
    if (written) {
        modified_ = false;
    }
    return written;
}

} // namespace velmado::storage
