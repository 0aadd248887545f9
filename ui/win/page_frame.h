#pragma once
// The frame the program's settings dialogs share: their pages on a tab control, a close button at
// the bottom right and a status bar below it; the controls on a page stand on the page's colour.
#include <windows.h>

#include <initializer_list>
#include <optional>

#include "ui/win/tab_control.h"

namespace velmado::ui {

struct PageFrameLayout {
    RECT pageArea{};      // the tab's display area, in the form's client coordinates
    RECT page{};          // where the page controls go: the display area less a margin
    int buttonTop = 0;    // the row of the buttons below the pages
    int buttonHeight = 0; // their height
    int closeLeft = 0;    // the close button's left edge
};

// Places the status bar, the close button at the bottom right and the tab control over the rest.
PageFrameLayout LayoutPageFrame(HWND form, TabControl& tabs, HWND statusBar, HWND closeButton,
                                UINT dpi);

// The messages every such dialog answers alike: the form's background with the page colour under
// the pages, the page colour behind static texts, check boxes and group boxes (not behind edits
// or the controls `offPage` below the pages) and the end of a theme.
std::optional<LRESULT> PageFrameMessage(HWND form, TabControl& tabs, const RECT& pageArea,
                                        UINT message, WPARAM wParam, LPARAM lParam,
                                        std::initializer_list<HWND> offPage);

} // namespace velmado::ui
