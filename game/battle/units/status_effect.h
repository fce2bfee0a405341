// A timed effect on a hero, a monster or the whole map.
#pragma once

#include <optional>
#include <string>

#include "game/data/rows.h"

namespace Brackmoor::Game {

struct StatusEffect {
    // Its identity: effects of one name compete with each other, and share one visual object.
    std::string effectName;
    Data::StatusEffectType statusEffect{};
    // Seconds of game time left; negative for an infinite one.
    float Duration = 0;
    // For the kinds that scale a stat, 0.2 means a fifth more.
    float StatusValue = 0;
    bool Infinite = false;
    // Stands beside others of its name instead of competing with them.
    bool Overlap = false;
    // Survives the end of a wave, and beats any other of its name.
    bool Eternal = false;
    std::string FxName;
    // Laid on every monster by a battle item.
    bool MapEffect = false;

    bool IsRunning() const { return Duration > 0 || Infinite; }
    // Whether it takes the place of a stored effect of its name, on a unit and on the map alike: it lasts
    // longer, or it is eternal.
    bool Outlasts(const StatusEffect& stored) const { return Duration > stored.Duration || Eternal; }

    // The effect that an action row describes, its value taken so many times. None when the row names no
    // kind.
    static std::optional<StatusEffect> From(const Data::Actions& row, int times = 1);
};

}  // namespace Brackmoor::Game
