// How a hero that the player does not own is obtained, and how far the player has come. It only reads the
// tables and the saved state.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/data/player/game_data.h"
#include "game/data/rows/unit_rows.h"

namespace Brackmoor::Game {

class HeroOffer {
public:
    // There is none for a unit that is owned or has no HeroShop row.
    static std::optional<HeroOffer> For(int unitId);

    const Data::HeroShop& Rule() const { return *rule; }
    Data::HeroCondition Condition() const { return rule->Condition; }
    // The count to reach, or the price in gold.
    int Goal() const { return rule->ConditionInt; }
    // Clears, adverts, the best streak or gold; 0 for the other conditions.
    int Progress() const;
    bool IsReached() const { return Progress() >= Goal(); }
    Color PriceColor() const;

    bool WaitsForLinkHero() const;
    // False until the saved state has started the wait.
    bool HasTimer() const { return Timer() != nullptr; }
    // Seconds until the hero can be claimed: the whole wait while it has not begun, and never below 0.
    double RemainTime() const;
    // Seconds until an advert may shorten the wait again.
    double SkipCoolTime() const;
    int SkipHours() const { return Hours(0); }
    int SkipCoolHours() const { return Hours(1); }

    // "100:00:00"
    static std::string TimeText(double seconds);

private:
    explicit HeroOffer(const Data::HeroShop& rule) : rule(&rule) {}
    const Data::TimeEventData* Timer() const;
    int Hours(std::size_t index) const;

    const Data::HeroShop* rule;
};

}  // namespace Brackmoor::Game
