#pragma once
// The direct editor's plain logic: the other side of a window kept in proportion, the status
// text that names a window, and the form's settings in Config.ini.
#include <array>
#include <optional>
#include <string>

#include "common/geometry.h"
#include "storage/ini_document.h"

namespace velmado::direct {

// The other side for a typed side, in the proportion of the window's sides as listed:
// typed x otherSide / typedSide, to the nearest integer, halves to the even neighbour. Nothing
// when the listed side is not positive.
std::optional<int> KeepAspect(int typed, int typedSide, int otherSide);

// program " 【" caption "】 [" class "]"
std::wstring WindowStatusText(const std::wstring& program, const std::wstring& caption,
                              const std::wstring& className);

// The list's columns: program, caption, class, left, top, width, height and the hidden handle.
inline constexpr int kColumnCount = 8;
inline constexpr int kHandleColumn = 7;

// Config.ini [DirectForm]. Column widths are kept in 96-DPI pixels; the bounds are screen
// pixels, absent until the form was first closed.
struct DirectSettings {
    std::array<int, kColumnCount> columns{100, 100, 100, 100, 100, 100, 100, 0};
    std::optional<common::XYWH> bounds;
    bool aspect = false;
    bool operator==(const DirectSettings&) const = default;
};

DirectSettings ReadDirectSettings(const storage::IniDocument& ini);
void WriteDirectSettings(const DirectSettings& settings, storage::IniDocument& ini);

} // namespace velmado::direct
