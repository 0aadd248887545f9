#pragma once
// What the low-level mouse hook makes of a mouse event: where on the window under the cursor it
// happened (its hit code), whether the event is swallowed, and which request goes to the main
// form. The hook only classifies; the main form acts on the requests later. Also the gates that
// the main timer computes for the window under the cursor, and the cursor's confinement to the
// enabled monitors.
#include <optional>
#include <string>
#include <vector>

namespace velmado::input {

// The values a window answers to WM_NCHITTEST that the gestures tell apart.
namespace hit {
inline constexpr int kNowhere = 0;
inline constexpr int kClient = 1;
inline constexpr int kCaption = 2;
inline constexpr int kSysMenu = 3;
inline constexpr int kHScroll = 6;
inline constexpr int kVScroll = 7;
inline constexpr int kMinButton = 8;
inline constexpr int kMaxButton = 9;
inline constexpr int kLeft = 10;
inline constexpr int kRight = 11;
inline constexpr int kTop = 12;
inline constexpr int kTopLeft = 13;
inline constexpr int kTopRight = 14;
inline constexpr int kBottom = 15;
inline constexpr int kBottomLeft = 16;
inline constexpr int kBottomRight = 17;
inline constexpr int kClose = 20;
inline constexpr int kHelp = 21;
} // namespace hit

bool IsBorderHit(int code);
// The caption and its buttons: where the wheel opens the window list.
bool IsTitleBarHit(int code);

// The requests the hook posts to the main form (WM_USER + 101 ...).
enum class HookRequest : unsigned {
    None = 0,
    CloseRight = 1125,    // right button down on the close button
    CloseMiddle = 1126,   // middle button up on the close button
    CaptionMiddle = 1127, // middle button up on the caption strip: shade
    TaskbarMiddle = 1128, // middle button up on a taskbar or the start button
    SysMenuMiddle = 1129, // middle button up on the system-menu icon
    SysMenuRight = 1130,  // right button up on the system-menu icon: to the tray
    BorderRight = 1131,   // right button down on a border: window menu
    BorderMiddle = 1132,  // middle button up on a border: maximise one way or a quarter
    CursorMoved = 1134,   // the cursor moved while some monitor is off limits (where: TakeMove)
    WheelClientUp = 1135, // wheel forward over a client area
    WheelClientDown = 1136,
    WheelFrameUp = 1137, // wheel forward over a caption, its buttons, a border or the icon
    WheelFrameDown = 1138,
    CaptionLeftDown = 1139, // left button down on the caption of a maximised window
};
inline constexpr unsigned kFirstHookRequest = 1125;
inline constexpr unsigned kLastHookRequest = 1139;

enum class MouseEvent { Move, LeftDown, RightDown, RightUp, MiddleUp, Wheel, Other };

// Which window a request names.
enum class RequestWindow { Ancestor, UnderCursor };

struct HookVerdict {
    bool swallow = false;
    HookRequest request = HookRequest::None;
    RequestWindow window = RequestWindow::Ancestor;
    bool operator==(const HookVerdict&) const = default;
};

// What the hook found out about the window under the cursor for a button event.
struct ButtonFacts {
    int hit = hit::kNowhere;
    bool ancestorZoomed = false;    // its captioned ancestor is maximised
    bool ancestorIsTaskbar = false; // ... is the taskbar or another known taskbar
    bool isStartButton = false;     // the window under the cursor is the start button
    bool inCaptionStrip = false;    // the cursor is within the ancestor's top caption strip
};

// A button event while the button gestures are allowed. Right clicks on a border, the close
// button and the system-menu icon are swallowed whatever the options say, so that the window
// never sees half of a gesture.
HookVerdict ClassifyButton(MouseEvent event, const ButtonFacts& facts);

struct WheelOptions {
    bool borderWheel = false;     // FBorderWheel
    bool iconWheel = false;       // FIconWheel (and the system is XP or later)
    bool capWheel = false;        // FCapWheel
    bool taskbarCaptions = false; // Windows 11 22H2 and later: the taskbar answers as a frame
};

struct WheelVerdict {
    HookRequest frameRequest = HookRequest::None; // 1137/1138 or none
    bool scrollBranch = false; // the client-area scroll candidates are looked at next
    bool operator==(const WheelVerdict&) const = default;
};

// A wheel notch (forward when `forward`) with hit code `hitCode`, once the hook has taken it.
// `overTaskbar`: the window under the cursor is a known taskbar.
WheelVerdict ClassifyWheel(bool forward, int hitCode, bool overTaskbar,
                           const WheelOptions& options);

// Whether a wheel notch over a client area is scrolled by the program rather than passed on: the
// program, the class of the window under the cursor and that of its captioned ancestor against
// the wheel's exclusion list and the programs and classes that scroll by themselves.
// `forced`: the notch activates the window, or the settings dialog is open.
bool IsScrollCandidate(const std::wstring& program, const std::wstring& className,
                       const std::wstring& ancestorClass,
                       const std::vector<std::wstring>& scrollList, bool forced);

// The window-menu tag of the placement a middle click on a border makes: 1 maximise
// horizontally, 0 vertically, 20..23 the quarters; nothing for other hit codes.
std::optional<int> BorderPlacementTag(int hitCode);

// What the main timer knows about the window under the cursor for the gates.
struct GateFacts {
    bool fullCaption = false;  // its captioned ancestor has both bits of WS_CAPTION
    bool normalWindow = false; // ... passes the normal-window test
    bool shellWindow = false;  // ... is a taskbar or the desktop host
    bool foreground = false;   // ... is the foreground window
    bool inScrollList = false; // its program is in Scroll.ini
    bool inMouseList = false;  // ... in Mouse.ini
    bool inHookList = false;   // ... in Hook.ini
};

struct GateSettings {
    bool capDisable = false; // FCapDisable
    bool wheelAct = false;   // FWheelAct
    bool xMouseAct = false;  // FXMouseAct
    bool focus = false;      // FFocus
    int scroll = 0;          // MScroll
    bool mouseHook = false;  // FMouseHook
    bool hookInstalled = false;
    bool dialogOpen = false; // the settings dialog
};

struct Gates {
    bool mouse = false;
    bool wheel = false;
    int wheelActC = 0; // MWheelActC
    bool operator==(const Gates&) const = default;
};

// The gates for the window under the cursor; `wheelActC` is MWheelActC as it was.
Gates ComputeGates(const GateFacts& facts, const GateSettings& settings, int wheelActC);

// What becomes of the cursor on each move while a monitor is off limits.
enum class Confinement {
    Nothing,     // off every monitor, or nowhere known to go back to
    Remember,    // on a monitor it may be on: this is the place to go back to
    PutBack,     // back to the last place on an enabled monitor
    PutToCentre, // the last place is off limits too: to the primary work area's centre
};
struct ConfineFacts {
    bool onMonitor = false;      // the cursor is on a monitor
    bool monitorAllowed = false; // that monitor is enabled, or primary and the taskbar's
    bool lastOnMonitor = false;  // the remembered place lies on a monitor
    bool lastAllowed = false;    // ... on an enabled one
};
Confinement Confine(const ConfineFacts& facts);

} // namespace velmado::input
