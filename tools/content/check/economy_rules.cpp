/*
 * Checks the tables behind items, rewards, prices, passes, events and the hero shop. CheckEconomy
 * runs one function for each area; they share nothing but the catalogue, so their order affects
 * only the order of the messages. Each function takes a Subject for a row and reports through it,
 * and most lists of items with counts go through CheckRewards. Where a later test would index a
 * list or follow a pointer, an earlier test has to end or guard it.
 */
#include "tools/content/check/rules.h"

namespace Content {
namespace {

using Data::HeroCondition;
using Data::ItemType;

// A pass's premium item has this number plus the PassId as its Id: pass 3 needs item 10003.
constexpr int PremiumPassBase = 10000;

// Only the pass opens a box: from anywhere else it would lie in the inventory for ever.
enum class Boxes { Opened, Forbidden };

// The two lists are read in parallel, the id at one position with the count at the same position.
// Boxes are forbidden unless the caller says otherwise.
void CheckRewards(const Catalogue& all, const Subject& row, const std::vector<int>& ids,
                  const std::vector<int>& counts, Boxes boxes = Boxes::Forbidden) {
    // With unequal lengths the loop below could read past the end of the counts, so nothing more
    // is checked.
    if (!row.Expect(ids.size() == counts.size(), "it has not as many counts as item ids")) return;
    for (size_t at = 0; at < ids.size(); ++at) {
        const Data::Item* item = row.Needs(all.Items, ids[at]);
        // The missing item has just been reported, and without its row there is no type to test.
        if (!item) continue;
        row.Expect(counts[at] > 0, "a reward's count must be positive");
        row.Expect(item->ItemType != ItemType::Box || boxes == Boxes::Opened, "nothing would open its box");
        row.Expect(item->ItemType != ItemType::StaminaTime || counts[at] == 1,
                   "a StaminaTime reward has count 1");
    }
}

void CheckFixedRows(const Catalogue& all) {
    using Names = std::vector<std::string>;
    // These ids must exist whether or not another table refers to them. The last one is 10001, the
    // premium item of pass 1.
    all.At(all.Items).NeedsEach(all.Items, std::vector{1, 2, 11, 12, 13, 14, 15, 21, 22, 23, 101, 102, 111,
                                                       112, 150, 151, 152, PremiumPassBase + 1});
    all.At(all.Products)
        .NeedsEach(all.Products, Names{"Stamina_Ad", "Removeads_1", "Removeads_2", "Removeads_3"});
    all.At(all.DailyResets)
        .NeedsEach(all.DailyResets, Names{"Daily_Event_Map_Reroll", "Daily_Ads_Charge_Stamina"});
    // The enum's number serves as the row's Id.
    all.At(all.GameEvents).Needs(all.GameEvents, static_cast<int>(Data::GameEventKind::WinStreak));

    all.At(all.Common)
        .NeedsEach(all.Common, Names{"DefaultHeart", "Max_Stamina", "Time_Charge_Stamina", "Tutorial_Stage",
                                     "Free_Unit_Reroll", "Cost_Unit_Reroll", "Continue_Cost"});
    for (const Data::Common& parameter : all.Common) {
        const Subject row = all.At(all.Common, parameter);
        row.Expect(!parameter.Value01.empty(), "Value01 is empty");
        const bool isCost = parameter.StringId == "Cost_Unit_Reroll" || parameter.StringId == "Continue_Cost";
        // A cost has the same form as a reward, with item ids in Value01 and counts in Value02:
        // {1} and {50} mean 50 of item 1. So it must also have positive counts and name no box.
        if (isCost) CheckRewards(all, row, parameter.Value01, parameter.Value02);
    }
}

void CheckItems(const Catalogue& all) {
    for (const Data::Item& item : all.Items) {
        const Subject row = all.At(all.Items, item);
        row.NeedsText(item.NameId);
        row.NeedsText(item.DescriptionId);
        row.NeedsSprite(item.IconAtlas, item.IconId);
        // A box or unit item has no field for its details; it shares its Id with a row of the
        // other table.
        if (item.ItemType == ItemType::Box) row.Needs(all.Boxes, item.Id);
        if (item.ItemType == ItemType::Unit) row.Needs(all.Units, item.Id);
    }
    for (const Data::ItemRewardBox& box : all.Boxes) {
        const Subject row = all.At(all.Boxes, box);
        // Both lists use the default, so a box inside a box is reported.
        CheckRewards(all, row, box.ItemId, box.ItemCount);
        CheckRewards(all, row, box.RandomItemId, box.RandomItemCount);
    }
}

void CheckBattleItem(const Catalogue& all, const Data::GameItem& item) {
    using enum Data::GameItemKind;
    const Subject row = all.At(all.GameItems, item);
    // A battle item is tied to its item by Id but to its product by StringId, so the two keys must
    // be kept in step with different tables.
    row.Needs(all.Items, item.Id);
    row.Needs(all.Products, item.StringId);
    if (!item.FxName.empty()) row.NeedsTemplate("Fx/" + item.FxName);

    // The least number of values for each kind: three for Thunder, one for MoreUnit and PlaceUnit,
    // none for the others. More values are allowed.
    const size_t integers = item.Kind == Thunder                              ? 3
                            : item.Kind == MoreUnit || item.Kind == PlaceUnit ? 1
                                                                              : 0;
    // Returning here keeps IntValue[0] below from being read on an empty list.
    if (!row.Expect(item.IntValue.size() >= integers, fmt::format("IntValue needs {} values", integers)))
        return;
    if (item.Kind == PlaceUnit) row.Needs(all.Units, item.IntValue[0]);
    // Without a StringValue the path is just "Fx/", so the row is looked up under that instead of
    // reading a first element that is not there.
    if (item.Kind == Snowstorm)
        row.NeedsTemplate("Fx/" + (item.StringValue.empty() ? "" : item.StringValue[0]));
}

void CheckOffers(const Catalogue& all) {
    for (const Data::ShopProductList& product : all.Products) {
        const Subject row = all.At(all.Products, product);
        row.NeedsText(product.Title);
        row.Expect(!product.RewardItemId.empty(), "it gives nothing");
        CheckRewards(all, row, product.RewardItemId, product.RewardItemValue);
        // CostItemId is checked just for products that are paid for with an item.
        if (product.PriceType == Data::PriceType::Item) row.Needs(all.Items, product.CostItemId);
    }
    for (const Data::Pass& step : all.Passes) {
        const Subject row = all.At(all.Passes, step);
        row.Expect(step.Exp == step.RewardNumber, "Exp must equal RewardNumber");
        // The free and the premium reward of a step are checked as a list of two, so both must
        // name an existing item with a positive count.
        CheckRewards(all, row, {step.RewardId, step.PremiumRewardId},
                     {step.RewardValue, step.PremiumRewardValue}, Boxes::Opened);
        // A PassId of 0 or less needs no premium item.
        if (step.PassId > 0) row.Needs(all.Items, PremiumPassBase + step.PassId);
    }
}

void CheckEvents(const Catalogue& all) {
    for (const Data::GameEvent& event : all.GameEvents) {
        const Subject row = all.At(all.GameEvents, event);
        CheckRewards(all, row, event.RewardId, event.RewardValue);
        row.Expect(event.WarningBtnId.size() == 2, "WarningBtnId needs two keys");
        for (const std::string& key : event.WarningBtnId) row.NeedsText(key);
        for (const std::string& key : {event.NameId, event.StartDesId, event.StartBtnId, event.WarningDesId,
                                       event.SuccessDesId, event.SuccessBtnId}) {
            row.NeedsText(key);
        }
    }
    for (const Data::StageRerollEvent& event : all.RerollEvents) {
        // The reward fields are checked for Ads rows alone; rows of other kinds may hold anything
        // there.
        if (event.EventKind != Data::GameEventCondition::Ads) continue;
        CheckRewards(all, all.At(all.RerollEvents, event), {event.RewardId}, {event.RewardValue});
    }
    const auto canBeDrawn = [](const Data::StageRerollEvent& event) { return event.Weight > 0; };
    // An empty table fails as well, since any_of is false when there is nothing to test.
    all.At(all.RerollEvents)
        .Expect(std::ranges::any_of(all.RerollEvents, canBeDrawn), "no row has a positive Weight");
}

void CheckHeroOffer(const Catalogue& all, const Data::HeroShop& offer) {
    const Subject row = all.At(all.HeroShop, offer);
    row.Needs(all.Units, offer.UnitId);
    if (offer.Condition == HeroCondition::Time) {
        // A LinkHero of -1 stands for no link; other values must be the Id of a unit.
        if (offer.LinkHero != -1) row.Needs(all.Units, offer.LinkHero);
        row.Expect(offer.IntValues.size() == 2, "IntValues needs two values");
    } else if (offer.Condition == HeroCondition::Pass) {
        // The hero may be the free or the premium reward of any step. The unit's Id is compared
        // with item ids, which works because a unit item has the same Id as its unit.
        row.Expect(all.Passes.FindBy(offer.UnitId, &Data::Pass::RewardId) ||
                       all.Passes.FindBy(offer.UnitId, &Data::Pass::PremiumRewardId),
                   "no step of the pass gives the hero");
    } else if (offer.Condition == HeroCondition::BuyCash) {
        const Data::ShopProductList* product = row.Needs(all.Products, offer.ConditionString);
        // A missing product was reported by Needs, so a null pointer passes here and does not
        // cause a second message.
        row.Expect(!product || std::ranges::count(product->RewardItemId, offer.UnitId) > 0,
                   "its product does not give the hero");
    }
}

void CheckHeroShop(const Catalogue& all) {
    for (const Data::HeroShop& offer : all.HeroShop) CheckHeroOffer(all, offer);
    for (const Data::Unit& unit : all.Units) {
        const bool isOffered = all.HeroShop.FindBy(unit.Id, &Data::HeroShop::UnitId);
        // Only Legend units must be offered. For the other grades the condition holds with or
        // without an offer.
        all.At(all.Units, unit)
            .Expect(unit.Grade != Data::UnitGrade::Legend || isOffered, "HeroShop.csv does not offer it");
    }
    const auto startsTheChain = [](const Data::HeroShop& offer) {
        return offer.Condition == HeroCondition::Time && offer.LinkHero == -1;
    };
    all.At(all.HeroShop)
        .Expect(std::ranges::count_if(all.HeroShop, startsTheChain) == 1,
                "exactly one Time hero must have LinkHero -1");
}

}  // namespace

void CheckEconomy(const Catalogue& all) {
    CheckFixedRows(all);
    CheckItems(all);
    for (const Data::GameItem& item : all.GameItems) CheckBattleItem(all, item);
    CheckOffers(all);
    CheckEvents(all);
    CheckHeroShop(all);
}

}  // namespace Content
