// The anchors of the cells that a unit covers: one for most, four for a legend.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class UnitTile : public Component {
public:
    std::vector<Node*> TileTransforms;

    void SetTilePosition(std::size_t index, Vec2 position) {
        if (index < TileTransforms.size()) TileTransforms[index]->SetLocalPosition(position);
    }
};

}  // namespace Brackmoor::Game
