#pragma once
// Dialog placement and the file dialogs' view. Every ordinary "#32770" dialog that the window pass
// finds comes here while the rules are on: a dialog no rule covers can be centred on its monitor
// when first seen; an open or save dialog comes back where and as large as the user last had one
// of its program on this monitor layout, and its file list can be switched to the details view
// with grid lines and full-row selection. The remembered rectangles are kept in Dialog.xml.
//
//   DialogPlacement dialogs;
//   dialogs.hooks.options = [&] { return DialogOptions{...}; };
//   dialogs.Load(dialogXml, key);
//   dialogs.Proc_MoveDialog(window, program, caption, className, rect);  // from the pass
//   dialogs.Save(dialogXml);
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "rules/dialog_list.h"

namespace velmado::rules {

// The tray menu's dialog switches.
struct DialogOptions {
    bool center = false;    // centre dialogs that no rule covers
    bool save = false;      // remember and apply the file dialogs' rectangles
    bool detail = false;    // details view
    bool grid = false;      // grid lines
    bool rowSelect = false; // full-row selection
    bool enabled = false;   // the three view options take effect
};

struct DialogPlacementHooks {
    std::function<DialogOptions()> options;
    // A rule of the rule list matches the dialog.
    std::function<bool(const std::wstring& program, const std::wstring& caption,
                       const std::wstring& className, std::uint32_t style)>
        ruleMatches;
    // Centres the dialog in the work area of its monitor.
    std::function<void(HWND)> centre;
    // The tray icon shows that a dialog was placed.
    std::function<void()> actionFlash;
    // The last remembered rectangle, the default for programs without one of their own; the rule
    // editor keeps it with the rule file.
    std::function<common::XYWH()> lastRect;
    std::function<void(const common::XYWH&)> setLastRect;
    // The desktop key of the monitor layout now; empty when unset.
    std::function<std::wstring()> desktopKey;
};

class DialogPlacement {
public:
    DialogPlacementHooks hooks;

    // One dialog found by the pass, its rectangle as the pass read it.
    void Proc_MoveDialog(HWND dialog, const std::wstring& program, const std::wstring& caption,
                         const std::wstring& className, const common::XYWH& rect);
    // Drops what names dialogs that have closed; before every pass.
    void Proc_DeleteDialog();
    // The window in front at a tick: true when it is a file dialog now showing another folder,
    // whose list then gets the view options again in the next pass.
    bool Func_FolderChanged(HWND foreground);

    // The folder a file dialog shows; empty when it has no folder text.
    static std::wstring Func_GetAddressDlg(HWND dialog);
    // Sets the file list's grid and row-select style by ListStyleMode; false when the dialog has
    // no visible, enabled file list.
    static bool Func_SetListViewStyle(HWND dialog, int mode);

    // Reads the remembered rectangles; entries without a layout take `desktopKey`. The error
    // text for the log, empty when all went well.
    std::wstring Load(const std::wstring& path, const std::wstring& desktopKey);
    // Keeps only the remembered rectangles and writes them. The error text, empty when all went
    // well.
    std::wstring Save(const std::wstring& path);

    const DialogList& List() const { return ListViewDialog; }

private:
    DialogOptions Options() const { return hooks.options ? hooks.options() : DialogOptions{}; }
    bool RuleMatches(HWND dialog, const std::wstring& program, const std::wstring& caption,
                     const std::wstring& className) const;
    common::XYWH LastRect() const;
    void SetLastRect(const common::XYWH& rect);
    void Flash() const;
    void ApplyView(HWND dialog, const DialogOptions& options);
    // A file dialog seen for the first time gets its program's rectangle.
    void PlaceFileDialog(HWND dialog, const common::XYWH& rect, const std::wstring& key,
                         const std::wstring& program);

    DialogList ListViewDialog;
    std::vector<HWND> ListBoxDialogDetail;  // file lists set to the details view
    std::vector<HWND> ListBoxDialogGridLow; // file lists given their grid and row style
    bool FPPDialogGrid = false;             // the switches at the previous call
    bool FPPDialogSel = false;
    std::wstring MDialogAdrB; // the folder the file dialog in front showed last
};

} // namespace velmado::rules
