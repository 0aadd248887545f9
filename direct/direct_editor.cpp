#include "direct/direct_editor.h"

#include <cstdint>

namespace velmado::direct {

namespace {

constexpr wchar_t kSection[] = L"DirectForm";
constexpr int kDefaultColumn = 100;
constexpr int kWidestColumn = 4000;
constexpr int kNoValue = INT32_MIN;

std::wstring ColumnKey(int column) {
    return L"Columns" + std::to_wstring(column);
}

} // namespace

std::optional<int> KeepAspect(int typed, int typedSide, int otherSide) {
    if (typedSide <= 0) {
        return std::nullopt;
    }
    const std::int64_t product = static_cast<std::int64_t>(typed) * otherSide;
    std::int64_t quotient = product / typedSide;
    std::int64_t remainder = product % typedSide;
    if (remainder < 0) { // round toward minus infinity first
        --quotient;
        remainder += typedSide;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > typedSide || (twice == typedSide && quotient % 2 != 0)) {
        ++quotient;
    }
    return static_cast<int>(quotient);
}

std::wstring WindowStatusText(const std::wstring& program, const std::wstring& caption,
                              const std::wstring& className) {
    return program + L" 【" + caption + L"】 [" + className + L"]";
}

DirectSettings ReadDirectSettings(const storage::IniDocument& ini) {
    DirectSettings settings;
    for (int i = 0; i < kColumnCount; ++i) {
        const int width = ini.ReadInteger(kSection, ColumnKey(i), kDefaultColumn);
        settings.columns[static_cast<std::size_t>(i)] = i == kHandleColumn ? 0
                                                        : width >= 0 && width <= kWidestColumn
                                                            ? width
                                                            : kDefaultColumn;
    }
    const int left = ini.ReadInteger(kSection, L"Left", kNoValue);
    const int top = ini.ReadInteger(kSection, L"Top", kNoValue);
    const int width = ini.ReadInteger(kSection, L"Width", kNoValue);
    const int height = ini.ReadInteger(kSection, L"Height", kNoValue);
    if (left != kNoValue && top != kNoValue && width > 0 && height > 0) {
        settings.bounds = common::XYWH{left, top, width, height};
    }
    settings.aspect = ini.ReadBool(kSection, L"Aspect", false);
    return settings;
}

void WriteDirectSettings(const DirectSettings& settings, storage::IniDocument& ini) {
    for (int i = 0; i < kColumnCount; ++i) {
        ini.WriteInteger(kSection, ColumnKey(i),
                         i == kHandleColumn ? 0 : settings.columns[static_cast<std::size_t>(i)]);
    }
    if (settings.bounds) {
        ini.WriteInteger(kSection, L"Top", settings.bounds->top);
        ini.WriteInteger(kSection, L"Left", settings.bounds->left);
        ini.WriteInteger(kSection, L"Width", settings.bounds->width);
        ini.WriteInteger(kSection, L"Height", settings.bounds->height);
    }
    ini.WriteBool(kSection, L"Aspect", settings.aspect);
}

} // namespace velmado::direct
