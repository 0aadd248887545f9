#include "commands/win/tray_minimize.h"

#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/other_window.h"
#include "common/win/window_identity.h"

namespace velmado::commands {

TrayMinimize::Slot* TrayMinimize::FreeSlot() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]->icon->Visible()) {
            return slots_[i].get();
        }
    }
    if (slots_.size() >= kMaxIcons) {
        return nullptr;
    }
    const std::size_t index = slots_.size();
    auto slot = std::make_unique<Slot>();
    slot->icon = std::make_unique<ui::TrayIcon>();
    slot->icon->OnMouseUp = [this, index](ui::MouseButton button, int, int) {
        MTrayIconMouseUp(index, button);
    };
    slots_.push_back(std::move(slot));
    return slots_.back().get();
}

void TrayMinimize::Proc_TrayMin(HWND window, const std::wstring& program,
                                const std::wstring& caption) {
    if (window == nullptr) {
        return;
    }
    Slot* slot = FreeSlot();
    if (slot == nullptr || (hooks.addHideLog && !hooks.addHideLog(window))) {
        return;
    }
    slot->image = win::WindowProgramIcon(window, program,
                                         hooks.fallbackIcon ? hooks.fallbackIcon() : nullptr);
    slot->icon->SetIcon(slot->image.get());
    slot->icon->SetHint(caption);
    slot->icon->SetVisible(true);
    slot->icon->SetEnabled(true);
    slot->window = window;
    slot->owner = nullptr;
    win::OtherWindow(window).Show(win::ShowCommand::Hide);
    if (const HWND owner = win::GetApplicationOwner(window);
        owner != nullptr && IsWindowVisible(owner) &&
        (!hooks.addHideLog || hooks.addHideLog(owner))) {
        slot->owner = owner;
        win::OtherWindow(owner).Show(win::ShowCommand::Hide);
    }
}

void TrayMinimize::Free(Slot& slot) {
    slot.icon->SetEnabled(false);
    slot.icon->SetVisible(false);
}

void TrayMinimize::MTrayIconMouseUp(std::size_t index, ui::MouseButton button) {
    const bool left = !hooks.leftClickRestores || hooks.leftClickRestores();
    if (button != (left ? ui::MouseButton::Left : ui::MouseButton::Right) ||
        index >= slots_.size()) {
        return;
    }
    const HWND window = slots_[index]->window;
    const HWND owner = slots_[index]->owner;
    Free(*slots_[index]);
    for (const HWND shown : {window, owner}) {
        if (shown == nullptr) {
            continue;
        }
        win::OtherWindow other(shown);
        if (IsIconic(shown)) {
            other.Show(win::ShowCommand::Restore);
        }
        other.Show(win::ShowCommand::Show);
    }
    win::ForceForeground(owner != nullptr ? owner : window);
    if (hooks.restored) {
        hooks.restored();
    }
}

void TrayMinimize::CleanUp() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (!slot.icon->Visible()) {
            continue;
        }
        if (!IsWindow(slot.window) || IsWindowVisible(slot.window)) {
            Free(slot);
            continue;
        }
        slot.icon->SetHint(win::WindowCaption(slot.window));
    }
}

void TrayMinimize::ShowAll() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (!slot.icon->Visible()) {
            continue;
        }
        Free(slot);
        const HWND owner = slot.owner;
        win::OtherWindow(slot.window).Show(win::ShowCommand::Show);
        if (owner != nullptr) {
            win::OtherWindow(owner).Show(win::ShowCommand::Show);
        }
    }
}

} // namespace velmado::commands
