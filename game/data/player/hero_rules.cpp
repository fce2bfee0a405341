// The units a player has met, the heroes they own, and what unlocks the others.
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

// Answers which units and legend heroes the player holds, adds new ones, and tests whether a
// hero's unlock condition is met. A unit is an ordinary inventory record, so all of this reads and
// writes the same item list as the inventory rules. Adding a hero may start the waiting time of
// the hero linked to it, and that time is later checked against the server's clock. The unlock
// tests grant and spend nothing.
bool IsHero(int unitId) {
    const Unit* unit = TableDataManager::Instance().GetUnit(unitId);
    return unit && unit->Grade == UnitGrade::Legend;
}

bool HasWaitedFor(const HeroShop& rule) {
    // A linked hero must be held first. A LinkHero of 0 or less means that there is no such
    // demand.
    if (rule.LinkHero > 0 && !GameDataManager::HasUnit(rule.LinkHero)) return false;
    const TimeEventData* wait = GameDataManager::GetTimeEvent(TimeEventKind::GetHero, rule.UnitId);
    // Without a started time event the answer is false, so a timed hero stays locked until
    // StartTimeEvent has run for it.
    return wait && wait->endTime <= Util::GetServerTime();
}

}  // namespace

bool GameDataManager::HasUnit(int unit) {
    // The record decides, not its count: a unit stored with count 0 passes here although
    // GetItemCount returns 0 for it.
    return GetItem(unit) != nullptr;
}

std::vector<int> GameDataManager::GetHeroUnits() {
    std::vector<int> heroes;
    for (const DBItem& unit : GetItems(ItemType::Unit)) {
        if (IsHero(unit.Id)) heroes.push_back(unit.Id);
    }
    return heroes;
}

std::vector<DBItem> GameDataManager::GetUnits(bool withHero) {
    std::vector<DBItem> units = GetItems(ItemType::Unit);
    // GetItems returned copies, so erasing and sorting here leave the saved list untouched.
    if (!withHero) std::erase_if(units, [](const DBItem& unit) { return IsHero(unit.Id); });
    std::ranges::stable_sort(units, {}, &DBItem::Id);
    return units;
}

bool GameDataManager::AddNewUnits(std::span<const int> newUnits, std::vector<int>& addUnits) {
    addUnits.clear();
    if (!IsInit()) return false;
    for (const int unit : newUnits) {
        // The list is searched again for each id, which also drops repeats within newUnits: with 7
        // held, {5, 5, 7} adds 5 once.
        if (HasUnit(unit)) continue;
        Items().push_back({unit, 0, 1});
        addUnits.push_back(unit);
    }
    if (addUnits.empty()) return false;
    SaveAndCommitIf(true);
    return true;
}

bool GameDataManager::AddNewUnit(int newUnit, bool save) {
    if (!IsInit() || HasUnit(newUnit)) return false;
    Items().push_back({newUnit, 1, 1});
    // The follower's wait begins when its linked hero arrives, with ConditionInt as hours. It
    // passes false because the save below covers both changes.
    if (const HeroShop* next = TableDataManager::Instance().GetHeroShopByLink(newUnit)) {
        StartTimeEvent(TimeEventKind::GetHero, next->UnitId, next->ConditionInt, false);
    }
    SaveAndCommitIf(save);
    return true;
}

bool GameDataManager::PossibleGetUnit(int unitId) {
    const HeroShop* rule = TableDataManager::Instance().GetHeroShop(unitId);
    if (!rule) return false;
    switch (rule->Condition) {
        case HeroCondition::StageClear: return GetCountClearStage(true) >= rule->ConditionInt;
        case HeroCondition::WatchAds: return GetWatchedAdsCount() >= rule->ConditionInt;
        case HeroCondition::BuyGold: return GetItemCount(ItemKind::Gold) >= rule->ConditionInt;
        // The best streak is compared, so a later loss does not lock the hero again.
        case HeroCondition::WinStreak: return HighWinStreak() >= rule->ConditionInt;
        case HeroCondition::Time: return HasWaitedFor(*rule);
        // The others arrive as the reward of a pass or a purchase.
        default: return false;
    }
}

bool GameDataManager::PossibleGetHeroUnits() {
    return std::ranges::any_of(
        TableDataManager::Instance().GetUnits(UnitGrade::Legend),
        [](const Unit* hero) { return GetItemCount(hero->Id) <= 0 && PossibleGetUnit(hero->Id); });
}

}  // namespace Brackmoor::Data
