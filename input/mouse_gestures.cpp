#include "input/mouse_gestures.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/entry_list.h"
#include "common/paths.h"
#include "common/text.h"

namespace velmado::input {

namespace {

// Programs and classes that scroll well by themselves, or whose windows break when sent scroll
// messages.
constexpr std::array<std::wstring_view, 3> kSelfScrollingPrograms = {
    L"APPLICATIONFRAMEHOST.EXE", L"SHELLEXPERIENCEHOST.EXE", L"STARTMENUEXPERIENCEHOST.EXE"};
constexpr std::array<std::wstring_view, 2> kSelfScrollingClasses = {L"Chrome_WidgetWin_1",
                                                                    L"Chrome_RenderWidgetHostHWND"};

bool ContainsIgnoringAsciiCase(std::wstring_view text, std::wstring_view part) {
    const auto fold = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](wchar_t a, wchar_t b) { return fold(a) == fold(b); }) != text.end();
}

HookVerdict Swallow(HookRequest request = HookRequest::None) {
    return {.swallow = true, .request = request};
}

HookVerdict Post(HookRequest request, RequestWindow window = RequestWindow::Ancestor) {
    return {.swallow = false, .request = request, .window = window};
}

} // namespace

bool IsBorderHit(int code) {
    return code >= hit::kLeft && code <= hit::kBottomRight;
}

bool IsTitleBarHit(int code) {
    return code == hit::kCaption || code == hit::kMinButton || code == hit::kMaxButton ||
           code == hit::kClose || code == hit::kHelp;
}

HookVerdict ClassifyButton(MouseEvent event, const ButtonFacts& facts) {
    const int code = facts.hit;
    if (code == hit::kNowhere) {
        return {};
    }
    switch (event) {
    case MouseEvent::LeftDown:
        if (code == hit::kCaption && facts.ancestorZoomed) {
            return Post(HookRequest::CaptionLeftDown);
        }
        return {};
    case MouseEvent::RightDown:
    case MouseEvent::RightUp: {
        const bool down = event == MouseEvent::RightDown;
        if (IsBorderHit(code)) {
            return Swallow(down ? HookRequest::BorderRight : HookRequest::None);
        }
        if (code == hit::kClose) {
            return Swallow(down ? HookRequest::CloseRight : HookRequest::None);
        }
        if (code == hit::kSysMenu) {
            return Swallow(down ? HookRequest::None : HookRequest::SysMenuRight);
        }
        return {};
    }
    case MouseEvent::MiddleUp:
        if (IsBorderHit(code)) {
            return Post(HookRequest::BorderMiddle);
        }
        if (code == hit::kClose) {
            return Post(HookRequest::CloseMiddle);
        }
        if (code == hit::kSysMenu) {
            return Post(HookRequest::SysMenuMiddle);
        }
        if (facts.ancestorIsTaskbar || facts.isStartButton) {
            return Post(HookRequest::TaskbarMiddle, RequestWindow::UnderCursor);
        }
        if (code == hit::kCaption && facts.inCaptionStrip) {
            return Post(HookRequest::CaptionMiddle);
        }
        return {};
    case MouseEvent::Move:
    case MouseEvent::Wheel:
    case MouseEvent::Other:
        break;
    }
    return {};
}

WheelVerdict ClassifyWheel(bool forward, int hitCode, bool overTaskbar,
                           const WheelOptions& options) {
    WheelVerdict verdict;
    if (hitCode != hit::kClient) {
        const bool frame = (options.borderWheel && IsBorderHit(hitCode)) ||
                           (options.iconWheel && hitCode == hit::kSysMenu) ||
                           (options.capWheel && IsTitleBarHit(hitCode));
        if (frame) {
            verdict.frameRequest =
                forward ? HookRequest::WheelFrameUp : HookRequest::WheelFrameDown;
        }
    }
    const bool frameArea =
        IsTitleBarHit(hitCode) || IsBorderHit(hitCode) || hitCode == hit::kSysMenu;
    verdict.scrollBranch =
        hitCode == hit::kClient || (options.taskbarCaptions && overTaskbar) || !frameArea;
    return verdict;
}

bool IsScrollCandidate(const std::wstring& program, const std::wstring& className,
                       const std::wstring& ancestorClass,
                       const std::vector<std::wstring>& scrollList, bool forced) {
    if (forced) {
        return true;
    }
    if (common::ContainsEntry(scrollList, program + L"," + className) ||
        common::ContainsEntry(scrollList, program + L"," + ancestorClass) ||
        common::ContainsEntry(scrollList, program + L"," + ancestorClass + L"," + className)) {
        return false;
    }
    const std::wstring name = common::FileName(program);
    for (const std::wstring_view excluded : kSelfScrollingPrograms) {
        if (common::EqualIgnoringAsciiCase(name, excluded)) {
            return false;
        }
    }
    if (std::find(kSelfScrollingClasses.begin(), kSelfScrollingClasses.end(), className) !=
        kSelfScrollingClasses.end()) {
        return false;
    }
    return !ContainsIgnoringAsciiCase(className, L"afx:");
}

std::optional<int> BorderPlacementTag(int hitCode) {
    switch (hitCode) {
    case hit::kLeft:
    case hit::kRight:
        return 1;
    case hit::kTop:
    case hit::kBottom:
        return 0;
    case hit::kTopLeft:
        return 20;
    case hit::kTopRight:
        return 21;
    case hit::kBottomLeft:
        return 22;
    case hit::kBottomRight:
        return 23;
    default:
        return std::nullopt;
    }
}

Gates ComputeGates(const GateFacts& facts, const GateSettings& settings, int wheelActC) {
    bool allowed = !settings.capDisable || (facts.fullCaption && facts.normalWindow);
    allowed = allowed || facts.shellWindow;
    Gates gates;
    gates.wheelActC = settings.wheelAct && !settings.xMouseAct && !settings.focus &&
                              wheelActC != 2 && !facts.foreground
                          ? 1
                          : 0;
    if (gates.wheelActC != 1) {
        allowed = allowed && !facts.inScrollList;
    }
    gates.wheel = settings.scroll > 0 && settings.hookInstalled && (settings.dialogOpen || allowed);
    gates.mouse = settings.mouseHook && settings.hookInstalled && !facts.inMouseList;
    if (facts.inHookList) {
        gates.mouse = gates.wheel = false;
    }
    return gates;
}

Confinement Confine(const ConfineFacts& facts) {
    if (!facts.onMonitor) {
        return Confinement::Nothing;
    }
    if (facts.monitorAllowed) {
        return Confinement::Remember;
    }
    if (!facts.lastOnMonitor) {
        return Confinement::Nothing;
    }
    return facts.lastAllowed ? Confinement::PutBack : Confinement::PutToCentre;
}

} // namespace velmado::input
