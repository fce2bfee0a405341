#include "engine/render/draw_order.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Engine {
namespace {

std::uint64_t KeyOf(const Sorting& sorting, bool overlay) {
    const std::uint64_t order = static_cast<std::uint32_t>(sorting.Order) ^ 0x80000000u;
    return std::uint64_t{overlay} << 63 | static_cast<std::uint64_t>(sorting.Layer.Rank()) << 32 | order;
}

void Sort(std::span<DrawItem> items) {
    if (std::ranges::is_sorted(items, {}, &DrawItem::SortKey)) return;
    std::ranges::stable_sort(items, {}, &DrawItem::SortKey);
}

template <class Visit>
void ForEachLiveVisual(const Node& node, Visit visit) {
    for (Component* component : node.Components()) {
        if (const Visual* visual = component->IsLive() ? component->AsVisual() : nullptr) visit(*visual);
    }
}

void Collect(const Node& node, VisualState state, std::vector<DrawItem>& items, bool* allReport) {
    state.Group = nullptr;
    ForEachLiveVisual(node, [&](const Visual& visual) {
        visual.Affect(state);
        if (allReport && !visual.ReportsChanges()) *allReport = false;
    });

    const std::size_t first = items.size();
    ForEachLiveVisual(node, [&](const Visual& visual) {
        const Sorting* own = visual.OwnSorting();
        if (!own) return;
        items.push_back({KeyOf(state.Shared ? *state.Shared : *own, state.Overlay), &visual, state.Clip,
                         state.Alpha, state.Overlay, state.CatchesPointer});
    });
    for (const Node* child : node.Children()) {
        if (child->ActiveInHierarchy()) Collect(*child, state, items, allReport);
    }

    if (!state.Group) return;
    // With one key for all of them, every later stable sort keeps the members together and in this order.
    const std::span members = std::span(items).subspan(first);
    Sort(members);
    for (DrawItem& member : members) member.SortKey = KeyOf(*state.Group, state.Overlay);
}

std::vector<const Visual*>& OverlaySources() {
    static std::vector<const Visual*> sources;
    return sources;
}

bool PutsInFront(const Visual& visual) {
    VisualState probe;
    visual.Affect(probe);
    return probe.Overlay;
}

// The place of a node in the walk of the tree from the roots: its index among its siblings at each level.
std::optional<std::vector<std::size_t>> PlaceInWalk(const Node& node, std::span<Node* const> roots) {
    std::vector<std::size_t> place;
    const Node* at = &node;
    for (; at->Parent(); at = at->Parent()) {
        const std::span<Node* const> siblings = at->Parent()->Children();
        place.push_back(static_cast<std::size_t>(std::ranges::find(siblings, at) - siblings.begin()));
    }
    const auto root = std::ranges::find(roots, at);
    if (root == roots.end()) return std::nullopt;
    place.push_back(static_cast<std::size_t>(root - roots.begin()));
    std::ranges::reverse(place);
    return place;
}

// What the node's ancestors hand down to it, or none when one of them sorts its branch as a group.
std::optional<VisualState> InheritedState(const Node& node) {
    std::vector<const Node*> ancestors;
    for (const Node* at = node.Parent(); at; at = at->Parent()) ancestors.push_back(at);
    VisualState state;
    for (const Node* ancestor : std::views::reverse(ancestors)) {
        state.Group = nullptr;
        ForEachLiveVisual(*ancestor, [&](const Visual& visual) { visual.Affect(state); });
        if (state.Group) return std::nullopt;
    }
    return state;
}

}  // namespace

void AddOverlaySource(const Visual& source) {
    OverlaySources().push_back(&source);
}

void RemoveOverlaySource(const Visual& source) {
    std::erase(OverlaySources(), &source);
}

std::optional<std::vector<DrawItem>> CollectOverlayOrder(std::span<Node* const> roots) {
    std::vector<std::pair<std::vector<std::size_t>, const Node*>> starts;
    for (const Visual* source : OverlaySources()) {
        const Node& node = source->GetNode();
        if (!source->IsLive() || !node.ActiveInHierarchy() || !PutsInFront(*source)) continue;
        if (auto place = PlaceInWalk(node, roots)) starts.emplace_back(std::move(*place), &node);
    }
    // The order of the tree, in which a branch inside another comes right after it and is walked with it.
    std::ranges::sort(starts);
    const auto within = [](const std::vector<std::size_t>& outer, const std::vector<std::size_t>& inner) {
        return inner.size() > outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
    };
    std::vector<DrawItem> items;
    const std::vector<std::size_t>* walked = nullptr;
    for (const auto& [place, node] : starts) {
        if (walked && within(*walked, place)) continue;
        walked = &place;
        const std::optional<VisualState> state = InheritedState(*node);
        if (!state) return std::nullopt;
        Collect(*node, *state, items, nullptr);
    }
    Sort(items);
    return items;
}

std::vector<DrawItem> CollectDrawOrder(std::span<Node* const> roots, bool* allReport) {
    std::vector<DrawItem> items;
    for (const Node* root : roots) {
        if (root->ActiveInHierarchy()) Collect(*root, {}, items, allReport);
    }
    Sort(items);
    return items;
}

}  // namespace Engine
