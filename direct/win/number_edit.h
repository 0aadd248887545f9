#pragma once
// The numeric entry control: an edit that takes only a whole number of up to five digits, with a
// minus sign where the number may be negative, from the keyboard and from the clipboard alike.
//
//   SaNumEdit left({.allowMinus = true});
//   left.Create(form, kEditX, font);
//   left.SetValue(-1200);
//   int x = left.Value();
#include <windows.h>

#include "direct/number_text.h"

namespace velmado::direct {

class SaNumEdit {
public:
    explicit SaNumEdit(NumberRules rules) : rules_(rules) {}
    SaNumEdit(const SaNumEdit&) = delete;
    SaNumEdit& operator=(const SaNumEdit&) = delete;
    ~SaNumEdit();

    bool Create(HWND parent, int id, HFONT font);
    HWND Handle() const { return edit_; }
    int Value() const;
    void SetValue(int value);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    // Puts the text in place of the selection when the result is still a number; else beeps.
    void Insert(const std::wstring& typed);

    NumberRules rules_;
    HWND edit_ = nullptr;
};

} // namespace velmado::direct
