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

// Walks the node's branch into `items`. With `memory`, each branch below it is taken from the frame before
// where it holds still, and recorded for the next; `allReport` then tells whether the branch's order is known
// to its edition (OrderReportsChanges), and otherwise whether all of its drawing is (ReportsChanges).
void Collect(const Node& node, VisualState state, std::vector<DrawItem>& items, bool* allReport,
             OverlayOrderMemory* memory) {
    state.Group = nullptr;
    bool reports = true;
    ForEachLiveVisual(node, [&](const Visual& visual) {
        visual.Affect(state);
        reports = reports && (memory ? visual.OrderReportsChanges() : visual.ReportsChanges());
    });

    const std::size_t first = items.size();
    ForEachLiveVisual(node, [&](const Visual& visual) {
        const Sorting* own = visual.OwnSorting();
        if (!own) return;
        items.push_back({KeyOf(state.Shared ? *state.Shared : *own, state.Overlay), &visual, state.Clip,
                         state.Alpha, state.Overlay, state.CatchesPointer});
    });
    for (const Node* child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (!memory) {
            Collect(*child, state, items, &reports, nullptr);
            continue;
        }
        if (const auto recalled = memory->Recall(*child, state)) {
            items.insert(items.end(), recalled->begin(), recalled->end());
            continue;
        }
        const std::size_t childFirst = items.size();
        bool childReports = true;
        Collect(*child, state, items, &childReports, memory);
        memory->Keep(std::span(items).subspan(childFirst), childReports);
        reports = reports && childReports;
    }
    if (allReport && !reports) *allReport = false;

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

std::optional<std::span<const DrawItem>> OverlayOrderMemory::Recall(const Node& root,
                                                                    const VisualState& handed) {
    VisualState state = handed;
    // Each node sorts its own group afresh.
    state.Group = nullptr;
    // A canvas above hands down its sorting, which may change without telling the branch.
    const std::uint64_t shared = state.Shared ? KeyOf(*state.Shared, state.Overlay) : 0;
    const Affine& world = root.World();
    if (next >= before.size() || before[next].Root != &root) {
        const auto found = std::ranges::find(before, &root, &Branch::Root);
        next = static_cast<std::size_t>(found - before.begin());
    }
    const std::size_t at = next;
    const bool same = at < before.size() && before[at].Kept && before[at].Edition == root.Edition() &&
                      before[at].Handed == state && before[at].SharedKey == shared &&
                      before[at].World == world;
    if (!same) {
        if (at < before.size()) ++next;
        open.push_back(now.size());
        now.push_back({&root, root.Edition(), world, state, shared});
        return std::nullopt;
    }
    // The records below it come with it, so that the next frame finds them should it change.
    next = at + before[at].Records;
    for (std::size_t index = at; index < next; ++index) {
        const std::span items = std::span(beforeItems).subspan(before[index].First, before[index].Count);
        KeepItems(now.emplace_back(before[index]), items);
    }
    return std::span(beforeItems).subspan(before[at].First, before[at].Count);
}

void OverlayOrderMemory::Keep(std::span<const DrawItem> items, bool kept) {
    const std::size_t index = open.back();
    open.pop_back();
    Branch& record = now[index];
    record.Records = now.size() - index;
    record.Kept = kept;
    if (kept) KeepItems(record, items);
}

void OverlayOrderMemory::KeepItems(Branch& record, std::span<const DrawItem> items) {
    record.First = nowItems.size();
    record.Count = items.size();
    nowItems.insert(nowItems.end(), items.begin(), items.end());
}

void OverlayOrderMemory::NextFrame() {
    std::swap(now, before);
    std::swap(nowItems, beforeItems);
    now.clear();
    nowItems.clear();
    open.clear();
    next = 0;
}

void AddOverlaySource(const Visual& source) {
    OverlaySources().push_back(&source);
}

void RemoveOverlaySource(const Visual& source) {
    std::erase(OverlaySources(), &source);
}

std::optional<std::vector<DrawItem>> CollectOverlayOrder(std::span<Node* const> roots,
                                                         OverlayOrderMemory* memory) {
    if (memory) memory->NextFrame();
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
        Collect(*node, *state, items, nullptr, memory);
    }
    Sort(items);
    return items;
}

std::vector<DrawItem> CollectDrawOrder(std::span<Node* const> roots, bool* allReport) {
    std::vector<DrawItem> items;
    for (const Node* root : roots) {
        if (root->ActiveInHierarchy()) Collect(*root, {}, items, allReport, nullptr);
    }
    Sort(items);
    return items;
}

}  // namespace Engine
