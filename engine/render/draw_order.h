// The live renderers of the tree from back to front. Drawing follows it, and the pointer searches it
// backwards.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/visual.h"

namespace Engine {

struct DrawItem {
    std::uint64_t SortKey;
    const Visual* Source;
    Rect Clip;
    float Alpha;
    bool Overlay;
    bool CatchesPointer;

    bool operator==(const DrawItem&) const = default;
};

// What the order in front of the world held in the frame before, branch by branch. A branch whose edition and
// placement, the state handed down to it and the sorting of the canvas above are those of then, and whose
// live visuals all say that their place in the order is known to the edition, holds the same items again, and
// is not walked. Records are looked for in the order they were made, so that a frame walked as the one before
// finds each at once.
class OverlayOrderMemory {
public:
    // Begins this frame's record of a branch, and gives its items of the frame before if they hold still.
    std::optional<std::span<const DrawItem>> Recall(const Node& root, const VisualState& handed);
    // Ends the record begun last that is still open with the items of its branch; `kept` is false for a
    // branch that a later frame must walk.
    void Keep(std::span<const DrawItem> items, bool kept);

    void NextFrame();

private:
    struct Branch {
        const Node* Root = nullptr;
        std::uint64_t Edition = 0;
        Affine World;
        VisualState Handed;
        std::uint64_t SharedKey = 0;
        bool Kept = false;
        // Of its items.
        std::size_t First = 0;
        std::size_t Count = 0;
        // The records of the branch, its own and those below it, which follow it.
        std::size_t Records = 1;
    };

    // Copies the items into this frame's and notes where they lie.
    void KeepItems(Branch& record, std::span<const DrawItem> items);

    std::vector<Branch> now, before;
    std::vector<DrawItem> nowItems, beforeItems;
    // The records begun and not yet kept, innermost last.
    std::vector<std::size_t> open;
    std::size_t next = 0;
};

// With `allReport`, that is set false when a live visual on the way does not report its changes to its node.
std::vector<DrawItem> CollectDrawOrder(std::span<Node* const> roots, bool* allReport = nullptr);

// A visual that may put its branch in front of the world, in screen units, says so while it is live.
void AddOverlaySource(const Visual& source);
void RemoveOverlaySource(const Visual& source);

// The same order for the branches that lie in front of the world, and for nothing else: its end is that of
// the whole order, since everything in front of the world is drawn after all of the world. None when a
// branch is sorted together with what lies around it, which only the whole order can tell.
// With `memory`, the branches that hold still below the overlay's roots are taken from the frame before.
std::optional<std::vector<DrawItem>> CollectOverlayOrder(std::span<Node* const> roots,
                                                         OverlayOrderMemory* memory = nullptr);

}  // namespace Engine
