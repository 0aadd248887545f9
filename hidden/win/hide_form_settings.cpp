// The form's settings in Config.ini: the dual desktop's switching in [DualDeskTop], and in
// [HideForm] its place, one for the hidden-window list and one for the dual desktop's lists.
#include <algorithm>
#include <optional>

#include "common/win/window_geometry.h"
#include "hidden/win/hide_form.h"
#include "storage/win/text_files.h"

namespace velmado::hidden {

namespace {

constexpr wchar_t kDualSection[] = L"DualDeskTop";
constexpr wchar_t kFormSection[] = L"HideForm";
// The size the form is designed for, in 96-DPI pixels.
constexpr int kDesignWidth = 560;
constexpr int kDesignHeight = 360;

std::wstring PlacePrefix(int list) {
    return list == kHiddenList ? L"Hide" : L"Dual";
}

} // namespace

void HideForm::LoadSettings() {
    const storage::IniDocument ini = storage::LoadIniFile(configIni_);
    settings_.cursor = std::clamp(ini.ReadInteger(kDualSection, L"Cursor", 0), 0, 2);
    const int rest = std::clamp(ini.ReadInteger(kDualSection, L"Time", kCursorRestMin),
                                kCursorRestMin, kCursorRestMax);
    settings_.restMs = rest / kCursorRestStep * kCursorRestStep;
    settings_.tray = std::clamp(ini.ReadInteger(kDualSection, L"Tray", 0), 0, 1);
}

void HideForm::ReadPlace() {
    const storage::IniDocument ini = storage::LoadIniFile(configIni_);
    placeList_ = windows_.MHideC;
    const std::wstring prefix = PlacePrefix(placeList_);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE minimum = MinimumSize();
    const int width = std::max<int>(
        ini.ReadInteger(kFormSection, prefix + L"Width", Scale(kDesignWidth)), minimum.cx);
    const int height = std::max<int>(
        ini.ReadInteger(kFormSection, prefix + L"Height", Scale(kDesignHeight)), minimum.cy);
    const int left = ini.ReadInteger(kFormSection, prefix + L"Left",
                                     work.left + (work.right - work.left - width) / 2);
    const int top = ini.ReadInteger(kFormSection, prefix + L"Top",
                                    work.top + (work.bottom - work.top - height) / 2);
    SetWindowPos(Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    win::RescueOffscreenWindow(Handle());
}

void HideForm::SavePlace(bool settingsToo) {
    const HWND form = Handle();
    std::optional<common::XYWH> place;
    if (form != nullptr && !IsIconic(form) && !IsZoomed(form)) {
        place = win::GetWindowXYWH(form);
    }
    const auto write = [&](storage::IniDocument& ini) {
        if (settingsToo) {
            ini.WriteInteger(kDualSection, L"Cursor", settings_.cursor);
            ini.WriteInteger(kDualSection, L"Time", settings_.restMs);
            ini.WriteInteger(kDualSection, L"Tray", settings_.tray);
        }
        if (place) {
            const std::wstring prefix = PlacePrefix(placeList_);
            ini.WriteInteger(kFormSection, prefix + L"Left", place->left);
            ini.WriteInteger(kFormSection, prefix + L"Top", place->top);
            ini.WriteInteger(kFormSection, prefix + L"Width", place->width);
            ini.WriteInteger(kFormSection, prefix + L"Height", place->height);
        }
    };
    if (const storage::FileStatus saved =
            storage::UpdateIniFile(configIni_, storage::Encoding::Utf16LE, write);
        !saved && errorLog) {
        errorLog(saved.error);
    }
}

} // namespace velmado::hidden
