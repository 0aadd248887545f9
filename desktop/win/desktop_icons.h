#pragma once
// The shell's desktop icons, read and moved across processes: every request goes through memory
// allocated inside the shell's process, laid out for the shell's bitness.
#include <optional>
#include <string>
#include <vector>

#include "common/win/screen.h"
#include "desktop/desktop_icons.h"

namespace velmado::desktop {

struct IconRead {
    std::optional<std::vector<DesktopIcon>> icons; // none when the icons could not be read
    std::wstring error;                            // why, for the error log
};

// The captions and positions of the desktop icons in item order, at most kMaxDesktopIcons.
IconRead ReadDesktopIcons();

// Moves the current icons to their saved places (FindSavedIconPosition); an icon without one, or
// whose place lies on no monitor, stays. False when the saved set would move nothing; `error`
// tells why the current icons could not be read.
bool WriteDesktopIcons(const win::Screen& screen, const std::vector<DesktopIcon>& saved,
                       std::wstring& error);

// Saves the current icons into a section of Icon.ini; a failed read writes nothing. The error
// text is empty on success.
std::wstring SaveIconSet(const std::wstring& iconIni, const std::wstring& section);
// Moves the icons to the set of a section of Icon.ini; the error text is empty on success.
std::wstring RestoreIconSet(const win::Screen& screen, const std::wstring& iconIni,
                            const std::wstring& section);
// The section of the virtual screen's current size.
std::wstring CurrentIconSection(const win::Screen& screen);

} // namespace velmado::desktop
