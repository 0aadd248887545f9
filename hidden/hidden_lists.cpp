#include "hidden/hidden_lists.h"

#include <algorithm>
#include <utility>

#include "common/text.h"

namespace velmado::hidden {

namespace {

const std::vector<HiddenEntry> kNoEntries;

} // namespace

std::vector<HiddenEntry>* HiddenLists::Mutable(int list) {
    return list >= 0 && list < kHideListCount ? &lists_[static_cast<std::size_t>(list)] : nullptr;
}

const std::vector<HiddenEntry>& HiddenLists::List(int list) const {
    return list >= 0 && list < kHideListCount ? lists_[static_cast<std::size_t>(list)] : kNoEntries;
}

void HiddenLists::InsertTop(int list, HiddenEntry entry) {
    if (auto* entries = Mutable(list)) {
        entries->insert(entries->begin(), std::move(entry));
    }
}

void HiddenLists::Append(int list, HiddenEntry entry) {
    if (auto* entries = Mutable(list)) {
        entries->push_back(std::move(entry));
    }
}

int HiddenLists::IndexIn(int list, WindowId window) const {
    const std::vector<HiddenEntry>& entries = List(list);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [window](const HiddenEntry& e) { return e.window == window; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

int HiddenLists::Find(WindowId window) const {
    for (int list = 0; list < kHideListCount; ++list) {
        if (const int index = IndexIn(list, window); index >= 0) {
            return index;
        }
    }
    return -1;
}

void HiddenLists::Erase(int list, WindowId window) {
    if (auto* entries = Mutable(list)) {
        std::erase_if(*entries, [window](const HiddenEntry& e) { return e.window == window; });
    }
}

bool HiddenLists::RemoveIf(int list, const std::function<bool(WindowId)>& gone) {
    auto* entries = Mutable(list);
    return entries != nullptr &&
           std::erase_if(*entries, [&gone](const HiddenEntry& e) { return gone(e.window); }) > 0;
}

std::vector<HiddenEntry> HiddenLists::Take(int list) {
    auto* entries = Mutable(list);
    return entries != nullptr ? std::exchange(*entries, {}) : std::vector<HiddenEntry>{};
}

int OtherDeskTop(int deskTop) {
    return deskTop == 1 ? 2 : 1;
}

std::wstring HideFormCaption(int list) {
    switch (list) {
    case kDeskTop1List:
        return L"Velmado - デュアルデスクトップマネージャー [1のウィンドウ]";
    case kDeskTop2List:
        return L"Velmado - デュアルデスクトップマネージャー [2のウィンドウ]";
    default:
        return L"Velmado - 隠したウィンドウの一覧";
    }
}

std::wstring HiddenLineText(std::wstring_view program, std::wstring_view caption) {
    std::wstring line(program);
    line += L" 【";
    line += caption;
    line += L"】";
    return line;
}

int DualDeskTopImage(int deskTop, int cursorMode) {
    switch (static_cast<CursorSwitch>(cursorMode)) {
    case CursorSwitch::None:
    case CursorSwitch::LeftRight:
        return deskTop + 8;
    case CursorSwitch::TopBottom:
        return deskTop + 10;
    }
    return 9;
}

} // namespace velmado::hidden
