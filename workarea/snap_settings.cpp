#include "workarea/snap_settings.h"

namespace velmado::workarea {

namespace {

constexpr wchar_t kMessage[] = L"Message";
constexpr wchar_t kMax[] = L"MAX";
constexpr wchar_t kSnap[] = L"Snap";
constexpr wchar_t kWindow[] = L"Window";
constexpr wchar_t kSound[] = L"Sound";

int InRange(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

} // namespace

SnapSettings ReadSnapSettings(const storage::IniDocument& workAreaIni,
                              const storage::IniDocument& configIni,
                              const std::wstring& programFolder) {
    SnapSettings s;
    const storage::IniDocument& w = workAreaIni;
    s.message = w.ReadBool(kMessage, L"Enabled", false);
    s.maxDisable = w.ReadBool(kMax, L"Disable", true);
    s.snapRange = InRange(w.ReadInteger(kSnap, L"Size", 30), 0, kMaxSnapRange, 30);
    s.inertia = w.ReadBool(kSnap, L"MoveWindowSpeed", false);
    s.width = InRange(w.ReadInteger(kWindow, L"Width", 0), 0, 20000, 0);
    s.height = InRange(w.ReadInteger(kWindow, L"Height", 0), 0, 20000, 0);
    s.executedListHeight = InRange(w.ReadInteger(kWindow, L"GroupBoxExecute", 0), 0, 20000, 0);
    s.minimumSize = static_cast<MinimumSize>(InRange(w.ReadInteger(kWindow, L"Constraints", 0), 0,
                                                     static_cast<int>(MinimumSize::Quarter), 0));
    const storage::IniDocument& c = configIni;
    s.workAreaSoundOn = c.ReadBool(kSound, L"WorkAreaEnabled", true);
    s.workAreaSound = c.ReadString(kSound, L"WorkArea", programFolder + L"WorkArea.wav");
    s.snapSoundOn = c.ReadBool(kSound, L"SnapEnabled", true);
    s.snapSound = c.ReadString(kSound, L"Snap", programFolder + L"Snap.wav");
    return s;
}

void WriteWorkAreaSettings(storage::IniDocument& workAreaIni, const SnapSettings& s) {
    storage::IniDocument& w = workAreaIni;
    w.WriteBool(kMessage, L"Enabled", s.message);
    w.WriteBool(kMax, L"Disable", s.maxDisable);
    w.WriteInteger(kSnap, L"Size", s.snapRange);
    w.WriteBool(kSnap, L"MoveWindowSpeed", s.inertia);
    w.WriteInteger(kWindow, L"Height", s.height);
    w.WriteInteger(kWindow, L"Width", s.width);
    w.WriteInteger(kWindow, L"GroupBoxExecute", s.executedListHeight);
    w.WriteInteger(kWindow, L"Constraints", static_cast<int>(s.minimumSize));
}

void WriteSoundSettings(storage::IniDocument& configIni, const SnapSettings& s) {
    configIni.WriteBool(kSound, L"WorkAreaEnabled", s.workAreaSoundOn);
    configIni.WriteString(kSound, L"WorkArea", s.workAreaSound);
    configIni.WriteBool(kSound, L"SnapEnabled", s.snapSoundOn);
    configIni.WriteString(kSound, L"Snap", s.snapSound);
}

} // namespace velmado::workarea
