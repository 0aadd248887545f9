#include "input/win/mouse_hook.h"

#include <algorithm>
#include <utility>

#include "common/win/handles.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"

namespace velmado::input {

namespace {

constexpr UINT kHitTestTimeoutMs = 100;
constexpr DWORD kHitMemoMs = 200;
// Thread messages of the hook thread.
constexpr UINT kRenewMessage = WM_APP + 1;

// The one hook of the process; the hook procedure has no other way to reach it.
std::atomic<MouseHook*> g_hook{nullptr};

// What the window under the cursor answers for the point; a window that does not answer in time
// is nowhere.
int HitCode(HWND window, POINT point) {
    DWORD_PTR result = 0;
    if (window == nullptr ||
        SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y), SMTO_ABORTIFHUNG,
                            kHitTestTimeoutMs, &result) == 0) {
        return hit::kNowhere;
    }
    return static_cast<int>(static_cast<LRESULT>(result));
}

MouseEvent EventOf(WPARAM message) {
    switch (message) {
    case WM_MOUSEMOVE:
        return MouseEvent::Move;
    case WM_LBUTTONDOWN:
        return MouseEvent::LeftDown;
    case WM_RBUTTONDOWN:
        return MouseEvent::RightDown;
    case WM_RBUTTONUP:
        return MouseEvent::RightUp;
    case WM_MBUTTONUP:
        return MouseEvent::MiddleUp;
    case WM_MOUSEWHEEL:
        return MouseEvent::Wheel;
    default:
        return MouseEvent::Other;
    }
}

bool Down(int key) {
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

std::uint64_t Pack(POINT point) {
    return static_cast<std::uint32_t>(point.x) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.y)) << 32);
}

POINT Unpack(std::uint64_t packed) {
    return {static_cast<LONG>(static_cast<std::int32_t>(packed & 0xFFFFFFFFu)),
            static_cast<LONG>(static_cast<std::int32_t>(packed >> 32))};
}

} // namespace

HHOOK SetSystemMouseHook(HOOKPROC procedure) {
    return SetWindowsHookExW(WH_MOUSE_LL, procedure, GetModuleHandleW(nullptr), 0);
}

bool WheelModifiersHeld() {
    constexpr int kKeys[] = {VK_MENU,    VK_CONTROL, VK_SHIFT,    VK_LBUTTON,
                             VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2};
    return std::any_of(std::begin(kKeys), std::end(kKeys), Down);
}

bool MouseHook::Install(HWND target) {
    if (Installed()) {
        return true;
    }
    if (thread_.joinable()) {
        thread_.join(); // its hook was lost in a renewal, and it ended
    }
    target_ = target;
    movePending_ = false;
    const win::UniqueHandle started(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!started) {
        return false;
    }
    g_hook.store(this);
    thread_ = std::thread([this, event = started.get()] { Run(event); });
    WaitForSingleObject(started.get(), INFINITE);
    if (!hooked_) {
        thread_.join();
        g_hook.store(nullptr);
        return false;
    }
    return true;
}

void MouseHook::Uninstall() {
    if (!thread_.joinable()) {
        return;
    }
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    g_hook.store(nullptr);
    mouseGate_ = wheelGate_ = confine_ = false;
}

bool MouseHook::Renew() {
    const win::UniqueHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!Installed() || !done ||
        !PostThreadMessageW(threadId_, kRenewMessage, reinterpret_cast<WPARAM>(done.get()), 0)) {
        return Installed();
    }
    WaitForSingleObject(done.get(), INFINITE);
    return Installed();
}

POINT MouseHook::TakeMove() {
    movePending_ = false;
    return Unpack(lastMove_.load());
}

