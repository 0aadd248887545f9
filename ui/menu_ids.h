#pragma once
// The items of a menu tree by the ids of an enum, bound once by name when the menu is built: an
// item renamed in or removed from the tree shows up as a missing name at start-up, and its id then
// names a detached stand-in, so that no command looks an item up by name or trips over a null.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ui/menu_item.h"

namespace velmado::ui {

// Id is an enum whose values run from 0 to N - 1; names[i] is the name of the item of id i.
template <typename Id, std::size_t N> class MenuIds {
public:
    using Names = std::array<const wchar_t*, N>;

    MenuIds() : standIn_(std::make_unique<MenuItem>()) { items_.fill(standIn_.get()); }

    MenuIds(MenuItem& root, const Names& names) : MenuIds() {
        for (std::size_t i = 0; i < N; ++i) {
            if (MenuItem* item = root.Find(names[i])) {
                items_[i] = item;
            } else {
                missing_.emplace_back(names[i]);
            }
        }
    }

    MenuItem& operator[](Id id) const { return *items_.at(static_cast<std::size_t>(id)); }

    // The names the tree lacks; their ids act on the stand-in.
    const std::vector<std::wstring>& Missing() const { return missing_; }

private:
    std::unique_ptr<MenuItem> standIn_;
    std::array<MenuItem*, N> items_{};
    std::vector<std::wstring> missing_;
};

} // namespace velmado::ui

// Declares `enum class Type` and `kTypeNames` from one X-list of item names, so that an id and
// its name cannot drift apart.
#define VELMADO_MENU_ID(name) name,
#define VELMADO_MENU_NAME(name) L## #name,
#define VELMADO_MENU_IDS(Type, LIST)                                                               \
    enum class Type { LIST(VELMADO_MENU_ID) };                                                     \
    inline constexpr auto k##Type##Names =                                                         \
        std::to_array<const wchar_t*>({LIST(VELMADO_MENU_NAME)});                                  \
    using Type##Ids = ::velmado::ui::MenuIds<Type, k##Type##Names.size()>;
