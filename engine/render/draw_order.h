// The live renderers of the tree from back to front. Drawing follows it, and the pointer searches it
// backwards.
#pragma once

#include <cstdint>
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

std::vector<DrawItem> CollectDrawOrder(std::span<Node* const> roots);

}  // namespace Engine
