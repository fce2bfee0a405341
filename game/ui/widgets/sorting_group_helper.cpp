/*
 * Gives each sorting group an order and perhaps a layer, as the helper on its node allows.
 */
#include "game/ui/widgets/sorting_group_helper.h"

#include "engine/scene/node.h"

namespace Brackmoor::Game {

void SortingGroupHelper::Apply(std::span<SortingGroup* const> groups, std::optional<SortingLayer> layer,
                               int order) {
    for (SortingGroup* group : groups) {
        const SortingGroupHelper* const helper = group->GetNode().Get<SortingGroupHelper>();
        Sorting sorting = group->Sorting;
        // Built from the argument, not the group's old order, so repeated calls do not add up: 10
        // with a helper of 2 stays 12.
        sorting.Order = order + (helper ? helper->addtionalSorting : 0);
        if (layer && !(helper && helper->dontChangeLayer)) sorting.Layer = *layer;
        group->Sorting = sorting;
    }
}

}  // namespace Brackmoor::Game
