/*
 * Turns layer names into ranks and back through one table.
 */
#include "engine/render/sorting.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {
namespace {

// The index is the rank, so this order is the order of drawing. "Default" must stay at index 1,
// the rank that an unknown name keeps.
constexpr std::string_view Layers[] = {"Background", "Default", "Field",      "Unit", "Effect",
                                       "UI",         "UIUnit",  "UIParticle", "Popup"};

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    if (const auto* found = std::ranges::find(Layers, name); found != std::end(Layers)) {
        rank = static_cast<int>(found - Layers);
    } else {
        Log::ErrorOnce("There is no sorting layer \"" + std::string(name) + "\".");
    }
}

std::string_view SortingLayer::Name() const {
    return Layers[rank];
}

}  // namespace Engine
