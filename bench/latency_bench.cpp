// Rule latency: how long a window of a registered program (Wine's notepad, with a class-only
// rule) is seen at its own place before the resident program moves it to its rule's rectangle.
#include <chrono>
#include <optional>

#include "bench/bench.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

namespace velmado::bench {
namespace {

constexpr wchar_t kNotepad[] = L"C:\\windows\\system32\\notepad.exe";
const e2e::Rect kRuleRect{160, 110, 640, 420};

// The resident program with the notepad rule, started for the first round and ended after the
// last, so that the benchmarks after this one start their own.
std::optional<e2e::Velmado> resident;

e2e::Velmado& Resident() {
    if (!resident) {
        e2e::ResetDataFolder();
        const std::wstring rules = e2e::WriteRuleFile(
            L"latency.ibk",
            {{kNotepad, L"", L"", L"Notepad", L"通常", L"160", L"110", L"640", L"420"}});
        resident = e2e::Velmado::Start(L"\"" + rules + L"\"");
    }
    return *resident;
}

// From the first sight of the visible window to the rule's rectangle, in milliseconds.
double OneWindow() {
    Resident().Settle();
    e2e::Process notepad = e2e::Process::Start(kNotepad);
    HWND window = nullptr;
    const auto found = [&] {
        for (HWND candidate : e2e::TopLevelWindows(notepad.Id())) {
            if (e2e::ClassName(candidate) == L"Notepad" && IsWindowVisible(candidate)) {
                window = candidate;
                return true;
            }
        }
        return false;
    };
    e2e::WaitUntil(found, std::chrono::seconds(10), std::chrono::milliseconds(1));
    const auto seen = std::chrono::steady_clock::now();
    e2e::WaitUntil([&] { return e2e::WindowRectOf(window) == kRuleRect; }, std::chrono::seconds(5),
                   std::chrono::milliseconds(1));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - seen).count();
    // Ended without closing, so that notepad does not remember the rule's place for next time.
    notepad.Kill();
    return ms;
}

const Register latency({.name = "rule latency (notepad)",
                        .ours = "first sight to rule rectangle",
                        .baseline = {},
                        .measureOurs = OneWindow,
                        .measureBaseline = {},
                        .rounds = 20,
                        .finish = [] { resident.reset(); }});

} // namespace
} // namespace velmado::bench
