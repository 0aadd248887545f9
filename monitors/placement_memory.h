#pragma once
// Where windows were in each monitor arrangement, so that they can go back when an arrangement
// returns: after docking again, a monitor waking up, or a resume from sleep. Held in memory and
// bounded; window handles are plain numbers here.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"

namespace velmado::monitors {

// The monitors as one key: their count and each one's rectangle, in the system's order.
using Arrangement = std::vector<common::Rect>;

// A window's placement as the system keeps it: the rectangle it has when neither maximised nor
// minimised, its state, and the index of its monitor in the arrangement.
struct Placement {
    common::Rect normal;
    common::ShowState state = common::ShowState::Normal;
    int monitor = 0;
    bool operator==(const Placement&) const = default;
};

// Program and class tell a window from a later one that got the same handle.
struct WindowKind {
    std::wstring program;
    std::wstring className;
    bool operator==(const WindowKind&) const = default;
};

struct KeptPlacement {
    std::uintptr_t window = 0;
    WindowKind kind;
    Placement placement;
};

class PlacementMemory {
public:
    static constexpr std::size_t kMaxWindows = 500;
    static constexpr std::size_t kMaxArrangements = 10;

    explicit PlacementMemory(std::size_t maxWindows = kMaxWindows,
                             std::size_t maxArrangements = kMaxArrangements);

    // The window's latest placement in the arrangement. The window kept longest ago gives way
    // to a new one beyond the window bound, the arrangement seen longest ago to a new one.
    void Keep(const Arrangement& arrangement, std::uintptr_t window, const WindowKind& kind,
              const Placement& placement);
    // A window already kept in the arrangement has moved; others are not taken.
    void Update(const Arrangement& arrangement, std::uintptr_t window, const Placement& placement);
    // The arrangement's windows, kept longest ago first; empty when it was never seen.
    std::vector<KeptPlacement> Kept(const Arrangement& arrangement) const;

private:
    struct Entry {
        KeptPlacement kept;
        std::uint64_t stamp = 0;
    };
    struct Layout {
        Arrangement arrangement;
        std::vector<Entry> windows;
        std::uint64_t stamp = 0;
    };
    Layout& LayoutOf(const Arrangement& arrangement);
    Entry* Find(Layout& layout, std::uintptr_t window);

    std::size_t maxWindows_;
    std::size_t maxArrangements_;
    std::vector<Layout> layouts_;
    std::uint64_t clock_ = 0;
};

// A window as it is now, read when the placements go back.
struct WindowNow {
    WindowKind kind;
    Placement placement;
};

// Why a kept window does not go back.
enum class StayReason {
    None,          // it goes back
    Gone,          // closed, or its handle now belongs to another window
    PositionFixed, // a rule places it
    MovedByUser,   // the user moved it after the monitors changed
    AlreadyThere,  // it is where it was
};

struct ReturnQuery {
    // The window now; nothing when it no longer exists.
    std::function<std::optional<WindowNow>(std::uintptr_t)> now;
    std::function<bool(std::uintptr_t)> positionFixed;
    std::function<bool(std::uintptr_t)> movedByUser;
};

StayReason ReturnDecision(const KeptPlacement& kept, const ReturnQuery& query);

struct ReturnMove {
    std::uintptr_t window = 0;
    Placement placement;
    bool operator==(const ReturnMove&) const = default;
};

// The windows that go back and where, in the order they were kept (the latest last, so that it
// ends up on top where moves change the Z order).
std::vector<ReturnMove> PlanReturns(const std::vector<KeptPlacement>& kept,
                                    const ReturnQuery& query);

} // namespace velmado::monitors
