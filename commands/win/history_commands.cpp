#include "commands/win/history_commands.h"

#include "commands/win/monitor_areas.h"
#include "common/win/foreground.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "storage/stored_count.h"
#include "storage/win/xml_ini_file.h"

namespace velmado::commands {

namespace {

constexpr wchar_t kListNode[] = L"/Window";
constexpr wchar_t kCountKey[] = L"Count";
constexpr wchar_t kProgramKey[] = L"Program";
constexpr wchar_t kEmptyColumn[] = L"-1";

std::wstring EntryNode(std::size_t index) {
    return kListNode + std::to_wstring(index);
}

std::wstring ColumnKey(std::size_t column) {
    return L"Data" + std::to_wstring(column);
}

} // namespace

void RecordHistory(PositionHistory& history, HWND window) {
    if (IsZoomed(window)) {
        return;
    }
    const auto rect = win::GetWindowXYWH(window);
    if (!rect) {
        return;
    }
    const win::WindowIdentity identity = win::GetWindowIdentity(window);
    if (identity.programPath.empty()) {
        return;
    }
    history.Record(HistoryKey(identity.programPath, identity.className), *rect);
}

void RestoreHistory(PositionHistory& history, const workarea::WorkAreas& areas,
                    const TargetWindow& target, std::size_t slot) {
    const HistoryEntry* entry = history.Find(HistoryKey(target.program, target.className));
    if (entry == nullptr) {
        return;
    }
    const std::optional<common::XYWH> place = HistoryPlace(*entry, slot, target.rect);
    if (!place) {
        return;
    }
    const POINT centre{place->left + place->width / 2, place->top + place->height / 2};
    if (!MonitorEnabled(areas, areas.Screen().IndexAtPoint({centre.x, centre.y}))) {
        return;
    }
    const HWND window = target.window;
    win::OtherWindow other(window);
    if (IsZoomed(window)) {
        other.Show(win::ShowCommand::Restore);
    }
    // The place it leaves can be chosen again; the entry may change meanwhile.
    const common::XYWH destination = *place;
    RecordHistory(history, window);
    win::ForceForeground(window);
    other.MoveTo(destination);
}

std::wstring LoadHistory(PositionHistory& history, const std::wstring& path) {
    storage::XmlIniFile file(path);
    if (!file.OpenNode(kListNode, false)) {
        return file.Error();
    }
    const std::size_t count =
        storage::StoredCount(file.ReadInteger(kCountKey, -1), kHistoryMaxEntries);
    for (std::size_t i = 0; i < count && history.Entries().size() < kHistoryMaxEntries; ++i) {
        std::array<std::wstring, kHistoryColumns> columns;
        std::wstring key;
        if (file.OpenNode(EntryNode(i), false)) {
            key = file.ReadString(kProgramKey, L"");
            for (std::size_t j = 0; j < kHistoryColumns; ++j) {
                columns[j] = file.ReadString(ColumnKey(j), kEmptyColumn);
            }
        } else {
            columns.fill(kEmptyColumn);
        }
        if (key.empty() || history.Find(key) == nullptr) {
            history.Append(HistoryEntryFromColumns(std::move(key), columns));
        }
    }
    return file.Error();
}

std::wstring SaveHistory(const PositionHistory& history, const std::wstring& path) {
    storage::XmlIniFile file(path);
    if (!file.Error().empty() && history.Entries().empty()) {
        return {};
    }
    file.OpenNode(kListNode, true);
    file.WriteInteger(kCountKey, static_cast<int>(history.Entries().size()));
    for (std::size_t i = 0; i < history.Entries().size(); ++i) {
        const HistoryEntry& entry = history.Entries()[i];
        file.OpenNode(EntryNode(i), true);
        file.WriteString(kProgramKey, entry.key);
        const auto columns = HistoryColumns(entry);
        for (std::size_t j = 0; j < kHistoryColumns; ++j) {
            file.WriteString(ColumnKey(j), columns[j]);
        }
    }
    const storage::FileStatus saved = file.UpdateFile();
    return saved ? std::wstring() : saved.error;
}

} // namespace velmado::commands
