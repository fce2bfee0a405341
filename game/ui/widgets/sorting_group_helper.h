// Sits beside a sorting group, and says how it differs when its whole object is given a place in the order.
#pragma once

#include <optional>
#include <span>

#include "engine/render/visual.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class SortingGroupHelper : public Component {
public:
    explicit SortingGroupHelper(int addtionalSorting = 0, bool dontChangeLayer = false)
        : addtionalSorting(addtionalSorting), dontChangeLayer(dontChangeLayer) {}

    // Without a layer, only the orders change.
    static void Apply(std::span<SortingGroup* const> groups, std::optional<SortingLayer> layer, int order);

private:
    int addtionalSorting;
    bool dontChangeLayer;
};

}  // namespace Brackmoor::Game
