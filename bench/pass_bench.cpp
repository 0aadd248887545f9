// The window pass of a one-shot run over 200 windows, with 1000 rules and with the work-area watch,
// against a bare walk that only reads every window's caption, class and program path; and the
// keeping of every window's placement against the same pass without it.
#include <chrono>
#include <memory>

#include "bench/bench.h"
#include "common/win/window_identity.h"
#include "monitors/win/monitor_return.h"
#include "rules/rule_set.h"
#include "rules/win/rule_engine.h"
#include "rules/window_pass.h"
#include "tests/e2e/harness.h"
#include "workarea/win/snap_engine.h"

namespace velmado::bench {
namespace {

BOOL CALLBACK ReadIdentity(HWND window, LPARAM count) {
    const win::WindowIdentity identity = win::GetWindowIdentity(window);
    *reinterpret_cast<std::size_t*>(count) += identity.programPath.size();
    return TRUE;
}

template <typename F> double Milliseconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// 200 probe windows and 1000 rules, 999 of them for other programs and one that every probe
// window matches without anything left to change.
struct Scene {
    e2e::Probe windows = e2e::Probe::Start(L"--count 200 --caption 窓 --rect 10,10,300,200");
    rules::RuleSet ruleList;
    rules::WindowStateList top{L""};
    rules::WindowStateList trans{L""};
    win::Screen screen;
    rules::RuleEngine engine{screen, ruleList, top, trans};
    rules::WindowPass pass{screen, RulesOn(), Rules()};

    static rules::PassSettings RulesOn() {
        rules::PassSettings settings;
        settings.rulesEnabled = [] { return true; };
        settings.resident = false;
        return settings;
    }
    rules::PassTargets Rules() {
        rules::PassTargets targets;
        targets.moveWindow = [this](HWND window, const std::wstring& program,
                                    const std::wstring& caption, const std::wstring& className,
                                    const common::XYWH& rect) {
            engine.Proc_MoveWindow(window, program, caption, className, rect);
        };
        return targets;
    }

    Scene() {
        rules::RuleList list;
        for (int i = 0; i < 999; ++i) {
            rules::Rule rule;
            rule[rules::Rule::Program] = L"C:\\Programs\\tool" + std::to_wstring(i) + L".exe";
            rule[rules::Rule::Caption] = L"Window " + std::to_wstring(i);
            rule[rules::Rule::Match] = L"一部";
            rule[rules::Rule::Action] = L"通常";
            list.push_back(rule);
        }
        rules::Rule priority;
        priority[rules::Rule::Program] = e2e::BinFolder() + L"probe.exe";
        priority[rules::Rule::Caption] = L"窓";
        priority[rules::Rule::Match] = L"一部";
        priority[rules::Rule::Action] = L"優先度：通常";
        priority[rules::Rule::Fixed] = L"位置";
        list.push_back(priority);
        ruleList = rules::RuleSet(std::move(list));
        engine.hooks.resident = false;
        // Wait until all 200 windows are there.
        e2e::WaitUntil([&] { return e2e::TopLevelWindows(windows.Program().Id()).size() >= 200; });
    }
};

Scene& TheScene() {
    static auto scene = std::make_unique<Scene>();
    return *scene;
}

// The same windows with the rules off and the work-area watch on: every window is looked at and
// found inside its work area, which is what every pass of a settled desktop does.
struct WatchScene {
    win::Screen screen;
    workarea::WorkAreas areas{screen};
    workarea::SnapSettings settings;
    std::vector<std::wstring> disabled;
    std::vector<std::wstring> executed;
    workarea::SnapEngine engine{areas, settings, disabled, executed};
    rules::WindowPass pass{screen, WatchOn(), Watch()};

    static rules::PassSettings WatchOn() {
        rules::PassSettings settings;
        settings.workAreasEnabled = [] { return true; };
        settings.resident = false;
        return settings;
    }
    rules::PassTargets Watch() {
        rules::PassTargets targets;
        targets.snapMoveWindow = [this](HWND window, const std::wstring& program,
                                        const std::wstring& caption, const std::wstring& className,
                                        const common::Rect& rect) {
            engine.Proc_MoveWindow(window, program, caption, className, rect);
        };
        return targets;
    }

    WatchScene() {
        TheScene();
        engine.hooks.watchOn = [] { return true; };
    }
};

WatchScene& TheWatchScene() {
    static auto scene = std::make_unique<WatchScene>();
    return *scene;
}

// The same windows in a pass that only keeps where each window is, for its return to its monitor,
// against the same pass without it: what the keeping adds to every pass.
struct KeepScene {
    win::Screen screen;
    monitors::MonitorReturn placements{
        {.screen = screen, .enabled = [] { return true; }, .positionFixed = {}}};
    rules::WindowPass keeping{screen, Plain(), Keeping()};
    rules::WindowPass plain{screen, Plain(), {}};

    static rules::PassSettings Plain() {
        rules::PassSettings settings;
        settings.resident = false;
        return settings;
    }
    rules::PassTargets Keeping() {
        rules::PassTargets targets;
        targets.keepPlacement = [this](HWND window, const std::wstring& program,
                                       const std::wstring& className) {
            placements.Keep(window, program, className);
        };
        return targets;
    }

    KeepScene() { TheScene(); }
};

KeepScene& TheKeepScene() {
    static auto scene = std::make_unique<KeepScene>();
    return *scene;
}

double BareWalk() {
    std::size_t sink = 0;
    return Milliseconds([&] { EnumWindows(ReadIdentity, reinterpret_cast<LPARAM>(&sink)); });
}

const Register watch({
    "pass, 200 windows, work-area watch",
    "window pass",
    "bare identity walk",
    [] { return Milliseconds([] { TheWatchScene().pass.Run(rules::pass::Normal{}); }); },
    [] {
        TheWatchScene();
        return BareWalk();
    },
});

const Register keep({
    "pass, 200 windows, keeping placements",
    "pass keeping placements",
    "same pass without",
    [] {
        return Milliseconds([] {
            KeepScene& scene = TheKeepScene();
            scene.placements.PassStarts();
            scene.keeping.Run(rules::pass::Normal{});
        });
    },
    [] { return Milliseconds([] { TheKeepScene().plain.Run(rules::pass::Normal{}); }); },
});

const Register pass({
    "pass, 200 windows x 1000 rules",
    "window pass",
    "bare identity walk",
    [] { return Milliseconds([] { TheScene().pass.Run(rules::pass::Normal{}); }); },
    [] {
        TheScene();
        return BareWalk();
    },
});

} // namespace
} // namespace velmado::bench
