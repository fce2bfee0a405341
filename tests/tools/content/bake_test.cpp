#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "tests/tools/content/scratch_folder.h"
#include "tools/content/art/atlas.h"
#include "tools/content/sound/samples.h"
#include "tools/content/tables/maps.h"
#include "tools/content/tables/texts.h"

namespace Content {
namespace {

using Engine::Json;
using Engine::WriteFileAtomically;
using testing::HasSubstr;
using Bake = ScratchFolder;

TEST_F(Bake, SymbolsBecomeSpritesAndWhatIsDeletedGoes) {
    WriteFileAtomically(folder / "art/Kit/kit.svg", R"(<svg data-scale="2">
        <symbol id="panel" viewBox="-10 -5 40 20" data-pivot="origin" data-border="1 2 3 4"><circle r="5"/></symbol>
        <symbol id="puff" viewBox="0 0 8 8" data-frames="3"><circle r="{1 4 1}"/></symbol></svg>)");
    const auto bake = [&] { BakeAtlases(folder / "art", folder / "out", BakeCache(folder / "cache")); };
    bake();

    Json sprites = Json::parse(Engine::ReadFile(folder / "out/Kit.json"))["sprites"];
    EXPECT_EQ(sprites["panel"], Json::parse(R"({"page":0,"x":1,"y":1,"w":80,"h":40,"pivot":[0.25,0.75],
                                                "border":[2,4,6,8],"pixelsPerUnit":200})"));
    EXPECT_EQ(sprites["puff_00"], sprites["puff_02"]) << "equal frames share their pixels";
    EXPECT_NE(sprites["puff_00"], sprites["puff_01"]);

    fs::rename(folder / "art/Kit", folder / "art/Other");
    bake();
    EXPECT_TRUE(fs::exists(folder / "out/Other_0.png"));
    EXPECT_FALSE(fs::exists(folder / "out/Kit_0.png"));

    fs::copy(folder / "art/Other", folder / "art/Twin");
    EXPECT_THAT(bake,
                testing::ThrowsMessage<Engine::InvalidDataException>(HasSubstr("panel is also a sprite")));
}

TEST_F(Bake, TheCacheMakesEachRecipeOnceAndKeepsNoFailure) {
    const BakeCache cache(folder / "cache");
    int made = 0;
    const auto make = [&](const fs::path& to) { WriteFileAtomically(to / "file", std::to_string(++made)); };
    EXPECT_ANY_THROW(cache.Deliver("a", folder / "out", [](const fs::path&) { Reject("a", "broken"); }));
    for (const char* recipe : {"a", "b", "a"}) cache.Deliver(recipe, folder / "out", make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Engine::ReadFile(folder / "out/file"), "1");
}

TEST_F(Bake, TopicsAreJoinedInTheGamesLanguageOrder) {
    WriteFileAtomically(
        folder / "a.csv",
        "StringId,en,ja,ko,pt,es,zh-cn,zh-tw\r\n; a comment\r\nHi,\"Hi, you\",J,K,P,E,C,T\r\n");
    EXPECT_THAT(JoinTexts(ReadTexts(folder)),
                testing::EndsWith("\n1,Hi,\"K\",\"Hi, you\",\"P\",\"E\",\"C\",\"T\",\"J\"\n"));
}

TEST_F(Bake, AMapsBottomLineIsRowZero) {
    WriteFileAtomically(folder / "maps.txt", "tile S 999\ntile . 1\nmap 7\nS.\n..\n");
    EXPECT_THAT(MapTable(ReadMaps(folder / "maps.txt")),
                testing::AllOf(HasSubstr("Map_7_0,7,0,1,1,-99"), HasSubstr("Map_7_1,7,1,999,1,-99")));
}

TEST(Samples, LevellingReachesItsTargetButNeverClips) {
    Samples steady(SampleRate, 0.01f);
    Level(steady, -20, 0.1f);
    EXPECT_NEAR(steady.front(), 0.1f, 1e-4f);

    Samples click{0.2f};
    Level(click, -20, 0.1f);
    EXPECT_LT(click.front(), 1);
}

TEST(Samples, WhatRingsOnPastALoopIsHeardAtItsStart) {
    Samples samples{1, 2, 3, 10};
    FoldIntoLoop(samples, 3);
    EXPECT_EQ(samples, (Samples{11, 2, 3}));
}

}  // namespace
}  // namespace Content
