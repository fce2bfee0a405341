/*
 * Answers how a hero can be obtained, from its shop rule and the player's state. For gives an
 * offer only for a hero that has a rule and is not owned yet. Progress and the times are read from
 * the player's data at each call, so an offer that is kept still gives current values.
 */
#include "game/ui/heroes/hero_offer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {

using Data::GameDataManager;
using Data::HeroCondition;

std::optional<HeroOffer> HeroOffer::For(int unitId) {
    const Data::HeroShop* const rule = Data::TableDataManager::Instance().GetHeroShop(unitId);
    if (!rule || GameDataManager::GetItem(unitId)) return std::nullopt;
    return HeroOffer(*rule);
}

int HeroOffer::Progress() const {
    switch (Condition()) {
        case HeroCondition::StageClear: return GameDataManager::GetCountClearStage(true);
        case HeroCondition::WatchAds: return GameDataManager::GetWatchedAdsCount();
        case HeroCondition::BuyGold: return GameDataManager::GetItemCount(Data::ItemKind::Gold);
        case HeroCondition::WinStreak: return GameDataManager::HighWinStreak();
        // The remaining conditions have no count to show.
        default: return 0;
    }
}

Color HeroOffer::PriceColor() const {
    return IsReached() ? Colors::White : Util::TryParseHtmlString(Constant::STR_COLOR_RED);
}

bool HeroOffer::WaitsForLinkHero() const {
    // A LinkHero of 0 or less means that no other hero is needed first.
    return rule->LinkHero > 0 && !GameDataManager::GetItem(rule->LinkHero);
}

const Data::TimeEventData* HeroOffer::Timer() const {
    // A timer is not looked up until the linked hero is owned, so the times below behave as if
    // there were none.
    return WaitsForLinkHero() ? nullptr
                              : GameDataManager::GetTimeEvent(Data::TimeEventKind::GetHero, rule->UnitId);
}

double HeroOffer::RemainTime() const {
    // A timer that has run out gives 0, not a negative number. Without one the whole wait is
    // returned, with the goal taken as hours: 8 gives 28800 seconds.
    return HasTimer() ? std::max(0.0, Util::GetRemainTime(Timer()->endTime)) : Goal() * 3600.0;
}

double HeroOffer::SkipCoolTime() const {
    // Not held at zero as RemainTime is, so callers should compare with <= 0.
    return HasTimer() ? Util::GetRemainTime(Timer()->skipTime) : 0;
}

int HeroOffer::Hours(std::size_t index) const {
    // A row with too few values gives 0 and one log entry instead of a read past the end: with one
    // value, index 1 ends up there.
    if (index < rule->IntValues.size()) return rule->IntValues[index];
    Log::ErrorOnce("The HeroShop row " + rule->StringId + " needs two IntValues");
    return 0;
}

std::string HeroOffer::TimeText(double seconds) {
    return Util::ConvertLocalStringRemainTime2(seconds, 3);
}

}  // namespace Brackmoor::Game
