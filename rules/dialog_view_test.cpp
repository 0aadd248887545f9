#include "rules/dialog_view.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace velmado::rules {
namespace {

TEST(DialogView, TheModeSetsOnlyTheGridAndRowBits) {
    struct Case {
        bool grid, row;
        std::uint32_t current, expected;
    };
    for (const Case& c : {Case{false, false, 0x21, 0x0}, Case{true, false, 0x20, 0x1},
                          Case{false, true, 0x4001, 0x4020}, Case{true, true, 0x4, 0x25},
                          Case{true, true, 0x21, 0x21}}) {
        EXPECT_EQ(ListExStyleFor(c.current, ListStyleMode(c.grid, c.row)), c.expected)
            << c.grid << c.row << " from " << c.current;
    }
}

TEST(DialogView, TheSystemsOwnListsGetTheDetailsViewAgain) {
    EXPECT_TRUE(FolderNeedsDetailsAgain(L"最近使ったファイル"));
    EXPECT_TRUE(FolderNeedsDetailsAgain(L"履歴"));
    EXPECT_FALSE(FolderNeedsDetailsAgain(L"ドキュメント"));
}

// A window tree as (parent, class) -> child.
class Tree {
public:
    void Add(std::uintptr_t parent, std::wstring className, std::uintptr_t child) {
        children_[{parent, std::move(className)}] = child;
    }
    ChildOfClass Finder() const {
        return [this](std::uintptr_t parent, std::wstring_view className) {
            const auto found = children_.find({parent, std::wstring(className)});
            return found != children_.end() ? found->second : 0;
        };
    }

private:
    std::map<std::pair<std::uintptr_t, std::wstring>, std::uintptr_t> children_;
};

// The newer dialogs: the address bar below "WorkerW" and a combo box elsewhere in the dialog.
Tree BreadcrumbDialog() {
    Tree tree;
    tree.Add(1, L"WorkerW", 2);
    tree.Add(2, L"ReBarWindow32", 3);
    tree.Add(3, L"Address Band Root", 4);
    tree.Add(4, L"msctls_progress32", 5);
    tree.Add(5, L"Breadcrumb Parent", 6);
    tree.Add(6, L"ToolbarWindow32", 7);
    tree.Add(1, L"ComboBox", 9);
    return tree;
}

TEST(DialogView, TheFolderIsReadFromTheAddressBarWhenTheDialogHasOne) {
    Tree tree = BreadcrumbDialog();
    EXPECT_EQ(FindAddressWindow(1, tree.Finder()), (AddressWindow{7, AddressKind::Breadcrumb}));
    tree.Add(5, L"Breadcrumb Parent", 0); // the chain broken halfway: no folder at all
    EXPECT_EQ(FindAddressWindow(1, tree.Finder()), AddressWindow{});
}

TEST(DialogView, OlderDialogsShowTheFolderInTheirComboBox) {
    Tree tree;
    tree.Add(1, L"ComboBox", 9);
    EXPECT_EQ(FindAddressWindow(1, tree.Finder()), (AddressWindow{9, AddressKind::ComboBox}));
    EXPECT_EQ(FindAddressWindow(2, tree.Finder()), AddressWindow{});
}

TEST(DialogView, TheAddressBarsLabelIsDroppedFromItsText) {
    EXPECT_EQ(FolderFromAddressText(L"アドレス: C:\\Users", AddressKind::Breadcrumb, true),
              L"C:\\Users");
    EXPECT_EQ(FolderFromAddressText(L"アドレス", AddressKind::Breadcrumb, true), L"");
    EXPECT_EQ(FolderFromAddressText(L"windows", AddressKind::ComboBox, true), L"windows");
    EXPECT_EQ(FolderFromAddressText(L"C:\\Users", AddressKind::Breadcrumb, false), L"C:\\Users");
}

} // namespace
} // namespace velmado::rules
