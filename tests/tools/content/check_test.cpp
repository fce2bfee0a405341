/*
 * These tests run CheckContent over real files instead of made-up ones. The first expects no
 * problems in the shipped content and the game's code, found by relative paths, so the working
 * directory must hold both folders. The BrokenCopy tests copy the content to a scratch folder,
 * edit several files, check the copy once and look for a report on each edit. The last test turns
 * this round: the content is sound and a small piece of code names things that it lacks.
 */
#include "tools/content/check/check.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "tests/tools/content/scratch_folder.h"

namespace Content {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// One edit: the first occurrence of Sound in File becomes Broken. Place and Problem must then both
// occur in the same reported problem.
struct Damage {
    std::string File;
    std::string Sound;
    std::string Broken;
    // The problem that it must cause.
    std::string Place;
    std::string Problem;
};

class BrokenCopy : public ScratchFolder {
protected:
    void ExpectReported(const std::vector<Damage>& damages) {
        fs::copy("content", folder, fs::copy_options::recursive);
        for (const Damage& damage : damages) {
            // The file is read afresh for each damage, so that several edits to one file add up,
            // as the ones to Stage.csv do.
            std::string text = Engine::ReadFile(folder / damage.File);
            const size_t at = text.find(damage.Sound);
            // Fails when the content has changed and no longer holds the text to damage. It leaves
            // this method at once, so the check below does not run.
            ASSERT_NE(at, std::string::npos) << damage.Sound;
            Engine::WriteFileAtomically(folder / damage.File,
                                        text.replace(at, damage.Sound.size(), damage.Broken));
        }
        const auto problems = CheckContent(folder, folder / "code");
        for (const Damage& damage : damages) {
            // Other problems and their order do not matter here, since one edit may well cause
            // several.
            EXPECT_THAT(problems, Contains(AllOf(HasSubstr(damage.Place), HasSubstr(damage.Problem))));
        }
    }
};

TEST(Check, TheContentAndWhatTheGameNamesAreSound) {
    EXPECT_THAT(CheckContent("content", "game"), testing::IsEmpty());
}

// Place is where the problem shows, which need not be the edited file: renaming Volley in
// Actions.csv must be reported at row 3002 of Unit.csv, which still asks for it.
TEST_F(BrokenCopy, NamesTheRowOfEveryDanglingReferenceAndBrokenRule) {
    ExpectReported({
        {"tables/Actions.csv", ",Volley,", ",Salvo,", "Unit.csv, row 3002", "no row Volley"},
        {"tables/Item.csv", "icon_horn", "icon_tuba", "Item.csv, row 101", "icon_tuba"},
        {"tables/Stage.csv", "Stage_Name_2,", "Nameless,", "Stage.csv, row 2", "Nameless"},
        {"tables/Stage.csv", "Boss_01", "Boss_09", "Stage.csv, row", "boss_09_spawn_00"},
        {"tables/Stage.csv", ",1001|1002,", ",1001|4001,", "Stage.csv, row 1", "legend 4001"},
        {"tables/maps.txt", "######S######\n####.....####", "######S######\n#############", "(map 1)",
         "cannot reach"},
        {"tables/maps.txt", "LL", "L.", "maps.txt", "legend's shape"},
        {"tables/Tutorial.csv", "WaitTouch", "WaitAction", "Tutorial.csv, row", "still be locked"},
        {"tables/HeroShop.csv", ",-1", ",4001", "HeroShop.csv", "exactly one Time hero"},
        {"tables/Pass.csv", ",4006,", ",101,", "HeroShop.csv, row 6", "no step of the pass"},
        {"tables/ShopProductList.csv", "|102|12,", "|102|150,", "(Package_1)", "box"},
        {"texts/stages.csv", "ステージ {0}", "ステージ {1}", "stages.csv:2",
         "ja text has other placeholders"},
        {"texts/stages.csv", ",매우 쉬움,", ",,", "stages.csv:4", "ko text is missing"},
        {"data/projectiles.json", "/Arrow", "/Dart", "Actions.csv, row", "Projectiles/Arrow"},
        {"data/units.json", "sfx_attack_gun", "sfx_bang", "Units/Musketeer", "sfx_bang"},
        {"data/clips.json", "0.12, \"Name\": \"AttackBy", "5, \"Name\": \"AttackBy", "row 1001",
         "before the next"},
        {"settings/ScriptableObjects/TowerGridSO.json", "\"Id\": 102", "\"Id\": 101", "TowerGridSO",
         "Id 101"},
    });
}

// All of these files are damaged before the one check, so a checker that gave up at the first bad
// file would fail here.
TEST_F(BrokenCopy, NamesEveryFileThatCannotBeRead) {
    ExpectReported({
        {"tables/Buff.csv", "AtkPower", "Might", "Buff.csv", "Might"},
        {"tables/Tile.csv", ",Skill", ",Skil", "Tile.csv", "Skill"},
        {"tables/Common.csv", "2,Max_Stamina", "1,Max_Stamina", "Common.csv, row 1", "of its own"},
        {"texts/early.csv", "Notice,お", "Notice,,お", "early.csv:2", "9 cells"},
        {"art/Icons/items.svg", "#energy", "#vigour", "items.svg", "vigour"},
        {"data/effects.json", "{", "[", "effects.json", ""},
    });
}

TEST_F(ScratchFolder, CodeThatNamesMissingContentIsReported) {
    Engine::WriteFileAtomically(folder / "ui/screen.cpp", R"(Show(Localize("Stage", 1), Localize("Stagee"));
Play("sfx_none", "sfx_ingame_common_hit_{0}", "icon_gear", "icon_none");
TextButton(row, "buttonGo", Tone::Green, "Common_None");
popup.ShowConfirm(Localize("Stage", 2),
    "Achtung", "Two devices.\\nGood bye.", "Common_Confirm", Quit);)");
    // ElementsAre wants exactly these problems in this order, so the names that go unreported,
    // such as icon_gear and Common_Confirm, are tested too. The last two literals stand on the
    // fifth line of the code but are reported at the fourth, where their call begins.
    EXPECT_THAT(
        CheckContent("content", folder),
        testing::ElementsAre(HasSubstr("screen.cpp:1: there is no text \"Stagee\""), HasSubstr("sfx_none"),
                             HasSubstr("icon_none"), HasSubstr("Common_None"),
                             HasSubstr("screen.cpp:4: there is no text \"Achtung\""),
                             HasSubstr("screen.cpp:4: there is no text \"Two devices.\\nGood bye.\"")));
}

}  // namespace
}  // namespace Content
