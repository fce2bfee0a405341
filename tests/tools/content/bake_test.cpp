/*
 * Tests the content tools on real files: most cases write small sources into a scratch folder,
 * bake them and read the output back. The sound cases at the end work on samples in memory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/render/bitmap.h"
#include "tests/tools/content/scratch_folder.h"
#include "tools/content/art/atlas.h"
#include "tools/content/art/icon.h"
#include "tools/content/sound/samples.h"
#include "tools/content/tables/maps.h"
#include "tools/content/tables/texts.h"

namespace Content {
namespace {

using Engine::Json;
using Engine::WriteFileAtomically;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Bake = ScratchFolder;

TEST_F(Bake, SymbolsBecomeSpritesAndWhatIsDeletedGoes) {
    WriteFileAtomically(folder / "art/Kit/kit.svg", R"(<svg data-scale="2">
        <symbol id="panel" viewBox="-10 -5 40 20" data-pivot="origin" data-border="1 2 3 4"><circle r="5"/></symbol>
        <symbol id="puff" viewBox="0 0 8 8" data-frames="3"><circle r="{1 4 1}"/></symbol></svg>)");
    const auto bake = [&] { BakeAtlases(folder / "art", folder / "out", BakeCache(folder / "cache")); };
    bake();

    Json sprites = Json::parse(Engine::ReadFile(folder / "out/Kit.json"))["sprites"];
    // At scale 2 the 40 by 20 view box becomes 80 by 40 pixels, and the border doubles too. The
    // origin lies 10 of 40 from the left, so 0.25, and 5 of 20 from the top, which is 0.75 counted
    // from the bottom.
    EXPECT_EQ(sprites["panel"], Json::parse(R"({"page":0,"x":1,"y":1,"w":80,"h":40,"pivot":[0.25,0.75],
                                                "border":[2,4,6,8],"pixelsPerUnit":200})"));
    // The radii 1, 4, 1 make the first and last frames alike and the middle one different.
    EXPECT_EQ(sprites["puff_00"], sprites["puff_02"]) << "equal frames share their pixels";
    EXPECT_NE(sprites["puff_00"], sprites["puff_01"]);

    // The second bake has to write the new name's atlas and also remove the old one's output.
    fs::rename(folder / "art/Kit", folder / "art/Other");
    bake();
    EXPECT_TRUE(fs::exists(folder / "out/Other_0.png"));
    EXPECT_FALSE(fs::exists(folder / "out/Kit_0.png"));

    // A copied folder repeats the symbol names, which must be unique across all atlases.
    fs::copy(folder / "art/Other", folder / "art/Twin");
    EXPECT_THAT(bake,
                testing::ThrowsMessage<Engine::InvalidDataException>(HasSubstr("panel is also a sprite")));
}

TEST_F(Bake, AnIconHasEverySizeFromItsSymbolsAndAScalableDocumentThatStandsAlone) {
    constexpr Engine::Pixel Red = 0xffff0000, Blue = 0xff0000ff;
    WriteFileAtomically(folder / "art/common.svg",
                        R"(<svg><defs><rect id="square" width="8" height="8"/></defs></svg>)");
    const auto bake = [&](std::string_view smallSizes) {
        // This text goes through fmt, so a literal brace in the SVG would have to be doubled.
        WriteFileAtomically(folder / "desktop/my.game.svg", fmt::format(R"(<svg stroke="none">
            <symbol id="large" viewBox="0 0 8 8" data-sizes="48 64 128 256 512"><use href="#square" fill="red"/></symbol>
            <symbol id="small" viewBox="0 0 8 8" data-sizes="{}"><use href="#square" fill="blue"/></symbol></svg>)",
                                                                        smallSizes));
        BakeIcons(folder / "desktop", folder / "art", folder / "theme");
    };
    bake("16 24 32");
    for (const int size : IconSizes) {
        const auto picture =
            Engine::Bitmap::LoadPng(folder / fmt::format("theme/{0}x{0}/apps/my.game.png", size));
        EXPECT_EQ(picture.Size(), Engine::Vec2Int(size)) << size;
        // Sizes 16, 24 and 32 come from the small blue symbol, the rest from the large red one.
        // The square fills the view box, so the centre pixel has no blended edge.
        EXPECT_EQ(picture.At(size / 2, size / 2), size <= 32 ? Blue : Red) << size;
    }
    const std::string scalable = Engine::ReadFile(folder / "theme/scalable/apps/my.game.svg");
    // The shared square must be copied in from common.svg for its reference to work in a lone
    // file, and only the large symbol may be in it.
    EXPECT_THAT(scalable, AllOf(HasSubstr(R"(id="square")"), HasSubstr(R"(xlink:href="#square")"),
                                HasSubstr("red"), testing::Not(HasSubstr("blue"))));

    // Each list breaks one rule: a size nobody draws, a size both symbols claim, and a size that
    // isn't an icon size.
    for (const auto& [sizes, problem] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"24 32", "no symbol draws the size 16"},
             {"16 24 32 48", "large and small both draw the size 48"},
             {"16 20 24 32", "small asks for the size 20"}}) {
        EXPECT_THAT([&] { bake(sizes); }, ThrowsMessage<Engine::InvalidDataException>(
                                              AllOf(HasSubstr("my.game.svg"), HasSubstr(problem))))
            << sizes;
    }
}

TEST_F(Bake, TheCacheMakesEachRecipeOnceAndKeepsNoFailure) {
    const BakeCache cache(folder / "cache");
    int made = 0;
    const auto make = [&](const fs::path& to) { WriteFileAtomically(to / "file", std::to_string(++made)); };
    // Fails for recipe "a" first; had the cache kept that, the next delivery of "a" couldn't
    // succeed.
    EXPECT_ANY_THROW(cache.Deliver("a", folder / "out", [](const fs::path&) { Reject("a", "broken"); }));
    // The first "a" writes 1, "b" writes 2, and the second "a" comes from the cache. That leaves
    // two makes, and "1" put back over b's file.
    for (const char* recipe : {"a", "b", "a"}) cache.Deliver(recipe, folder / "out", make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Engine::ReadFile(folder / "out/file"), "1");
}

TEST_F(Bake, TopicsAreJoinedInTheGamesLanguageOrder) {
    WriteFileAtomically(
        folder / "a.csv",
        "StringId,en,ja,ko,pt,es,zh-cn,zh-tw\r\n; a comment\r\nHi,\"Hi, you\",J,K,P,E,C,T\r\n");
    // Korean moves to the front and Japanese to the end, whatever the column order of the source.
    // The comment line takes no number, so Hi is 1, and its comma survives inside the quotes.
    EXPECT_THAT(JoinTexts(ReadTexts(folder)),
                testing::EndsWith("\n1,Hi,\"K\",\"Hi, you\",\"P\",\"E\",\"C\",\"T\",\"J\"\n"));
}

TEST_F(Bake, AMapsBottomLineIsRowZero) {
    WriteFileAtomically(folder / "maps.txt", "tile S 999\ntile . 1\nmap 7\nS.\n..\n");
    // The last line, "..", becomes row 0 with the tiles 1 and 1; "S." above it becomes row 1 with
    // 999 and 1.
    EXPECT_THAT(MapTable(ReadMaps(folder / "maps.txt")),
                testing::AllOf(HasSubstr("Map_7_0,7,0,1,1,-99"), HasSubstr("Map_7_1,7,1,999,1,-99")));
}

TEST(Samples, LevellingReachesItsTargetButNeverClips) {
    Samples steady(SampleRate, 0.01f);
    Level(steady, -20, 0.1f);
    // A level of -20 dB is 10^(-20/20) = 0.1, ten times the steady 0.01.
    EXPECT_NEAR(steady.front(), 0.1f, 1e-4f);

    Samples click{0.2f};
    Level(click, -20, 0.1f);
    // Checks only the bound, not the level a single sample ends up at.
    EXPECT_LT(click.front(), 1);
}

TEST(Samples, WhatRingsOnPastALoopIsHeardAtItsStart) {
    Samples samples{1, 2, 3, 10};
    FoldIntoLoop(samples, 3);
    // With a loop of 3, the sample at index 3 wraps to index 0, giving 1 + 10 = 11, and the tail
    // is cut off.
    EXPECT_EQ(samples, (Samples{11, 2, 3}));
}

}  // namespace
}  // namespace Content
