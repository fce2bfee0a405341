// The shop's offers, and the battle items.
#include <string>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/battle/heroes/unit_tile.h"
#include "game/battle/items/game_item_manager.h"
#include "game/battle/towers/tower_controller.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/debug/debug_options.h"
#include "tests/game/battle/battle_test.h"

namespace Testing {
namespace {

using Data::GameDataManager;

// Redraw refreshes the shop and collects the unit ids of its slots. It is a multiset, so an id
// that fills two slots counts twice.
class Shop : public BattleTest {
protected:
    static std::multiset<int> Redraw() {
        TowerShopManager::Instance().RefreshShop();
        std::multiset<int> offered;
        for (const TileShopSlotController* slot : TowerShopManager::Instance().Slots)
            offered.insert(slot->Tower->UnitData()->Id);
        return offered;
    }
};

TEST_F(Shop, RepeatsAKindOnlyWhenAllAreOnOffer) {
    Begin();
    // The second list repeats an id, and the third has only one shape to offer.
    for (const std::vector<int>& stock : {std::vector{1001, 1002, 2001, 3001}, {1001, 1001, 1002}, {4001}}) {
        stage.UseUnit = stock;
        // Four different ids still give three kinds, the most that the shop shows at once, while
        // {1001, 1001, 1002} gives two and {4001} one.
        const std::size_t kinds = std::min<std::size_t>(std::set(stock.begin(), stock.end()).size(), 3);
        // The offers are drawn at random, so one refresh could meet the rule by luck.
        for (int draw = 0; draw < 20; ++draw) {
            const std::multiset<int> offered = Redraw();
            ASSERT_EQ(std::set(offered.begin(), offered.end()).size(), kinds);
        }
    }
}

TEST_F(Shop, OffersAnOwnedLegendOnlyWhileItHasAPlaceAndDoesNotStandThere) {
    Begin({"######S#", "#WW.LL.#", "#WW.LL.#", "######G#"});
    // Adds up the slots that show the id over 60 refreshes, so one refresh can add more than one.
    const auto drawsWith = [](int id) {
        int count = 0;
        for (int draw = 0; draw < 60; ++draw) count += static_cast<int>(Redraw().count(id));
        return count;
    };
    // Called for its side effect: the player now owns this legend too, so a lack of ownership
    // cannot be why it is missing from the offers below.
    Kind(Queen);
    const Data::Unit& ranger = Kind(4002);
    EXPECT_GT(drawsWith(ranger.Id), 5);
    EXPECT_EQ(drawsWith(Queen), 0);
    Place(ranger, {4, 1});
    EXPECT_EQ(drawsWith(ranger.Id), 0);
}

TEST_F(Shop, AnOfferThatFitsNowhereIsMarkedAndStaysInItsSlot) {
    // The field is one cell wide, so a piece on either cell would cut the spawn off from the goal.
    Begin({"#S#", "#.#", "#.#", "#G#"});
    for (const TileShopSlotController* slot : TowerShopManager::Instance().Slots)
        EXPECT_TRUE(slot->IsImpossible());
    Settle();
    Input::PushPress(PointOf("slot0"));
    RunFrames(3);
    // The press still opens the unit's details, but no piece is picked up for placing.
    EXPECT_TRUE(Shown("panelUnitInfo"));
    EXPECT_FALSE(TowerShopManager::Instance().ChooseTowerController);
}

TEST_F(Shop, APieceStandsOnlyOnOneTileForEachOfItsAnchors) {
    Begin();
    // Taken straight from the pool, not from a shop slot, so the test itself has to release it at
    // the end.
    TowerController& piece =
        *ObjectPoolManager::Instance().GetObject(TowerController::PoolName)->Get<TowerController>();
    // Expects the exception and its exact text. If the placement goes through, the failure is
    // recorded and the test carries on.
    const auto refused = [&piece](const TileList& tiles, const std::string& message) {
        try {
            piece.SetPlace(tiles);
            ADD_FAILURE() << "placed on " << tiles.size() << " tiles";
        } catch (const Engine::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    };
    piece.SetDatasForShop({.Grids = {{0, 0}, {1, 0}}}, Kind(Archer));
    // One tile is too few for the two anchors, and three are too many.
    for (const TileList& tiles : {TileList{&At({2, 2})}, TileList{&At({2, 2}), &At({3, 2}), &At({4, 2})}})
        refused(tiles, Format("A piece that covers 2 tiles was placed on {0}.", tiles.size()));
    piece.SetPlace({&At({2, 2}), &At({3, 2})});
    // Tiles and units are matched in order, so the second unit stands on the second tile.
    EXPECT_EQ(piece.Units()[1]->UnitBody->GridPosition, At({3, 2}).GridPosition);

    // A unit that covers no tile would stand on another unit's, or past the last.
    const Unit& bare = *piece.Units()[1];
    // A reference to the unit's own list, so the exchange empties it in place and the later
    // assignment restores it.
    std::vector<Node*>& anchors = bare.UnitTile->TileTransforms;
    const std::vector<Node*> kept = std::exchange(anchors, {});
    // With one unit bare, the piece has a single anchor left and one tile matches that count. The
    // refusal must therefore come from the check of the unit, as its message shows.
    refused({&At({2, 2})}, Format("The unit {0} of a piece covers no tile.", bare.UnitData->Id));
    anchors = kept;

    // A legend is one unit with four anchors: it stands on the first of its four tiles.
    piece.SetDatasForShop({.Grids = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, Kind(Queen));
    piece.SetPlace({&At({5, 5}), &At({6, 5}), &At({5, 6}), &At({6, 6})});
    // All four tiles go to the one unit, and its body takes the cell of the first.
    EXPECT_EQ(piece.Units().front()->UnitBody->GridPosition, At({5, 5}).GridPosition);
    piece.Release();
}

TEST_F(Shop, GradesComeInTheOrderTheListFirstNamesThem) {
    Begin();
    using enum Data::UnitGrade;
    // 3001 brings Epic, 1001 Common and 2001 Rare. The id 987654 belongs to no unit and is
    // skipped, and 3002 and 1002 add nothing because their grades are already listed.
    EXPECT_THAT(TowerShopManager::GetUnitGrades(std::vector{3001, 1001, 987654, 2001, 3002, 1002}),
                testing::ElementsAre(Epic, Common, Rare));
}

// Only a build with the debug panel has the free reroll behind R.
TEST_F(Shop, TheRerollKeyBelongsToTheDeveloperTools) {
    Begin();
    // Compares the rows and shapes by address, so another shape for the same unit also counts as a
    // change.
    const auto offers = [] {
        std::vector<std::pair<const Data::Unit*, const Data::GridsData*>> shown;
        for (const TileShopSlotController* slot : TowerShopManager::Instance().Slots)
            shown.emplace_back(slot->Tower->UnitData(), slot->Tower->GridData);
        return shown;
    };
    const auto pressR = [] {
        // The key goes down and up again with frames run after each, so that the next press counts
        // as a new one.
        for (const bool down : {true, false}) {
            Input::PushKey(Key::R, down);
            RunFrames();
        }
    };
    const auto first = offers();
    for (int press = 0; press < 5; ++press) pressR();
    EXPECT_EQ(offers(), first);

    DebugOptions::OnStartup();
    // A reroll may happen to draw the same offers again, so one change in five presses is enough.
    bool changed = false;
    for (int press = 0; press < 5; ++press) {
        pressR();
        changed |= offers() != first;
    }
    EXPECT_TRUE(changed);
}

class Items : public BattleTest {
protected:
    static constexpr int GateKeeper = 102, Thunder = 111, Snowstorm = 112;

    // Brings the count to exactly two from either side: with none it adds 2, with five it adds -3.
    static void Stock(int id) { GameDataManager::AddItem(id, 2 - GameDataManager::GetItemCount(id), false); }
    static void TapCell(Vec2Int cell) { Press(Camera::Main()->WorldToScreenPoint(At(cell).WorldPosition())); }
};

TEST_F(Items, AGateKeeperIsPaidOnlyWhenItStands) {
    Begin({"#S###", "#...#", "#.=.#", "#G###"});
    Stock(GateKeeper);
    Place(Kind(Archer), {3, 1});
    Tap("item102");
    // In turn: the only cell below the spawn, the road, the archer's cell and the spawn itself. A
    // refused tap costs nothing and leaves the item waiting, so the next tap needs no new choice.
    for (const Vec2Int refused : {Vec2Int{1, 2}, {2, 1}, {3, 1}, {1, 3}}) TapCell(refused);
    EXPECT_EQ(GameDataManager::GetItemCount(GateKeeper), 2);

    TapCell({3, 2});
    // This cell would be free, and one item is still in stock. Nothing is placed because the first
    // keeper ended the choice.
    TapCell({2, 2});
    EXPECT_EQ(At({3, 2}).UnitKind, UnitKind::GateKeeper);
    EXPECT_EQ(At({2, 2}).UnitKind, -1);
    EXPECT_EQ(GameDataManager::GetItemCount(GateKeeper), 1);
    ASSERT_EQ(Play().UsedItems.size(), 1u);
    EXPECT_EQ(Play().UsedItems.front().Count, 1);
}

TEST_F(Items, OneThatWaitsCanBeCancelledInTheWaveAndEndsWithThePlay) {
    Begin();
    Stock(GateKeeper);
    Tap("item102");
    Play().WaveStart();
    Tap("item102");
    // The item was chosen before the wave, and the second tap on its slot during the wave lets it
    // go.
    EXPECT_FALSE(GameItemManager::Instance().SelectedGameItem());

    Play().GameForceWinWave();
    Tap("item102");
    ASSERT_TRUE(GameItemManager::Instance().SelectedGameItem());
    StartPlay();
    EXPECT_FALSE(GameItemManager::Instance().SelectedGameItem());
}

TEST_F(Items, AMapEffectGivesWayOnlyToOneOfItsNameThatOutlastsIt) {
    Begin();
    GameItemManager& items = GameItemManager::Instance();
    // Each step meets the effect left by the one before. 5 is set, 3 is too short to replace it, 8
    // does, and the eternal one wins although its duration is only 1.
    for (const auto& [duration, eternal, stays] :
         {std::tuple{5.0f, false, 5.0f}, {3.0f, false, 5.0f}, {8.0f, false, 8.0f}, {1.0f, true, 1.0f}}) {
        items.StatusEffect({.effectName = "Snowstorm",
                            .statusEffect = Data::StatusEffectType::Freeze,
                            .Duration = duration,
                            .Eternal = eternal},
                           "");
        ASSERT_EQ(items.GetStatusEffects().size(), 1u);
        EXPECT_EQ(items.GetStatusEffects().front().Duration, stays) << duration;
    }
    items.ClearStatusEffects();
}

TEST_F(Items, LightningStrikesItsCountAndSnowHoldsThoseAliveForFiveSeconds) {
    Begin();
    Stock(Thunder);
    Stock(Snowstorm);
    StartEmptyWave();
    const Monster& monster = AddWalker({5, 10}, 100000);
    Tap("item111");
    Tap("item112");
    // Joins after the snow has begun, so it keeps its speed of 1 while the first monster is held
    // at 0.
    const Monster& latecomer = AddWalker({5, 10}, 100000);
    RunSeconds(4.4);
    EXPECT_EQ(monster.MoveSpeed(), 0);
    EXPECT_EQ(latecomer.MoveSpeed(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(monster.MoveSpeed(), 1);

    const std::vector<int>& values = Tables().GetGameItemItem(Thunder)->IntValue;
    // Both began with 100000, so this is the damage to the two together, whichever the lightning
    // chose. With that much health neither dies, and no damage goes uncounted.
    EXPECT_EQ(200000 - monster.Hp() - latecomer.Hp(), values[1] * values[2]);
}

}  // namespace
}  // namespace Testing
