#include "commands/win/window_menu.h"

#include "common/win/shield_glyph.h"

namespace velmado::commands {

WindowMenuArrays BuildWindowMenu(ui::PopupMenu& menu) {
    return BuildWindowMenu(menu.Items());
}

void ApplyWindowsVersionToWindowMenu(ui::PopupMenu& menu, const WindowMenuArrays& arrays,
                                     const common::WindowsVersion& version, bool uacEnabled) {
    const bool elevationAsks = common::IsVistaOrLater(version) && uacEnabled;
    for (const WindowMenuItem id :
         {WindowMenuItem::PPExecuteAdmin, WindowMenuItem::PPReExecuteAdmin}) {
        ui::MenuItem& item = arrays.item[id];
        item.visible = elevationAsks;
        item.imageIndex = elevationAsks ? kShieldImage : -1;
    }
    menu.SetImage(kShieldImage, elevationAsks ? win::ShieldIcon() : win::UniqueIcon());
}

} // namespace velmado::commands
