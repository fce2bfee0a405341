/*
 * Plays a logo animation once: checks the setup, builds the canvas with the logo on it, runs the
 * clip, waits out its length and raises the finished event. Play and PlayAsync differ only in how
 * they start this coroutine. Its local subscriptions own the playing flag and the canvas, so both
 * are released however the coroutine ends.
 */
#include "packages/splash/korvin_splash_player.h"

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "packages/logging/package_log.h"
#include "packages/splash/korvin_splash.h"

namespace Korvin::Scripting::Splash {

using namespace Engine;

namespace {

using SplashLog = PackageLog<"Splash">;

// One nominal frame plus the last measured one: at a target of 50 with a last frame of 0.03 s,
// 0.02 + 0.03 = 0.05 s. A target of zero or less counts as 30.
double FrameTime() {
    constexpr int AssumedFrameRate = 30;
    const int target = Screen::TargetFrameRate();
    return 1.0 / (target > 0 ? target : AssumedFrameRate) + Engine::Time::UnscaledDeltaTime();
}

}  // namespace

void KorvinSplashPlayer::Start() {
    if (PlayAutomatically) Run(PlayAsync());
}

void KorvinSplashPlayer::Play() {
    // Checked before the routine starts, so a faulty setup throws straight to the caller.
    CheckSetup();
    StartRoutine(ShowLogo());
}

Task<> KorvinSplashPlayer::PlayAsync() {
    CheckSetup();
    co_await ShowLogo();
}

void KorvinSplashPlayer::CheckSetup() const {
    if (isPlaying) throw SplashLog::Fatal(InvalidOperationException("이미 로고를 실행하고 있습니다."));
    if (!CustomCanvas) {
        throw SplashLog::Fatal(
            ArgumentNullException("CustomCanvas", "설정된 Custom Canvas 값이 존재하지 않습니다."));
    }
    if (!CustomPrefab) {
        throw SplashLog::Fatal(
            ArgumentNullException("CustomPrefab", "설정된 Custom Prefab 값이 존재하지 않습니다."));
    }
    if (CustomAnimClip.empty()) {
        throw SplashLog::Fatal(
            ArgumentNullException("CustomAnimClip", "설정된 Custom AnimationClip 값이 존재하지 않습니다."));
    }
    if (!Scenes::Find<Camera>())
        throw SplashLog::Fatal(InvalidOperationException("활성화된 장면에 Camera객체가 존재하지 않습니다."));
}

Task<> KorvinSplashPlayer::ShowLogo() {
    isPlaying = true;
    // A play that is stopped half-way leaves nothing behind either.
    Subscription playing([this] { isPlaying = false; });
    co_await DelayReal(FrameTime());

    Node& canvas = CustomCanvas.Instantiate();
    const Subscription removal([handle = Handle<Node>(&canvas)] {
        if (handle) handle->Destroy();
    });
    Node& logo = CustomPrefab.Instantiate(&canvas);
    DressSubLogo(logo);
    Animator* const animator = logo.GetInChildren<Animator>();
    // The clip can be looked up only on the instantiated logo. Throwing here still removes the
    // canvas and clears the flag.
    if (!animator || !animator->HasState(CustomAnimClip))
        throw SplashLog::Fatal(
            InvalidOperationException("The logo has no clip named " + CustomAnimClip + "."));
    // The wait below counts real time, so the clip must too; at a time scale of zero it would
    // otherwise stand still while the wait ran out.
    animator->Unscaled = true;
    animator->Play(CustomAnimClip);
    co_await DelayReal(animator->LengthOf(CustomAnimClip) + FrameTime());

    // Clears the flag before the event, so that a handler may start another play. The canvas stays
    // until the coroutine ends.
    playing = {};
    OnFinishedSplashEvent.Raise();
}

void KorvinSplashPlayer::DressSubLogo(Node& logo) const {
    const KorvinSplash* const splash = logo.Get<KorvinSplash>();
    // The sub-logo is optional, and without a sprite of its own the player keeps the template's
    // picture.
    if (!splash || !splash->SubLogoImage) return;
    if (SubLogoSprite) splash->SubLogoImage->Sprite = SubLogoSprite;
    if (SubLogoType == 0) splash->SubLogoImage->GetNode().SetActive(false);
}

}  // namespace Korvin::Scripting::Splash
