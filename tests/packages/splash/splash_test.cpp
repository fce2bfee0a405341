#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "packages/splash/korvin_splash.h"
#include "packages/splash/korvin_splash_player.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin::Scripting::Splash {
namespace {

using namespace Engine;
using namespace Testing;

class Splashes : public EngineTest {
protected:
    // Returns a player with all its parts in place, so a test can spoil a single one.
    static KorvinSplashPlayer& NewPlayer() {
        auto& player = Node::Create("Splash").Add<KorvinSplashPlayer>();
        player.CustomCanvas = {"canvas", [](Node& root) { root.Add<Canvas>(); }};
        player.CustomPrefab = {"logo", [](Node& root) {
                                   root.Add<KorvinSplash>().SubLogoImage = &AddImage(root, "sub", nullptr);
                                   // The animator sits on a child, so the player has to look below
                                   // the logo's root. The clip's length of 1 sets the times used
                                   // below.
                                   root.AddChild("mark").Add<Animator>().AddClip("Logo", {.Length = 1});
                               }};
        player.CustomAnimClip = "Logo";
        player.SubLogoSprite = &Sprite::White();
        return player;
    }

    Node& camera = Node::Create("Camera").Add<Camera>().GetNode();
};

TEST_F(Splashes, APlayFinishesOnceWithItsLogoStillUpEvenInAPausedGame) {
    // Game time stands still at scale 0, so the splash has to run on a clock that ignores it.
    Engine::Time::SetScale(0);
    KorvinSplashPlayer& player = NewPlayer();
    int finished = 0;
    // The order matters to handlers: the player already counts as stopped, but the logo is not yet
    // removed.
    player.OnFinishedSplashEvent.Add([&] {
        ++finished;
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_NE(Scenes::Find<KorvinSplash>(), nullptr);
    });
    player.Play();
    // One second is not quite enough for the clip; the further 0.3 takes it past its end.
    RunSeconds(1);
    EXPECT_EQ(finished, 0);
    EXPECT_THROW(player.Play(), InvalidOperationException);
    EXPECT_FALSE(Scenes::Find<KorvinSplash>()->SubLogoImage->GetNode().ActiveSelf());

    RunSeconds(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Scenes::Find<Canvas>(), nullptr);
}

TEST_F(Splashes, AMissingPartIsNamedAndNothingPlays) {
    // Pairs a way to spoil the player with words the error must contain. The last case switches
    // off the shared camera and nothing turns it on again, so a case after it would run without
    // one.
    const std::pair<std::function<void(KorvinSplashPlayer&)>, const char*> cases[] = {
        {[](auto& player) { player.CustomCanvas = {}; }, "Custom Canvas"},
        {[](auto& player) { player.CustomPrefab = {}; }, "Custom Prefab"},
        {[](auto& player) { player.CustomAnimClip.clear(); }, "Custom AnimationClip"},
        {[](auto& player) { player.CustomAnimClip = "Other"; }, "no clip named Other"},
        {[this](auto&) { camera.SetActive(false); }, "Camera"},
    };
    for (const auto& [spoil, words] : cases) {
        KorvinSplashPlayer& player = NewPlayer();
        // A failed play must not report a finish, since a handler would take it for a splash that
        // was shown.
        player.OnFinishedSplashEvent.Add([] { ADD_FAILURE() << "it finished"; });
        spoil(player);
        EXPECT_THAT([&] { Await(player.PlayAsync()); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(words)));
        EXPECT_FALSE(player.IsPlaying());
    }
}

}  // namespace
}  // namespace Korvin::Scripting::Splash
