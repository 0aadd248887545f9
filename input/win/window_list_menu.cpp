#include "input/win/window_list_menu.h"

#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/other_window.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "input/window_list_captions.h"

namespace velmado::input {

namespace {

constexpr int kTaskViewChecks = 10;
constexpr DWORD kTaskViewCheckMs = 500;
constexpr wchar_t kTaskViewTitle[] = L"タスク ビュー";

std::wstring Title(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

void Key(BYTE key, bool up) {
    keybd_event(key, 0, up ? KEYEVENTF_KEYUP : 0, 0);
}

} // namespace

WindowListMenu::WindowListMenu(Actions actions) : actions_(std::move(actions)) {
    for (int i = 0; i < kWindowListMaxEntries; ++i) {
        ui::MenuItem& item = menu_.Add(L"MPPMenuWinList" + std::to_wstring(i), L"");
        item.tag = i;
        item.visible = false;
        item.OnClick = [this](ui::MenuItem& sender) { Choose(sender.tag); };
        items_.push_back(&item);
    }
}

void WindowListMenu::Reset(int iconSize) {
    for (ui::MenuItem* item : items_) {
        item->visible = false;
        item->imageIndex = -1;
    }
    handles_.clear();
    specials_.clear();
    menu_.ClearImages();
    iconSize_ = iconSize;
    menu_.SetImageSize(iconSize);
}

void WindowListMenu::AddWindow(HWND window, const std::wstring& caption, HWND iconWindow,
                               const std::wstring& program) {
    const auto index = static_cast<int>(handles_.size());
    if (index >= static_cast<int>(items_.size())) {
        return;
    }
    ui::MenuItem& item = *items_[static_cast<std::size_t>(index)];
    item.caption = WindowListCaption(index, caption);
    item.visible = true;
    if (iconSize_ > 0) {
        menu_.SetImage(index, win::WindowProgramIcon(iconWindow, program, nullptr));
        item.imageIndex = index;
    }
    handles_.push_back(window);
}

void WindowListMenu::AddSpecials(std::vector<Special> specials) {
    for (Special& special : specials) {
        const auto index = handles_.size();
        if (index >= items_.size()) {
            return;
        }
        ui::MenuItem& item = *items_[index];
        item.caption = SpecialCaption(special.entry);
        item.visible = true;
        if (iconSize_ > 0 && special.icon) {
            menu_.SetImage(static_cast<int>(index), std::move(special.icon));
            item.imageIndex = static_cast<int>(index);
        }
        handles_.push_back(special.handle);
        specials_.push_back(special.entry);
    }
}

void WindowListMenu::Choose(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    if (actions_.chosen) {
        actions_.chosen();
    }
    const int windows = Count() - static_cast<int>(specials_.size());
    if (index >= windows) {
        if (specials_[static_cast<std::size_t>(index - windows)] == SpecialEntry::TaskView) {
            ShowTaskView();
        } else if (actions_.startMenu) {
            actions_.startMenu();
        }
        return;
    }
    ChooseWindow(handles_[static_cast<std::size_t>(index)]);
    mode_ = WindowListMode::Activation;
}

// Windows+Tab is held until the task view is there (or another program took over).
void WindowListMenu::ShowTaskView() const {
    Key(VK_LWIN, false);
    Key(VK_TAB, false);
    const HWND mainForm = actions_.mainForm ? actions_.mainForm() : nullptr;
    for (int check = 0; check < kTaskViewChecks; ++check) {
        const HWND foreground = GetForegroundWindow();
        if (Title(win::WindowAtCursor()) == kTaskViewTitle || Title(foreground) == kTaskViewTitle ||
            foreground != mainForm) {
            break;
        }
        Sleep(kTaskViewCheckMs);
    }
    Key(VK_TAB, true);
    Key(VK_LWIN, true);
}

void WindowListMenu::ChooseWindow(HWND window) const {
    if (mode_ == WindowListMode::WindowMenu) {
        if (IsIconic(window)) {
            win::OtherWindow(window).Show(win::ShowCommand::Restore);
        } else if (actions_.windowMenu) {
            actions_.windowMenu(window);
        }
        return;
    }
    win::OtherWindow(window).Show(IsZoomed(window) ? win::ShowCommand::Maximize
                                                   : win::ShowCommand::Restore);
    commands::ActivateWindowCursor(window, actions_.placement ? actions_.placement()
                                                              : commands::CursorPlacement{});
}

} // namespace velmado::input
