// How the screens picture a unit.
#pragma once

#include <functional>
#include <string>

#include "game/data/rows/unit_rows.h"
#include "game/ui/widgets/sprite_animation.h"

namespace Brackmoor::Game {

// Null, and logged, when the table has no such row.
const Data::Unit* UnitRowOf(int unitId);
// Its statue while it is locked.
const Sprite* UnitPicture(const Data::Unit& row, bool locked = false);
// The colour of its plate on the field.
Color UnitColor(const Data::Unit& row);

// Asks for the two idle frames in turn, also while the game is paused.
void AddIdleLoop(Node& node, std::function<void(int frame)> draw);
// An image that idles as whichever unit ShowIdling gives it.
SpriteAnimation_HeartsView& AddIdlingUnit(Node& parent, std::string name, Vec2 offset, Vec2 size);
void ShowIdling(SpriteAnimation_HeartsView& animation, const Data::Unit& row);

}  // namespace Brackmoor::Game
