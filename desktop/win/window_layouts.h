#pragma once
// The desktop window layout in memory, its ".win" file and the recent layouts: collected by the
// window pass, written and read whole, and restored window by window, starting a program again
// where its window is gone and the user agrees.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "desktop/window_layout.h"
#include "storage/win/file_io.h"
#include "ui/win/timer.h"

namespace velmado::desktop {

inline constexpr std::size_t kMaxRecentLayouts = 5;

struct LayoutRestoreContext {
    HWND owner = nullptr; // the questions' and the elevation prompt's owner
    // Whether a point lies on a monitor whose work area is in use: only there are windows put
    // back.
    std::function<bool(common::Point)> inUseAt;
    // A program the layout names and that is not started, for the error log.
    std::function<void(const std::wstring&)> errorLog;
};

class WindowLayouts {
public:
    WindowLayouts(std::wstring defaultFile, std::wstring recentFile);

    // The file that "保存" writes; the default layout file until another is opened or saved.
    const std::wstring& LayoutFilePath() const { return layoutFilePath_; }
    void SetLayoutFilePath(std::wstring path) { layoutFilePath_ = std::move(path); }
    std::vector<std::wstring>& Recent() { return recent_; }
    const std::vector<LayoutEntry>& Entries() const { return entries_; }

    // Collecting: emptied, then one step of the window pass per window (minimised ones are left
    // out).
    void Clear() { entries_.clear(); }
    void Collect(HWND window, const std::wstring& program, const std::wstring& caption,
                 const std::wstring& className, const common::XYWH& rect);

    // The layout into / from the layout file, which then heads the recent layouts.
    storage::FileStatus Write();
    void Read();
    // Puts the windows of the layout back in order. A program started again gets 5 s to show its
    // window; the wait runs on a timer, so the program stays responsive, and a new restore
    // replaces one that is waiting.
    void Restore(const LayoutRestoreContext& context);
    void CancelRestore();

    // The recent layouts that still exist / all of them, into DesktopWinMRU.ini.
    void LoadRecent();
    storage::FileStatus SaveRecent() const;

private:
    // Restores entries from the next one on until one has to wait for its window.
    void Advance();
    void LookAgain();

    struct RestoreRun {
        std::vector<LayoutEntry> entries; // a copy: the questions pump messages
        std::size_t next = 0;
        int lookupsLeft = 0;
        bool mayStart = false; // the file may make this instance start programs
        LayoutRestoreContext context;
    };
    RestoreRun run_;
    bool asking_ = false;
    ui::Timer lookupTimer_;
    std::wstring layoutFilePath_;
    std::wstring recentFile_;
    std::vector<LayoutEntry> entries_;
    std::vector<std::wstring> recent_;
};

} // namespace velmado::desktop
