// Describes the tile under the finger.
#pragma once

#include "game/ui/widgets/ui_slot.h"

namespace Brackmoor::Game {

class TileController;

class TileInfoPanel : public Component {
public:
    static TileInfoPanel& Build(Node& parent);

    // Returns without changing the panel when there is nothing to describe, so it may still show
    // the previous tile.
    void Show(const TileController& controller);
    void Hide() { GetNode().SetActive(false); }

private:
    void DrawStat(const char* part, const char* key, const std::string& value);

    UIImage* imageCharacter = nullptr;
    Text *textCharacterName = nullptr, *textDescription = nullptr;
    // Holds the wells under the keys Hp, Ally and Enemy.
    UISlot* statSlot = nullptr;
};

}  // namespace Brackmoor::Game
