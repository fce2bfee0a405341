/*
 * Builds a row of three equal tiles, each with an icon, a localized name and a value, and
 * afterwards rewrites only the values and their colours. Build stores one slot per tile in the
 * order power, speed, range, and the other methods rely on that order as they walk the slots. The
 * slots are null until Build fills them, so it has to come before any drawing.
 */
#include "game/ui/units/unit_stats_view.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/common/util.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

constexpr const char* STR_Value = "Value";
// Darker than the pure colours, so that they can be read on cream.
constexpr Color StatOriginColor = Theme::Ink, StatBuffColor = Color::Hex(0x23962b),
                StatDebuffColor = Color::Hex(0xd9302c);

}  // namespace

UnitStatsView& UnitStatsView::Build(Node& parent) {
    struct Stat {
        const char *Name, *Icon, *Key;
    };
    constexpr std::array<Stat, 3> kinds{{{"slotPower", "icon_power", "Stat_Power"},
                                         {"slotSpeed", "icon_attack_speed", "Stat_Speed"},
                                         {"slotRange", "icon_range", "Stat_Range"}}};

    Node& row = AddRect(parent, "slots").GetNode();
    UnitStatsView& stats = row.Add<UnitStatsView>();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The anchors split the row into thirds at any width: tile 1 runs from 1/3 to 2/3.
        const float left = static_cast<float>(i) / 3;
        Node& tile = Kit::Panel(row, kinds[i].Name, Kit::Surface::Inset)
                         .GetRect()
                         .Stretch({5, 0, 5, 0})
                         .SetAnchors({left, 0}, {left + 1.0f / 3, 1})
                         .GetNode();
        Kit::Icon(tile, "icon", kinds[i].Icon).GetRect().Place(Alignment::Left, {14, 0}, {64, 64});
        Kit::Localized(Kit::Body(tile, "name", 26, Theme::FaintInk), kinds[i].Key)
            .GetRect()
            .Stretch({78, 0, 12, 8})
            .SetAnchors({0, 0.56f}, {1, 1});
        Text& value = Kit::Body(tile, STR_Value, 44);
        value.GetRect().Stretch({78, 6, 12, 0}).SetAnchors({0, 0}, {1, 0.62f});
        stats.slots[i] = &tile.Add<UISlot>();
        // Registered under the same key that Draw, DrawExact and Mark pass to the slot.
        stats.slots[i]->Texts[STR_Value] = &value;
    }
    return stats;
}

void UnitStatsView::Draw(float atk, float spd, float range) {
    const std::array values{atk, spd, range};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetText(STR_Value, Util::GetValueForString(values[i]));
}

void UnitStatsView::DrawExact(float atk, float spd, float range) {
    // So 12 reads "12", while 12.04 reads "12.0".
    for (std::size_t i = 0; const float value : {atk, spd, range})
        slots[i++]->SetText(STR_Value, Format(value == std::trunc(value) ? "{0:F0}" : "{0:F1}", value));
}

void UnitStatsView::Mark(int buffValues, int debuffValues) {
    // The bit moves in step with the slots: with buffValues 5 and debuffValues 6, power turns
    // green, speed red, and range, which is in both, green.
    for (int bit = 1; UISlot * slot : slots) {
        slot->SetColorText(STR_Value, buffValues & bit     ? StatBuffColor
                                      : debuffValues & bit ? StatDebuffColor
                                                           : StatOriginColor);
        bit <<= 1;
    }
}

}  // namespace Brackmoor::Game
