#include "input/window_list.h"

#include "common/placement.h"
#include "input/window_list_captions.h"

namespace velmado::input {

std::vector<SpecialEntry> SpecialEntries(const common::WindowsVersion& version,
                                         WindowListMode mode) {
    std::vector<SpecialEntry> specials;
    if (mode != WindowListMode::Activation) {
        return specials;
    }
    if (common::IsWin10Family(version)) {
        specials.push_back(SpecialEntry::TaskView);
    }
    if (!common::IsWin8(version) && !common::IsWin11(version)) {
        specials.push_back(SpecialEntry::StartMenu);
    }
    return specials;
}

const wchar_t* SpecialCaption(SpecialEntry entry) {
    return entry == SpecialEntry::TaskView ? L"(&A)デスクトップとタスクの一覧"
                                           : L"(&0)スタートメニュー";
}

int WindowCapacity(const std::vector<SpecialEntry>& specials) {
    return kWindowListMaxEntries - static_cast<int>(specials.size());
}

common::Point TaskbarInnerEdgePoint(common::Point cursor, int appBarEdge,
                                    const common::Rect& taskbar) {
    switch (appBarEdge) {
    case common::kAppBarTop:
        return {cursor.x, taskbar.bottom};
    case common::kAppBarBottom:
        return {cursor.x, taskbar.top};
    case common::kAppBarLeft:
        return {taskbar.right, cursor.y};
    case common::kAppBarRight:
        return {taskbar.left, cursor.y};
    default:
        return cursor;
    }
}

} // namespace velmado::input
