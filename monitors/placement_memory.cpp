#include "monitors/placement_memory.h"

#include <algorithm>

namespace velmado::monitors {

PlacementMemory::PlacementMemory(std::size_t maxWindows, std::size_t maxArrangements)
    : maxWindows_(std::max<std::size_t>(maxWindows, 1)),
      maxArrangements_(std::max<std::size_t>(maxArrangements, 1)) {}

PlacementMemory::Layout& PlacementMemory::LayoutOf(const Arrangement& arrangement) {
    ++clock_;
    auto found = std::find_if(layouts_.begin(), layouts_.end(), [&](const Layout& layout) {
        return layout.arrangement == arrangement;
    });
    if (found == layouts_.end()) {
        if (layouts_.size() >= maxArrangements_) {
            layouts_.erase(std::min_element(
                layouts_.begin(), layouts_.end(),
                [](const Layout& a, const Layout& b) { return a.stamp < b.stamp; }));
        }
        layouts_.push_back({arrangement, {}, 0});
        found = std::prev(layouts_.end());
    }
    found->stamp = clock_;
    return *found;
}

PlacementMemory::Entry* PlacementMemory::Find(Layout& layout, std::uintptr_t window) {
    const auto found = std::find_if(layout.windows.begin(), layout.windows.end(),
                                    [window](const Entry& e) { return e.kept.window == window; });
    return found == layout.windows.end() ? nullptr : &*found;
}

void PlacementMemory::Keep(const Arrangement& arrangement, std::uintptr_t window,
                           const WindowKind& kind, const Placement& placement) {
    Layout& layout = LayoutOf(arrangement);
    Entry* entry = Find(layout, window);
    if (entry == nullptr) {
        if (layout.windows.size() >= maxWindows_) {
            layout.windows.erase(
                std::min_element(layout.windows.begin(), layout.windows.end(),
                                 [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; }));
        }
        layout.windows.push_back({{window, kind, placement}, 0});
        entry = &layout.windows.back();
    } else if (entry->kept.kind != kind) {
        entry->kept.kind = kind; // the handle was given to another window
    }
    entry->kept.placement = placement;
    entry->stamp = clock_;
}

void PlacementMemory::Update(const Arrangement& arrangement, std::uintptr_t window,
                             const Placement& placement) {
    const auto layout = std::find_if(layouts_.begin(), layouts_.end(),
                                     [&](const Layout& l) { return l.arrangement == arrangement; });
    if (layout == layouts_.end()) {
        return;
    }
    if (Entry* entry = Find(*layout, window)) {
        entry->kept.placement = placement;
        entry->stamp = ++clock_;
    }
}

std::vector<KeptPlacement> PlacementMemory::Kept(const Arrangement& arrangement) const {
    const auto layout = std::find_if(layouts_.begin(), layouts_.end(),
                                     [&](const Layout& l) { return l.arrangement == arrangement; });
    if (layout == layouts_.end()) {
        return {};
    }
    std::vector<const Entry*> entries;
    for (const Entry& entry : layout->windows) {
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry* a, const Entry* b) { return a->stamp < b->stamp; });
    std::vector<KeptPlacement> kept;
    kept.reserve(entries.size());
    for (const Entry* entry : entries) {
        kept.push_back(entry->kept);
    }
    return kept;
}

StayReason ReturnDecision(const KeptPlacement& kept, const ReturnQuery& query) {
    const std::optional<WindowNow> now = query.now(kept.window);
    if (!now || now->kind != kept.kind) {
        return StayReason::Gone;
    }
    if (query.positionFixed(kept.window)) {
        return StayReason::PositionFixed;
    }
    if (query.movedByUser(kept.window)) {
        return StayReason::MovedByUser;
    }
    if (now->placement == kept.placement) {
        return StayReason::AlreadyThere;
    }
    return StayReason::None;
}

std::vector<ReturnMove> PlanReturns(const std::vector<KeptPlacement>& kept,
                                    const ReturnQuery& query) {
    std::vector<ReturnMove> moves;
    for (const KeptPlacement& window : kept) {
        if (ReturnDecision(window, query) == StayReason::None) {
            moves.push_back({window.window, window.placement});
        }
    }
    return moves;
}

} // namespace velmado::monitors
