// The game's base over the shipped tables, texts and art.
#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/widgets/sprite_animation.h"
#include "packages/localization/localization_text.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/shipped_content.h"

namespace Brackmoor {
namespace {

using Data::TableDataManager;
using Testing::Edited;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LoadContent;

// Each test starts with the shipped pack already loaded, so loading an edited pack tests the
// replacement of tables in use, not the filling of empty ones.
class ShippedContent : public Testing::EngineTest {
protected:
    void SetUp() override { LoadContent(files); }

    // Const, so a test that needs a changed pack edits a copy and the shipped files stay at hand
    // for comparison.
    const Testing::TableFiles files = Testing::ShippedTableFiles();
    TableDataManager& tables = TableDataManager::Instance();
    LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(ShippedContent, LoadsWithoutAWarning) {
    EXPECT_EQ(log.Text(Log::Severity::Warning), "");
    EXPECT_EQ(tables.GetStage(1, tables.GetLastStageNumber()), tables.Stages().back());
    // Ids share a row within a range: 4999 finds the same tile as 4000, while 5000 is past the
    // range and gives null.
    EXPECT_EQ(tables.GetTile(4999), tables.GetTile(4000));
    EXPECT_EQ(tables.GetTile(5000), nullptr);
    // A negative x, an x of 21 and a y of 500 all lie outside the map; each must read as
    // MissingTile rather than reach into another row.
    for (const Vec2Int cell : {Vec2Int(-1, 0), Vec2Int(21, 0), Vec2Int(0, 500)}) {
        EXPECT_EQ(tables.GetMapTileKind(1, cell.x, cell.y), Data::MissingTile);
    }
}

TEST_F(ShippedContent, ADamagedPackFailsNamingItsTableAndLeavesTheTablesInUse) {
    Testing::TableFiles withoutBuffs = files;
    withoutBuffs.erase("Buff.csv");
    // One file is absent, one column name is cut out, one row takes the id 1 in place of 2, and
    // one required key is renamed. Each case carries the text that both the exception and the log
    // must contain.
    const std::pair<Testing::TableFiles, const char*> cases[] = {
        {withoutBuffs, "Buff load failed!."},
        {Edited(files, "TileSkill.csv", ",PossibleDestroy", ""), "TileSkill load failed!."},
        {Edited(files, "Common.csv", "2,Max_Stamina", "1,Max_Stamina"), "Common.1.Max_Stamina"},
        {Edited(files, "Common.csv", "Tutorial_Stage", "Renamed"),
         "Common table lacks a value of \"Tutorial_Stage\""},
    };
    // The row's address is kept, not its values: finding the same address after a failed load
    // proves that no table was swapped.
    const Data::Stage* before = tables.GetStage(1, 1);
    for (const auto& [pack, error] : cases) {
        EXPECT_THAT([&] { LoadContent(pack); },
                    testing::ThrowsMessage<InvalidDataException>(HasSubstr(error)));
        EXPECT_THAT(log.Errors(), HasSubstr(error));
        // IsInit and the rows are separate states: after a failed load IsInit is false, yet
        // GetStage still answers from the earlier pack.
        EXPECT_FALSE(tables.IsInit());
        EXPECT_EQ(tables.GetStage(1, 1), before);
    }
}

TEST_F(ShippedContent, ANewPackIsReadOnlyAfterAResetAndOldRowsStayValid) {
    const Data::Common* oldRow = tables.GetCommonData("DefaultHeart");
    // The edit puts 77 and a bar in front of the shipped value, so the field becomes a list whose
    // first entry is the one MaxHeart returns.
    const Testing::TableFiles pack = Edited(files, "Common.csv", "DefaultHeart,", "DefaultHeart,77|");
    // Loading directly while the tables are already filled passes the pack over without an error;
    // the same pack only takes effect through LoadContent below.
    Testing::Await(tables.LoadTableData({pack.begin(), pack.end()}));
    EXPECT_NE(tables.MaxHeart(), 77);
    LoadContent(pack);
    EXPECT_EQ(tables.MaxHeart(), 77);
    // The pointer was taken before the tables were replaced, so replaced rows have to stay alive
    // for callers that still hold them.
    EXPECT_EQ(oldRow->StringId, "DefaultHeart");
}

TEST_F(ShippedContent, LobbyEventsAreDrawnByWeight) {
    Testing::TableFiles pack = files;
    pack["StageRerollEvent.csv"] =
        "Id,StringId,Weight,EventKind,IntValue,RewardId,RewardValue\n-\n0,a,0,,,,\n";
    LoadContent(pack);
    // The only row has weight 0, which leaves nothing to draw. The result is null then, so callers
    // have to check it.
    EXPECT_EQ(tables.GetRandomStageRerollEvent(), nullptr);

    pack["StageRerollEvent.csv"] += "1,b,1,,,,\n2,c,3,,,,";
    LoadContent(pack);
    std::array<int, 3> drawn{};
    // The id serves as the index, and at() throws if an id other than 0, 1 or 2 is ever drawn.
    for (int i = 0; i < 4000; ++i) ++drawn.at(tables.GetRandomStageRerollEvent()->Id);
    EXPECT_EQ(drawn[0], 0);
    // The weights 0, 1 and 3 add up to 4, so id 1 is expected 4000 * 1 / 4 = 1000 times. One
    // standard deviation is about 27, which puts the margin of 200 far beyond chance.
    EXPECT_NEAR(drawn[1], 1000, 200);
}

TEST_F(ShippedContent, ChoosingALanguageRedrawsTheTextsAndSurvivesARestart) {
    auto& label = Node::Create("Label").Add<WorldText>();
    label.GetNode().Add<Korvin::Table::Extension::Localization::LocalizationText>("Language");
    Testing::RunFrames();
    EXPECT_EQ(label.GetText(), "English");
    texts.SetLanguage(LocalizationLanguage::JA);
    // No frame runs between the choice and this check, so SetLanguage has to redraw existing
    // labels before it returns.
    EXPECT_EQ(label.GetText(), "日本語");
    EXPECT_EQ(texts.GetLocalizationByLanguage("Language", LocalizationLanguage::ZH_TW), "繁體中文");

    // Reloading the preferences and clearing CurrentLanguage imitate a restart: Init can restore
    // Japanese only if SetLanguage has stored it.
    Preferences::Reload();
    texts.CurrentLanguage = {};
    EXPECT_EQ(texts.GetPreLocalization("Language"), "English");
    texts.Init();
    EXPECT_EQ(texts.CurrentLanguage, LocalizationLanguage::JA);
    EXPECT_EQ(texts.GetPreLocalization("Language"), "日本語");
}

TEST_F(ShippedContent, AFirstStartTakesTheDevicesLanguage) {
    using enum LocalizationLanguage;
    // Chinese is told apart by its region, so a bare "zh" falls back to English, just like Polish,
    // which has no texts.
    for (const auto& [device, language] :
         {std::pair{"ko_KR", KO}, {"zh_TW", ZH_TW}, {"zh_CN", ZH_CN}, {"zh", EN}, {"pl_PL", EN}}) {
        setenv("LC_ALL", device, 1);
        // Without this the language stored by the previous round would win over the device's.
        Preferences::DeleteAll();
        texts.Init();
        EXPECT_EQ(Preferences::GetInt("SelectLanguage"), static_cast<int>(language)) << device;
    }
}

TEST_F(ShippedContent, TimeAndNumberTexts) {
    // A small table with one-letter units replaces the shipped texts, so the results below don't
    // depend on their wording.
    Testing::Await(texts.LoadNimbraTable(
        "Id,StringId,ko,en\nint\n1,Common_Passing_Day,,{0}d\n2,Common_Passing_Hour,,{0}h\n"
        "3,Common_Passing_Min,,{0}m\n4,Common_Passing_Sec,,{0}s"));
    // Part seconds round up before the split: 59.2 becomes 60, which is 1m 0s and not 59s.
    EXPECT_EQ(Util::ConvertLocalStringRemainTime(59.2, 2), "1m 0s");
    EXPECT_EQ(Util::ConvertLocalStringRemainTime(90000, 2), "1d 1h");
    EXPECT_EQ(Util::ConvertLocalStringRemainTime(Util::GetRemainTime(DateTime()), 2), "0s");
    // This form has no days, so the hours run on: 90061 = 25 * 3600 + 60 + 1.
    EXPECT_EQ(Util::ConvertLocalStringRemainTime2(90061, 3), "25:01:01");
    // With two parts the minutes take in the hour: 3725 = 62 * 60 + 5. A negative time, as in the
    // next check, reads as zero.
    EXPECT_EQ(Util::ConvertLocalStringRemainTime3(3725, 2), "62:05");
    EXPECT_EQ(Util::ConvertLocalStringRemainTime3(-5, 3), "00:00:00");
    // Rounding to one decimal gives 10.0, and a zero decimal is dropped; 2.5 keeps its own.
    EXPECT_EQ(Util::GetValueForString(9.96f), "10");
    EXPECT_EQ(Util::GetValueForString(2.5f), "2.5");
}

TEST_F(ShippedContent, GridAndDifficultyHelpersKeepTheirBounds) {
    // Halves go to the even neighbour, so the two sides of a cell's centre line share it.
    EXPECT_TRUE(Util::IsSameLine(-0.25f, 0.25f));
    EXPECT_FALSE(Util::IsSameLine(0.25f, 0.75f));
    EXPECT_EQ(Util::GetSortingOrder({3, 2}), 18300);
    EXPECT_EQ(Util::GetDirection({1, 0}), 3);
    // Only straight steps have a direction; a diagonal one gives -1.
    EXPECT_EQ(Util::GetDirection({1, 1}), -1);
    // The rates 20 and 21, and 90 and 91, stand on either side of a bound. The bound itself
    // belongs to the higher level, so 20 is still level 5.
    for (const auto& [rate, level, colour] : {std::tuple{20, 5, "#621748"},
                                              {21, 4, "#C7424F"},
                                              {80, 3, "#5A5888"},
                                              {90, 2, "#658D78"},
                                              {91, 1, "#5C8BA8"}}) {
        EXPECT_EQ(Util::GetLevel(rate), level) << rate;
        EXPECT_EQ(Util::GetColorLevel(rate), Util::TryParseHtmlString(colour)) << rate;
    }
    EXPECT_EQ(Util::TryParseHtmlString("no colour"), Colors::White);
    EXPECT_EQ(Util::StringToEnum<Data::ItemType>("4"), Data::ItemType::Unit);
    // Names are matched with their case, so "unit" is unknown and gives the value 0 instead of an
    // error.
    EXPECT_EQ(static_cast<int>(Util::StringToEnum<Data::ItemType>("unit")), 0);
    // Ids and counts are paired by position, and the id 3, which has no count, is left out.
    EXPECT_THAT(Util::GetRequireItems(std::vector{1, 2, 3}, std::vector{5, 6}),
                ElementsAre(Data::DBItem{1, 5}, Data::DBItem{2, 6}));
    EXPECT_EQ(Util::GetRandom(3, 3), 3);
    EXPECT_THROW(Util::GetRandomEntry(std::map<int, int>()), InvalidOperationException);
}

TEST_F(ShippedContent, TilesJoinTheirOwnKindAndBridgesJoinWater) {
    constexpr int water = 21, bridge = 22, spawn = 999;
    // One chosen cell answers with the neighbour's kind and all others with 500, so the index
    // shows the effect of a single side.
    const auto indexOf = [](int kind, Vec2Int side, int neighbour) {
        return Util::GetTileSpriteIndex([=](Vec2Int cell) { return cell == side ? neighbour : 500; }, kind, 1,
                                        1, {0, 0});
    };
    EXPECT_EQ(indexOf(spawn, {1, 0}, spawn), 11);
    EXPECT_EQ(indexOf(water, {0, 1}, water), 23);
    EXPECT_EQ(indexOf(bridge, {-1, 0}, water), 13);
    // Two bridges side by side don't join; a bridge looks for water only.
    EXPECT_EQ(indexOf(bridge, {-1, 0}, bridge), 0);
    // An unknown kind also yields 0, so the empty log is what proves that the bridge's 0 was a
    // real result.
    EXPECT_EQ(log.Errors(), "");
    EXPECT_EQ(indexOf(777, {1, 0}, 777), 0);
    EXPECT_THAT(log.Errors(), HasSubstr("777"));
}

TEST_F(ShippedContent, ABoxGivesItsFixedItemsAndThenDifferentRandomOnes) {
    const Data::ItemRewardBox& box = *tables.GetItemBoxReward(152);
    const std::vector<Data::DBItem> rewards = Util::GetBoxRewards(box.Id);
    // An assertion that ends the test, because the next line reads the first reward.
    ASSERT_EQ(rewards.size(), box.ItemId.size() + box.RandomCount);
    EXPECT_EQ(rewards[0], (Data::DBItem{box.ItemId[0], box.ItemCount[0]}));
    std::set<int> kinds;
    // insert reports false for an id already seen, so no item may come twice, whether fixed or
    // random.
    for (const Data::DBItem& reward : rewards) EXPECT_TRUE(kinds.insert(reward.Id).second);
    EXPECT_TRUE(Util::GetBoxRewards(1).empty());
}

TEST_F(ShippedContent, EachKindOfTileIsNewOnce) {
    EXPECT_THAT(Util::SaveNewTiles(std::vector{21, 21, 2}, std::identity()), ElementsAre(21, 2));
    Preferences::Reload();
    // Tile 2 was reported before the reload, so leaving it out here relies on the stored list and
    // not on memory.
    EXPECT_THAT(Util::SaveNewTiles(std::vector{2, 1}, std::identity()), ElementsAre(1));
    EXPECT_EQ(Preferences::GetString("Found_Tiles"), "21,2,1");
}

// A flip-book asks for the same frame in many frames of the game running; it must still follow its index,
// its atlas and its first name.
TEST_F(ShippedContent, AFlipBookFindsTheFrameOfEachIndexAtlasAndName) {
    const Data::Unit& queen = *tables.GetUnit(4001);
    const Data::Unit& other = *tables.GetUnits(queen.Grade).back();
    // If both were the same unit, changing FirstName below would prove nothing.
    ASSERT_NE(other.Id, queen.Id);
    auto& frames = Node::Create("frames").Add<Game::SpriteAnimation>();
    frames.AtlasName = queen.IconAtlas;
    const std::string format = ToLower(EnumName(queen.Grade)) + "_{0}_Idle_{1:D2}";
    const auto name = [&](int index) {
        const Sprite* frame = frames.GetSprite(format, index);
        return frame ? frame->Name : "none";
    };
    const std::string grade = ToLower(EnumName(queen.Grade));
    frames.FirstName = std::to_string(queen.Id);
    EXPECT_EQ(name(0), Format("{0}_{1}_Idle_00", grade, queen.Id));
    EXPECT_EQ(name(1), Format("{0}_{1}_Idle_01", grade, queen.Id));
    // Index 0 is asked for again after index 1, so a remembered frame may only be reused when its
    // index matches too.
    EXPECT_EQ(name(0), Format("{0}_{1}_Idle_00", grade, queen.Id));
    frames.FirstName = std::to_string(other.Id);
    EXPECT_EQ(name(0), Format("{0}_{1}_Idle_00", grade, other.Id));
    EXPECT_EQ(frames.GetSprite("{0}_nothing_{1}", 1), nullptr);
    frames.AtlasName = "NoSuchAtlas";
    EXPECT_EQ(name(1), "none");
}

TEST_F(ShippedContent, SpritesAndShapesAreFoundByTheirRules) {
    const auto& resources = Data::ResourceManager::Instance();
    for (const Data::Item* item : tables.Items())
        EXPECT_NE(resources.GetItemSprite(item->Id), nullptr) << item->Id;
    EXPECT_FALSE(resources.GetUnitSprites(*tables.GetUnit(4001), "Idle").empty());

    const Data::TileStyle& water = *tables.GetTileStyle(1, 21);
    EXPECT_THAT(resources.GetTileSprite(water.TileAtlas, water.TileSpriteName, 3)->Name,
                testing::StartsWith(water.TileSpriteName + "_03_"));
    // There is no variant 77, so a sprite of the same name is given instead; only the prefix can
    // be checked.
    EXPECT_THAT(resources.GetTileSprite(water.TileAtlas, water.TileSpriteName, 77)->Name,
                testing::StartsWith(water.TileSpriteName));
    // The grids are picked at random, hence the many rounds.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(resources.GetRandomGrid(Data::UnitGridType::Common5)->Grids.size(), 5);
        EXPECT_LE(resources.GetRandomGrid(Data::UnitGridType::Ranom234)->Grids.size(), 4);
    }
    EXPECT_EQ(log.Errors(), "");
    EXPECT_EQ(resources.GetTileSprite("NoSuchAtlas", "road", 0), nullptr);

    const Data::CameraSettingSO cameras{{{6}, {8}, {10}}};
    // A size between two settings takes the next larger one, 7 giving 8, and a size beyond the
    // last takes the largest.
    EXPECT_EQ(cameras.GetCameraSetting(7).MapSize, 8);
    EXPECT_EQ(cameras.GetCameraSetting(12).MapSize, 10);
}

}  // namespace
}  // namespace Brackmoor
