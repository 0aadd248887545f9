#pragma once
// The view options of the common file dialogs as plain logic: which extended list-view style the
// file list gets, which window of a dialog shows its folder and how that text becomes the folder.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmado::rules {

// The file list's extended style bits the options set.
inline constexpr std::uint32_t kListGridLines = 0x1;      // LVS_EX_GRIDLINES
inline constexpr std::uint32_t kListFullRowSelect = 0x20; // LVS_EX_FULLROWSELECT

// The style mode of the two options: 0 neither, 1 grid lines, 2 full-row selection, 3 both.
int ListStyleMode(bool gridLines, bool fullRowSelect);
// The extended style with the grid and row bits as the mode wants them, the other bits kept.
std::uint32_t ListExStyleFor(std::uint32_t current, int mode);

// Folders whose list the system builds afresh: they get the details view in every pass.
bool FolderNeedsDetailsAgain(std::wstring_view folder);

// Which window of a file dialog shows its folder: the address bar's toolbar of the newer dialogs,
// reached through the breadcrumb chain below "WorkerW", or else the look-in combo box.
enum class AddressKind { None, Breadcrumb, ComboBox };
struct AddressWindow {
    std::uintptr_t window = 0;
    AddressKind kind = AddressKind::None;
    bool operator==(const AddressWindow&) const = default;
};
// `child(parent, className)` is the parent's first child of that class, 0 when it has none.
using ChildOfClass = std::function<std::uintptr_t(std::uintptr_t parent, std::wstring_view)>;
AddressWindow FindAddressWindow(std::uintptr_t dialog, const ChildOfClass& child);

// The folder in the text of that window: the address bar's text begins with a label of six
// characters on Vista and later.
std::wstring FolderFromAddressText(std::wstring_view text, AddressKind kind, bool vistaOrLater);

} // namespace velmado::rules