void MouseHook::Update(MouseHookSettings settings) {
    mouseGate_ = settings.mouseGate;
    wheelGate_ = settings.wheelGate;
    confine_ = settings.confine;
    const std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

void MouseHook::Run(HANDLE started) {
    // The system waits for the hook on every mouse event: it must get the processor at once.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    threadId_ = GetCurrentThreadId();
    MSG message;
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE); // the thread's queue
    const bool hooked = SetHook();
    SetEvent(started);
    if (!hooked) {
        return;
    }
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == nullptr && message.message == kRenewMessage) {
            // A thread without its hook ends, so that the next install starts afresh.
            if (!RenewOnThread(reinterpret_cast<HANDLE>(message.wParam))) {
                break;
            }
            continue;
        }
        DispatchMessageW(&message);
    }
    if (hook_ != nullptr) {
        UnhookWindowsHookEx(std::exchange(hook_, nullptr));
    }
    hooked_ = false;
}

bool MouseHook::SetHook() {
    hook_ = setHook_(HookProc);
    hooked_ = hook_ != nullptr;
    return hooked_;
}

bool MouseHook::RenewOnThread(HANDLE done) {
    UnhookWindowsHookEx(std::exchange(hook_, nullptr));
    const bool hooked = SetHook();
    SetEvent(done);
    return hooked;
}

// The main thread may be busy: however many moves come meanwhile, one request waits for it.
void MouseHook::PostMove(POINT point) {
    lastMove_ = Pack(point);
    if (!movePending_.exchange(true) &&
        !PostMessageW(target_, static_cast<UINT>(HookRequest::CursorMoved), 0, 0)) {
        movePending_ = false;
    }
}

LRESULT CALLBACK MouseHook::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT next = CallNextHookEx(nullptr, code, wParam, lParam);
    MouseHook* hook = g_hook.load();
    if (code != HC_ACTION || hook == nullptr) {
        return next;
    }
    const LRESULT verdict =
        hook->Classify(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
    return verdict != 0 ? verdict : next;
}

LRESULT MouseHook::Classify(WPARAM message, const MSLLHOOKSTRUCT& event) {
    lastEvent_ = GetTickCount();
    const MouseEvent kind = EventOf(message);
    if (kind == MouseEvent::Wheel) {
        return wheelGate_ ? ClassifyWheel(event) : 0;
    }
    if (kind == MouseEvent::Move) {
        if (confine_) {
            PostMove(event.pt);
        }
        return 0;
    }
    if (message == WM_MBUTTONDOWN) {
        // Asked now: the bar may be gone by the time the button comes up.
        DWORD process = 0;
        GetWindowThreadProcessId(WindowFromPoint(event.pt), &process);
        middleOnOwnWindow_ = process == GetCurrentProcessId();
        return 0;
    }
    if (kind == MouseEvent::MiddleUp && std::exchange(middleOnOwnWindow_, false)) {
        return 0;
    }
    bool swallow = false;
    if (kind != MouseEvent::Other && mouseGate_) {
        ClassifyButton(message, event, swallow);
    }
    return swallow ? 1 : 0;
}

LRESULT MouseHook::ClassifyWheel(const MSLLHOOKSTRUCT& event) {
    if (WheelModifiersHeld()) {
        return 0;
    }
    const bool forward = static_cast<short>(HIWORD(event.mouseData)) > 0;
    const HWND window = WindowFromPoint(event.pt);
    RECT windowRect{};
    const int hitCode = HitAt(window, event.pt, windowRect);
    WheelOptions options;
    bool overTaskbar = false;
    {
        const std::lock_guard lock(mutex_);
        options = settings_.wheel;
        overTaskbar = std::find(settings_.taskbars.begin(), settings_.taskbars.end(), window) !=
                      settings_.taskbars.end();
    }
    const WheelVerdict verdict = input::ClassifyWheel(forward, hitCode, overTaskbar, options);
    if (verdict.frameRequest != HookRequest::None) {
        Post(verdict.frameRequest, hitCode, window);
    }
    if (!verdict.scrollBranch) {
        return 1;
    }
    const WheeledIdentity& identity = IdentityOf(window);
    bool candidate = false;
    {
        const std::lock_guard lock(mutex_);
        candidate = IsScrollCandidate(identity.program, identity.className, identity.ancestorClass,
                                      settings_.scrollList, settings_.forceScroll);
    }
    if (!candidate) {
        return 0;
    }
    Post(forward ? HookRequest::WheelClientUp : HookRequest::WheelClientDown, hitCode, window);
    return 1;
}

