#include "engine/render/draw_order.h"

#include <algorithm>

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

void Collect(const Node& node, VisualState state, std::vector<DrawItem>& items) {
    state.Group = nullptr;
    ForEachLiveVisual(node, [&](const Visual& visual) { visual.Affect(state); });

    const std::size_t first = items.size();
    ForEachLiveVisual(node, [&](const Visual& visual) {
        const Sorting* own = visual.OwnSorting();
        if (!own) return;
        items.push_back({KeyOf(state.Shared ? *state.Shared : *own, state.Overlay), &visual, state.Clip,
                         state.Alpha, state.Overlay, state.CatchesPointer});
    });
    for (const Node* child : node.Children()) {
        if (child->ActiveInHierarchy()) Collect(*child, state, items);
    }

    if (!state.Group) return;
    // With one key for all of them, every later stable sort keeps the members together and in this order.
    const std::span members = std::span(items).subspan(first);
    Sort(members);
    for (DrawItem& member : members) member.SortKey = KeyOf(*state.Group, state.Overlay);
}

}  // namespace

std::vector<DrawItem> CollectDrawOrder(std::span<Node* const> roots) {
    std::vector<DrawItem> items;
    for (const Node* root : roots) {
        if (root->ActiveInHierarchy()) Collect(*root, {}, items);
    }
    Sort(items);
    return items;
}

}  // namespace Engine
