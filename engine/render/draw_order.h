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
};

// With `allReport`, that is set false when a live visual on the way does not report its changes to its node.
std::vector<DrawItem> CollectDrawOrder(std::span<Node* const> roots, bool* allReport = nullptr);

// A visual that may put its branch in front of the world, in screen units, says so while it is live.
void AddOverlaySource(const Visual& source);
void RemoveOverlaySource(const Visual& source);

// The same order for the branches that lie in front of the world, and for nothing else: its end is that of
// the whole order, since everything in front of the world is drawn after all of the world. None when a
// branch is sorted together with what lies around it, which only the whole order can tell.
std::optional<std::vector<DrawItem>> CollectOverlayOrder(std::span<Node* const> roots);

}  // namespace Engine
