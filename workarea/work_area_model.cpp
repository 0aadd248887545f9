#include "workarea/work_area_model.h"

#include <algorithm>
#include <cmath>

namespace velmado::workarea {

namespace {

constexpr wchar_t kTop[] = L"Top";
constexpr wchar_t kBottom[] = L"Bottom";
constexpr wchar_t kLeft[] = L"Left";
constexpr wchar_t kRight[] = L"Right";
constexpr wchar_t kEnabled[] = L"Enabled";

std::wstring Pair(int a, int b) {
    return L"(" + std::to_wstring(a) + L"," + std::to_wstring(b) + L")";
}

// "(top,left)-(bottom,right)", the order the question shows.
std::wstring TopLeftFirst(const common::Rect& r) {
    return L" [" + Pair(r.top, r.left) + L"-" + Pair(r.bottom, r.right) + L"]";
}

bool Valid(int index) {
    return index >= 0 && index < kMaxMonitors;
}

} // namespace

std::wstring MonitorSectionName(int index, const MonitorFacts& monitor) {
    const common::Rect& b = monitor.bounds;
    const common::Rect& w = monitor.workArea;
    return L"#" + std::to_wstring(index + 1) + L" " + Pair(b.left, b.top) + L" - " +
           Pair(b.right, b.bottom) + L" : " + Pair(w.left, w.top) + L" - " +
           Pair(w.right, w.bottom);
}

void WorkAreaModel::Load(const storage::IniDocument& ini, const std::vector<MonitorFacts>& monitors,
                         int primary, int taskbarMonitor) {
    count_ = std::min(static_cast<int>(monitors.size()), kMaxMonitors);
    primary_ = Valid(primary) && primary < count_ ? primary : 0;
    taskbar_ = Valid(taskbarMonitor) && taskbarMonitor < count_ ? taskbarMonitor : primary_;
    const common::Rect spare =
        count_ > 0 ? monitors[static_cast<std::size_t>(taskbar_)].workArea : common::Rect{};
    for (MonitorSlot& slot : slots_) {
        slot = {spare, spare, false};
    }
    for (int i = 0; i < count_; ++i) {
        const MonitorFacts& monitor = monitors[static_cast<std::size_t>(i)];
        const std::wstring section = MonitorSectionName(i, monitor);
        const common::Rect& system = monitor.workArea;
        MonitorSlot& slot = slots_[static_cast<std::size_t>(i)];
        slot.workArea = {ini.ReadInteger(section, kLeft, system.left),
                         ini.ReadInteger(section, kTop, system.top),
                         ini.ReadInteger(section, kRight, system.right),
                         ini.ReadInteger(section, kBottom, system.bottom)};
        slot.desktop = system;
        slot.enabled = ini.ReadBool(section, kEnabled, true) || AlwaysEnabled(i);
    }
}

const MonitorSlot& WorkAreaModel::Slot(int index) const {
    static const MonitorSlot none{};
    return Valid(index) ? slots_[static_cast<std::size_t>(index)] : none;
}

bool WorkAreaModel::AlwaysEnabled(int index) const {
    return index < count_ && (index == primary_ || index == taskbar_);
}

common::Rect WorkAreaModel::Area(int index) const {
    const MonitorSlot& slot = Slot(index);
    if (slot.workArea.Width() > 0 && slot.workArea.Height() > 0) {
        return slot.workArea;
    }
    return slot.desktop;
}

void WorkAreaModel::SetEnabled(int index, bool enabled) {
    if (Valid(index) && index < count_) {
        slots_[static_cast<std::size_t>(index)].enabled = enabled || AlwaysEnabled(index);
    }
}

void WorkAreaModel::SetWorkArea(int index, const common::Rect& area) {
    if (Valid(index)) {
        slots_[static_cast<std::size_t>(index)].workArea = area;
    }
}

std::vector<int> WorkAreaModel::NoteSystemWorkAreas(const std::vector<common::Rect>& systemAreas) {
    count_ = std::min(static_cast<int>(systemAreas.size()), kMaxMonitors);
    std::vector<int> changed;
    for (int i = 0; i < count_; ++i) {
        const common::Rect& now = systemAreas[static_cast<std::size_t>(i)];
        MonitorSlot& slot = slots_[static_cast<std::size_t>(i)];
        if (now != slot.desktop && now != slot.workArea) {
            changed.push_back(i);
        }
        slot.desktop = now;
    }
    return changed;
}

void StoreMonitor(storage::IniDocument& ini, int index, const MonitorFacts& monitor,
                  const MonitorSlot& slot) {
    const std::wstring section = MonitorSectionName(index, monitor);
    ini.WriteInteger(section, kTop, slot.workArea.top);
    ini.WriteInteger(section, kBottom, slot.workArea.bottom);
    ini.WriteInteger(section, kLeft, slot.workArea.left);
    ini.WriteInteger(section, kRight, slot.workArea.right);
    ini.WriteBool(section, kEnabled, slot.enabled);
}

common::Rect ClampToDefault(const common::Rect& edges, const common::Rect& defaultArea) {
    const common::Rect& d = defaultArea;
    // A fifth of the extent, truncated toward zero.
    const int v = static_cast<int>(std::trunc(0.2 * (static_cast<double>(d.bottom) - d.top)));
    const int h = static_cast<int>(std::trunc(0.2 * (static_cast<double>(d.right) - d.left)));
    auto clamp = [](int value, int middle, int reach) {
        return std::clamp(value, middle - std::abs(reach), middle + std::abs(reach));
    };
    return {clamp(edges.left, d.left, h), clamp(edges.top, d.top, v),
            clamp(edges.right, d.right, h), clamp(edges.bottom, d.bottom, v)};
}

common::Rect WidenedBy(const common::Rect& area, int pixels) {
    return {area.left - pixels, area.top - pixels, area.right + pixels, area.bottom + pixels};
}

std::wstring MonitorChooserCaption(int index, const common::Rect& bounds) {
    return L"モニタ #" + std::to_wstring(index + 1) + L" [" + Pair(bounds.left, bounds.top) + L"-" +
           Pair(bounds.right, bounds.bottom) + L"]";
}

std::array<std::wstring, 4> EdgeCaptions(const common::Rect& d) {
    auto caption = [](const wchar_t* name, int value) {
        return std::wstring(name) + L" [" + std::to_wstring(value) + L"]";
    };
    return {caption(L"上(&T)", d.top), caption(L"下(B)", d.bottom), caption(L"左(&L)", d.left),
            caption(L"右(&R)", d.right)};
}

std::wstring ChangeQuestion(const std::vector<ChangedMonitor>& changed) {
    std::wstring text = L"作業領域の大きさに変更がありました。\r\n作業領域を再設定しますか？\r\n";
    for (const ChangedMonitor& monitor : changed) {
        text += L"\r\nモニタ #" + std::to_wstring(monitor.index + 1);
        text += L"\r\n[作業領域]" + TopLeftFirst(monitor.systemArea);
        text += L"\r\n[設定値]" + TopLeftFirst(monitor.configured);
    }
    return text;
}

} // namespace velmado::workarea
