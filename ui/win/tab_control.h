#pragma once
// A tab control whose pages are sibling controls laid over its display area.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/win/handles.h"

namespace velmado::ui {

class TabControl {
public:
    bool Create(HWND parent, int id, const std::vector<std::wstring>& captions, HFONT font);
    HWND Handle() const { return tab_; }
    int Index() const;
    // Selects the tab without OnChange.
    void SetIndex(int index);
    // The display area in the parent's client coordinates, for the tab control placed at `frame`.
    RECT DisplayRect(const RECT& frame) const;
    // The parent passes its WM_NOTIFY here; a value answers the notification.
    std::optional<LRESULT> Notify(const NMHDR& header);

    // The brush and colour of the page area under visual styles (sampled from the theme's
    // pane); null without them, when the page is the dialog colour. Reset on a theme change.
    HBRUSH PageBrush();
    COLORREF PageColor() const { return pageColor_; }
    void ThemeChanged() {
        pageBrush_.reset();
        pageKnown_ = false;
    }

    // The page chosen by a key: Ctrl+Tab and Ctrl+PageDown go to the next page, with Shift or
    // PageUp to the previous one; Alt with a page's access key (`accessKeys`, one lower-case
    // letter per page) to that page. Nothing for other messages.
    std::optional<int> PageFromKey(const MSG& message, std::wstring_view accessKeys) const;
    // Paints the form's background with the page area in the page colour; nothing without visual
    // styles, when the form's own background is right.
    std::optional<LRESULT> EraseBackground(HWND form, HDC dc, const RECT& pageArea);
    // The background of a static text, check box or group box that stands on the page.
    std::optional<LRESULT> PageControlColor(HDC dc);

    // A tab was chosen by the user.
    std::function<void()> OnChange;

private:
    HWND tab_ = nullptr;
    win::UniqueGdiObject pageBrush_;
    COLORREF pageColor_ = 0;
    bool pageKnown_ = false;
};

} // namespace velmado::ui
