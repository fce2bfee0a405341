/*
 * Turns an action row into a status effect, reading its kind, duration and value from the first
 * entries of the row's lists.
 */
#include "game/battle/units/status_effect.h"

#include "engine/core/enum_names.h"
#include "game/battle/units/action_fields.h"

namespace Brackmoor::Game {

std::optional<StatusEffect> StatusEffect::From(const Data::Actions& row, int times) {
    const auto kind = ParseEnum<Data::StatusEffectType>(FieldOf(row, row.StringFields));
    if (!kind) return std::nullopt;
    const float duration = FieldOf(row, row.FloatFields);
    // A row value of 20 taken twice becomes 0.4: the product is made a float before the division,
    // so the fraction is kept. A duration of -1 makes the effect infinite.
    return StatusEffect{.effectName = row.StringId,
                        .statusEffect = *kind,
                        .Duration = duration,
                        .StatusValue = static_cast<float>(FieldOf(row, row.IntFields) * times) / 100,
                        .Infinite = duration < 0,
                        .Overlap = row.Overlap,
                        .Eternal = row.Eternal};
}

}  // namespace Brackmoor::Game
