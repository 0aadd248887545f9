#pragma once
// The programs whose windows go to the notification area whenever they are minimised: entries of
// program path and window class, newest first, kept in MinimizeTray.ini.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "storage/ini_document.h"

namespace velmado::commands {

struct MinTrayEntry {
    std::wstring program; // program path + "," + window class
    std::wstring caption; // the window's caption; empty for entries made from the menu
    bool operator==(const MinTrayEntry&) const = default;
};

// Whether a top-level window of a class exists (FindWindow).
using ClassExists = std::function<bool(const std::wstring& className)>;

class MinTrayList {
public:
    static constexpr std::size_t kMaxEntries = 100;

    // The first entry for a window of the program and class, -1 for none. The caption is not
    // compared. The hidden application window of some programs (class "TApplication") stands for
    // the program's windows: its entry is any entry of the program whose class has a window now.
    int Func_MinTrayIndex(const std::wstring& program, const std::wstring& className,
                          const ClassExists& classExists) const;
    // After the menu check was switched to `checked`: a checked window without an entry gets one
    // at the top, an unchecked window with one loses it; the oldest beyond 100 go.
    void Toggle(bool checked, const std::wstring& program, const std::wstring& className,
                const ClassExists& classExists);

    const std::vector<MinTrayEntry>& Entries() const { return entries_; }

    // The "Window" sections: "Window" Count, then "Window" + i with Program and Caption. A count
    // beyond the limit reads the first 100 entries.
    void Load(const storage::IniDocument& ini);
    storage::IniDocument Save() const;

private:
    std::vector<MinTrayEntry> entries_;
};

} // namespace velmado::commands
