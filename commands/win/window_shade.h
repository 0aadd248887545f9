#pragma once
// The window shade: the target window is hidden behind a shade bar at its place, and comes back
// where the bar is when the bar is given back. Up to 100 windows can be shaded at a time; the bars
// are made when first needed.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "commands/target_window.h"
#include "commands/win/shade_bar.h"
#include "workarea/win/work_areas.h"

namespace velmado::commands {

struct ShadeOptions {
    bool offscreenCheck = false; // windows no monitor fully contains are not shaded
    bool topMost = true;         // FShadeTopMost; Ctrl held inverts it for the new bar
    int opacityIndex = 19;       // MShadeTrans: opacity 5 x index + 5 percent
};

struct ShadeHooks {
    // A bar asks for its window back (Esc, a click on its button).
    std::function<void(HWND bar)> giveBackRequest;
    std::function<ShadeOptions()> options;
    // Logs a window before it is hidden; false when that failed (the window then stays).
    std::function<bool(HWND)> addHideLog;
    std::function<void()> actionFlash; // the main tray icon's shade image and sound
    // Shown on a bar when the shaded program has no icon; not owned.
    std::function<HICON()> fallbackIcon;
};

class WindowShade {
public:
    static constexpr std::size_t kMaxBars = 100;

    // A maximised window's bar lies at the top of its monitor's configured work area.
    explicit WindowShade(const workarea::WorkAreas& areas) : areas_(areas) {}

    ShadeHooks hooks;

    // Gives the windows of `aimed` back when it is a visible bar; false when it is none.
    bool Proc_UnShade(HWND aimed);
    // Shades the target behind a bar of its own.
    void Proc_Shade(const TargetWindow& target);
    // Every visible bar gives its windows back (the end of the run; the shade option switched
    // off), bringing none to the foreground.
    void GiveBackAll();
    // Frees the bars whose windows are gone or were shown by other means, and keeps each bar's
    // caption the window's.
    void CleanUp();
    // The bars that stay on top go back on top (another program became active).
    void PutBarsOnTop();
    // The window a visible bar stands for; null when `window` is no such bar.
    HWND ShadedBy(HWND window) const;

private:
    ShadeBar* FreeBar();
    // Shows the bar's windows at the bar's place; the last one shown, or null.
    HWND GiveBack(ShadeBar& bar);

    const workarea::WorkAreas& areas_;
    // Never shrinks, and each bar stays where it is: showing windows lets other messages in,
    // which may take a new bar meanwhile.
    std::vector<std::unique_ptr<ShadeBar>> bars_;
};

} // namespace velmado::commands