const MouseHook::WheeledIdentity& MouseHook::IdentityOf(HWND window) {
    constexpr DWORD kFreshMs = 1000;
    const DWORD now = GetTickCount();
    if (window != wheeled_.window || now - wheeled_.readAt > kFreshMs) {
        const HWND ancestor = win::CaptionedAncestor(window);
        wheeled_ = {.window = window,
                    .readAt = now,
                    .program = win::GetWindowExePath(ancestor),
                    .className = win::WindowClass(window),
                    .ancestorClass = win::WindowClass(ancestor)};
    }
    return wheeled_;
}

void MouseHook::ClassifyButton(WPARAM message, const MSLLHOOKSTRUCT& event, bool& swallow) {
    const HWND window = WindowFromPoint(event.pt);
    const HWND ancestor = win::CaptionedAncestor(window);
    ButtonFacts facts;
    // The left button matters only on a maximised window: the most frequent click goes by
    // without asking the window anything.
    if (message == WM_LBUTTONDOWN) {
        facts.ancestorZoomed = IsZoomed(ancestor) != FALSE;
        if (!facts.ancestorZoomed) {
            return;
        }
    }
    RECT windowRect{};
    facts.hit = HitAt(window, event.pt, windowRect);
    if (facts.hit == hit::kNowhere) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        facts.ancestorIsTaskbar = std::find(settings_.taskbars.begin(), settings_.taskbars.end(),
                                            ancestor) != settings_.taskbars.end();
        facts.isStartButton = window != nullptr && window == settings_.startButton;
    }
    // Only a middle click on the caption asks where in the caption it was.
    facts.inCaptionStrip = message == WM_MBUTTONUP && facts.hit == hit::kCaption &&
                           InCaptionStrip(ancestor, window, windowRect, event.pt);
    const HookVerdict verdict = input::ClassifyButton(EventOf(message), facts);
    swallow = verdict.swallow;
    if (verdict.request != HookRequest::None) {
        Post(verdict.request, facts.hit,
             verdict.window == RequestWindow::Ancestor ? ancestor : window);
    }
}

bool MouseHook::InCaptionStrip(HWND ancestor, HWND window, const RECT& windowRect, POINT point) {
    RECT rect = windowRect;
    if (ancestor != window && !GetWindowRect(ancestor, &rect)) {
        return false;
    }
    constexpr DWORD kMetricsFreshMs = 1000;
    const DWORD now = GetTickCount();
    if (captionStrip_.readAt == 0 || now - captionStrip_.readAt > kMetricsFreshMs) {
        captionStrip_ = {.readAt = now,
                         .height = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME)};
    }
    return point.y < rect.top + captionStrip_.height;
}

int MouseHook::HitAt(HWND window, POINT point, RECT& rect) {
    if (window == nullptr || !GetWindowRect(window, &rect)) {
        return hit::kNowhere;
    }
    const DWORD now = GetTickCount();
    for (const HitMemo& m : hitMemos_) {
        if (window == m.window && point.x == m.point.x && point.y == m.point.y &&
            EqualRect(&rect, &m.rect) && now - m.at <= kHitMemoMs) {
            return m.code;
        }
    }
    HitMemo& oldest = *std::min_element(
        hitMemos_.begin(), hitMemos_.end(),
        [now](const HitMemo& a, const HitMemo& b) { return now - a.at > now - b.at; });
    oldest = {
        .window = window, .point = point, .rect = rect, .at = now, .code = HitCode(window, point)};
    return oldest.code;
}

void MouseHook::Post(HookRequest request, int hitCode, HWND window) const {
    PostMessageW(target_, static_cast<UINT>(request), static_cast<WPARAM>(hitCode),
                 reinterpret_cast<LPARAM>(window));
}

} // namespace velmado::input
