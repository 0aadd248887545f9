#include "desktop/win/window_layouts.h"

#include "common/file_trust.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/mru_list.h"
#include "common/win/other_window.h"
#include "common/win/processes.h"
#include "common/win/trust.h"
#include "common/win/version_info.h"
#include "common/win/window_identity.h"
#include "common/win/wow64.h"
#include "storage/win/text_files.h"
#include "ui/win/common_dialogs.h"

namespace velmado::desktop {

namespace {

constexpr wchar_t kQuestionCaption[] = L"Velmado - 確認";
constexpr UINT kLookupPauseMs = 100;

const wchar_t* OrNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The entry's window: by its handle while that lives, else by class and caption, class alone or
// caption alone; a window of another program does not count.
HWND FindLayoutWindow(const LayoutEntry& entry) {
    HWND window = reinterpret_cast<HWND>(entry.handle);
    if (window == nullptr || !IsWindow(window)) {
        window = nullptr;
        const wchar_t* className = OrNull(entry.className);
        const wchar_t* caption = OrNull(entry.caption);
        if (className != nullptr && caption != nullptr) {
            window = FindWindowW(className, caption);
        }
        if (window == nullptr && className != nullptr) {
            window = FindWindowW(className, nullptr);
        }
        if (window == nullptr && caption != nullptr) {
            window = FindWindowW(nullptr, caption);
        }
    }
    if (window != nullptr &&
        !common::EqualIgnoringAsciiCase(win::GetWindowExePath(window), entry.program)) {
        return nullptr;
    }
    return window;
}

bool Ask(HWND owner, const std::wstring& question) {
    return ui::AskQuestion(owner, question, kQuestionCaption, MB_YESNO) == IDYES;
}

// Asks whether to start the entry's program again and starts it; true when it was started.
bool OfferStart(const LayoutEntry& entry, HWND owner) {
    win::ForceForeground(owner);
    std::wstring description;
    {
        const win::RedirectionOff redirection;
        description = win::GetFileDescription(entry.program);
        if (description.empty()) {
            description = common::FileBaseName(win::LongPathName(entry.program));
        }
    }
    if (!Ask(owner, StartQuestion(description, entry.program, entry.arguments))) {
        return false;
    }
    std::wstring arguments = entry.arguments;
    if (!arguments.empty() && !Ask(owner, ArgumentsQuestion(arguments))) {
        arguments.clear();
    }
    const win::RedirectionOff redirection;
    const std::wstring folder = common::FolderPart(entry.program);
    switch (ChooseStartMethod(entry.elevated, win::ElevatedUnderUac())) {
    case StartMethod::Shell:
        win::ShellRun(owner, entry.program, arguments, folder, SW_SHOWDEFAULT);
        break;
    case StartMethod::Elevated:
        win::RunElevated(owner, entry.program, arguments);
        break;
    case StartMethod::NonElevated:
        win::RunNonElevated(L"Velmado_Temp", entry.program, arguments);
        break;
    }
    return true;
}

// The program may be offered for a start: it exists on a local drive. One elsewhere is refused
// before the file is looked for, as even that would reach out to a server.
bool Startable(const std::wstring& program, const LayoutRestoreContext& context) {
    if (program.empty() || !MayStartProgram(program)) {
        return false;
    }
    if (!win::OnLocalDrive(program)) {
        if (context.errorLog) {
            context.errorLog(program + L": ローカルドライブにないプログラムは起動しません");
        }
        return false;
    }
    return win::FileExistsNative(program);
}

// Puts the window back where the layout has it, when that place is on a monitor in use.
void PutBack(HWND window, const LayoutEntry& entry, const LayoutRestoreContext& context) {
    const common::Point centre = LayoutCentre(entry);
    if (!context.inUseAt || !context.inUseAt(centre)) {
        return;
    }
    const HWND owner = win::GetApplicationOwner(window);
    win::OtherWindow other(window);
    if (!entry.maximized) {
        if (owner != nullptr && IsZoomed(owner)) {
            win::OtherWindow(owner).Show(win::ShowCommand::Restore);
        }
        if (IsZoomed(window)) {
            other.Show(win::ShowCommand::Restore);
        }
        other.MoveTo(entry.rect);
        return;
    }
    // Moved first, so that it maximises on the monitor it was on.
    other.MoveTo(entry.rect);
    if (owner != nullptr && !IsZoomed(owner)) {
        win::OtherWindow(owner).Show(win::ShowCommand::Maximize);
    }
    if (!IsZoomed(window)) {
        other.Show(win::ShowCommand::Maximize);
    }
}

} // namespace

WindowLayouts::WindowLayouts(std::wstring defaultFile, std::wstring recentFile)
    : layoutFilePath_(std::move(defaultFile)), recentFile_(std::move(recentFile)) {
    lookupTimer_.SetInterval(kLookupPauseMs);
    lookupTimer_.OnTimer = [this] { LookAgain(); };
}

void WindowLayouts::Collect(HWND window, const std::wstring& program, const std::wstring& caption,
                            const std::wstring& className, const common::XYWH& rect) {
    if (IsIconic(window)) {
        return;
    }
    LayoutEntry entry;
    entry.program = program;
    entry.caption = caption;
    entry.className = className;
    entry.handle = reinterpret_cast<std::intptr_t>(window);
    entry.rect = rect;
    entry.maximized = IsZoomed(window) != FALSE;
    entry.style = static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
    entry.elevated = win::UacEnabled() && win::IsProcessElevated(window);
    entry.arguments = win::GetWindowCmdArgs(window, program);
    entries_.push_back(std::move(entry));
}

storage::FileStatus WindowLayouts::Write() {
    storage::IniDocument ini;
    WriteLayout(ini, entries_);
    const storage::FileStatus status =
        storage::SaveIniFile(ini, layoutFilePath_, storage::Encoding::Utf16LE);
    win::AddToMruList(recent_, layoutFilePath_, kMaxRecentLayouts);
    return status;
}

void WindowLayouts::Read() {
    entries_ = ReadLayout(storage::LoadIniFile(layoutFilePath_, storage::Encoding::Utf16LE));
    win::AddToMruList(recent_, layoutFilePath_, kMaxRecentLayouts);
}

void WindowLayouts::Restore(const LayoutRestoreContext& context) {
    if (asking_) {
        return; // a question of this restore is open
    }
    lookupTimer_.SetEnabled(false);
    run_ = {entries_, 0, 0, win::FileMayActOn(win::SystemTrust(), layoutFilePath_, nullptr),
            context};
    if (!run_.mayStart && context.errorLog) {
        context.errorLog(common::UntrustedFileNote(layoutFilePath_));
    }
    Advance();
}

void WindowLayouts::CancelRestore() {
    lookupTimer_.SetEnabled(false);
    run_ = {};
}

void WindowLayouts::Advance() {
    while (run_.next < run_.entries.size()) {
        const LayoutEntry entry = run_.entries[run_.next];
        const HWND window = FindLayoutWindow(entry);
        if (window != nullptr) {
            PutBack(window, entry, run_.context);
            ++run_.next;
            continue;
        }
        bool started = false;
        if (run_.mayStart && Startable(entry.program, run_.context)) {
            asking_ = true;
            started = OfferStart(entry, run_.context.owner);
            asking_ = false;
        }
        run_.lookupsLeft = WindowLookups(started, entry.elevated, win::ElevatedUnderUac());
        lookupTimer_.SetEnabled(true);
        return;
    }
    run_ = {};
}

void WindowLayouts::LookAgain() {
    if (run_.next >= run_.entries.size()) {
        lookupTimer_.SetEnabled(false);
        return;
    }
    const LayoutEntry entry = run_.entries[run_.next];
    const HWND window = FindLayoutWindow(entry);
    if (window == nullptr && --run_.lookupsLeft > 0) {
        return;
    }
    lookupTimer_.SetEnabled(false);
    if (window != nullptr) {
        PutBack(window, entry, run_.context);
    }
    ++run_.next;
    Advance();
}

void WindowLayouts::LoadRecent() {
    recent_ = storage::LoadListFromFile(recentFile_, storage::Encoding::Utf16LE);
    std::erase_if(recent_, [](const std::wstring& path) { return !win::SafeFileExists(path); });
}

storage::FileStatus WindowLayouts::SaveRecent() const {
    return storage::SaveListToFile(recent_, recentFile_, storage::Encoding::Utf16LE);
}

} // namespace velmado::desktop
