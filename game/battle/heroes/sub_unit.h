// A unit that a hero brings into a wave and takes back at its end.
#pragma once

#include "game/battle/heroes/unit.h"

namespace Brackmoor::Game {

class SubUnit : public Unit {
public:
    // `index` tells it from the others that its owner has brought.
    virtual void SetSubUnit(const Data::Unit& row, Unit& owner, int /*index*/) {
        BeginLife(row);
        ownUnit = owner;
    }
    void BattleEnd() override { Release(); }

protected:
    Handle<Unit> ownUnit;
};

}  // namespace Brackmoor::Game
