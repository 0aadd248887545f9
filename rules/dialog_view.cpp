#include "rules/dialog_view.h"

#include <algorithm>
#include <array>

namespace velmado::rules {

namespace {

// The label in front of the folder in the address bar ("アドレス: ").
constexpr std::size_t kAddressLabelLength = 6;

} // namespace

int ListStyleMode(bool gridLines, bool fullRowSelect) {
    return (gridLines ? 1 : 0) + (fullRowSelect ? 2 : 0);
}

std::uint32_t ListExStyleFor(std::uint32_t current, int mode) {
    std::uint32_t style = current & ~(kListGridLines | kListFullRowSelect);
    if ((mode & 1) != 0) {
        style |= kListGridLines;
    }
    if ((mode & 2) != 0) {
        style |= kListFullRowSelect;
    }
    return style;
}

bool FolderNeedsDetailsAgain(std::wstring_view folder) {
    return folder == L"最近使ったファイル" || folder == L"履歴";
}

AddressWindow FindAddressWindow(std::uintptr_t dialog, const ChildOfClass& child) {
    if (const std::uintptr_t worker = child(dialog, L"WorkerW"); worker != 0) {
        static constexpr std::array<std::wstring_view, 5> kChain = {
            L"ReBarWindow32", L"Address Band Root", L"msctls_progress32", L"Breadcrumb Parent",
            L"ToolbarWindow32"};
        std::uintptr_t window = worker;
        for (const std::wstring_view className : kChain) {
            window = child(window, className);
            if (window == 0) {
                return {};
            }
        }
        return {window, AddressKind::Breadcrumb};
    }
    if (const std::uintptr_t combo = child(dialog, L"ComboBox"); combo != 0) {
        return {combo, AddressKind::ComboBox};
    }
    return {};
}

std::wstring FolderFromAddressText(std::wstring_view text, AddressKind kind, bool vistaOrLater) {
    if (kind == AddressKind::Breadcrumb && vistaOrLater) {
        return std::wstring(text.substr(std::min(text.size(), kAddressLabelLength)));
    }
    return std::wstring(text);
}

} // namespace velmado::rules
