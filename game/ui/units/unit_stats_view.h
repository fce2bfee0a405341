// The three tiles that show a unit's attack power, attack speed and range.
#pragma once

#include <array>

#include "game/ui/widgets/ui_slot.h"

namespace Brackmoor::Game {

class UnitStatsView : public Component {
public:
    // A row that fills its parent until it is placed; it needs a height of about 110.
    static UnitStatsView& Build(Node& parent);

    void Draw(float atk, float spd, float range);
    // A value that is not whole keeps its decimal even when that rounds to 0, so a slight bonus shows.
    void DrawExact(float atk, float spd, float range);
    // Bit 1 is the power, 2 the speed and 4 the range. A buff hides a debuff.
    void Mark(int buffValues, int debuffValues);

private:
    std::array<UISlot*, 3> slots{};
};

}  // namespace Brackmoor::Game
