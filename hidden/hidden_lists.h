#pragma once
// The lists of windows this program hid: the hidden-window list of the commands and rules, and
// the two window sets of the dual desktop. An entry names a window by its handle's value, with the
// caption and class it had when it was hidden.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmado::hidden {

using WindowId = std::intptr_t; // a window handle's value

struct HiddenEntry {
    std::wstring caption;
    std::wstring className;
    WindowId window = 0;
    bool operator==(const HiddenEntry&) const = default;
};

// The lists, numbered as the list form's MHideC.
enum HideListIndex : int {
    kHiddenList = 0,   // hidden by the commands and the rules
    kDeskTop1List = 1, // desktop 1's windows while desktop 2 shows
    kDeskTop2List = 2, // desktop 2's windows while desktop 1 shows
    kHideListCount = 3,
};

class HiddenLists {
public:
    // An index outside the lists names no list: it reads as empty and takes no entries.
    const std::vector<HiddenEntry>& List(int list) const;
    bool Empty(int list) const { return List(list).empty(); }
    void InsertTop(int list, HiddenEntry entry);
    void Append(int list, HiddenEntry entry);
    // The window's index in the first list that holds it; -1 when none does.
    int Find(WindowId window) const;
    // The window's index in one list; -1 when it is not there.
    int IndexIn(int list, WindowId window) const;
    void Erase(int list, WindowId window);
    // Drops the entries whose windows `gone` names; true when one went.
    bool RemoveIf(int list, const std::function<bool(WindowId)>& gone);
    // Empties the list and hands over what it held, in list order.
    std::vector<HiddenEntry> Take(int list);

private:
    std::vector<HiddenEntry>* Mutable(int list);

    std::array<std::vector<HiddenEntry>, kHideListCount> lists_;
};

// The desktop that is not `deskTop`: 2 for 1, else 1.
int OtherDeskTop(int deskTop);

// The list form's caption while it shows `list`.
std::wstring HideFormCaption(int list);
// A line of the list form: the program path, then the caption in brackets.
std::wstring HiddenLineText(std::wstring_view program, std::wstring_view caption);

// How the cursor switches the dual desktop ("カーソル移動での切り替え").
enum class CursorSwitch : int { None = 0, LeftRight = 1, TopBottom = 2 };
// Which click on the desktop tray icon switches ("トレイアイコンでの切り替え").
enum class TraySwitch : int { Click = 0, DoubleClick = 1 };

// The tray image of the desktop icon: desktop 1 or 2, drawn for left/right or top/bottom edges.
int DualDeskTopImage(int deskTop, int cursorMode);

// The rest time at a screen edge, in milliseconds: 500 to 5000 in steps of 500.
inline constexpr int kCursorRestMin = 500;
inline constexpr int kCursorRestMax = 5000;
inline constexpr int kCursorRestStep = 500;

} // namespace velmado::hidden
