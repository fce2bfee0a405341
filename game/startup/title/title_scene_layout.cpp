/*
 * Builds the title scene's node tree and fills in the pointers that TitleSceneManager works with.
 * The finished title lies under a curtain while the splash plays. When the splash ends, its event
 * lifts the curtain and calls Init, which begins the start-up; nothing else here starts it.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/startup/title/title_scene_manager.h"
#include "game/ui/kit/kit.h"
#include "packages/splash/korvin_splash.h"
#include "packages/splash/korvin_splash_player.h"

namespace Brackmoor::Game {
namespace {

using Korvin::Scripting::Splash::KorvinSplash;
using Korvin::Scripting::Splash::KorvinSplashPlayer;

constexpr const char* LogoClip = "Logo";

void BuildSplashCanvas(Node& root) {
    root.Add<Canvas>(CanvasMode::Overlay, Sorting{"UI", 1});
}

// The mark springs in, stands, and fades.
void BuildSplashLogo(Node& root) {
    RectTransform::Of(root).Place({0, 80}, {850, 600});
    root.Add<KorvinSplash>();
    CanvasGroup& fade = root.Add<CanvasGroup>();
    Kit::Icon(root, "logo", "splash_logo");
    root.Add<Animator>().AddClip(LogoClip,
                                 {.Length = 1.4f, .Pose = [&](float t) {
                                      // t runs from 0 to 1 over the clip, so the spring takes the
                                      // first 0.3 of 1.4 seconds, about 0.42 seconds. At t = 0.15
                                      // entry is 0.5, and from t = 0.3 on it stays at 1.
                                      const float entry = std::min(1.0f, t / 0.3f);
                                      root.SetLocalScale(Lerp(0.6f, 1.0f, Eased(Ease::OutBack, entry)));
                                      // The smallest of the three wins. Alpha is 0.5 at t = 0.075,
                                      // full from 0.15 to 0.85, and back to 0.5 at 0.925.
                                      fade.Alpha = std::min({1.0f, t / 0.15f, (1 - t) / 0.15f});
                                  }});
}

// Hides the title while the splash plays, and fades with "Lift".
Animator& AddCurtain(Node& canvas) {
    Node& curtain = AddFill(canvas, "curtain", Theme::Outline).GetNode();
    CanvasGroup& fade = curtain.Add<CanvasGroup>();
    // The curtain stays in the tree above the buttons after it has faded, and would swallow their
    // taps if it blocked raycasts.
    fade.BlocksRaycasts = false;
    Animator& animator = curtain.Add<Animator>();
    animator.Unscaled = true;
    // fade is itself a reference, so the pose reaches the component and does not depend on this
    // function's frame.
    animator.AddClip("Lift", {.Length = 0.25f, .Pose = [&](float t) { fade.Alpha = 1 - t; }});
    return animator;
}

void AddSplash(Node& root, TitleSceneManager& title, Animator& curtain) {
    auto& splash = root.AddChild("Splash").Add<KorvinSplashPlayer>();
    splash.PlayAutomatically = true;
    splash.CustomCanvas = {"SplashCanvas", BuildSplashCanvas};
    splash.CustomPrefab = {"KorvinSplash", BuildSplashLogo};
    splash.CustomAnimClip = LogoClip;
    splash.OnFinishedSplashEvent.Add([&] {
        curtain.Play("Lift");
        title.Init();
    });
}

UIButton& AddSignInButton(Node& group, std::string name, int row, Kit::Tone tone, std::string key) {
    UIButton& button = Kit::TextButton(group, std::move(name), tone, std::move(key));
    // Rows 0, 1 and 2 sit at y = 160, 0 and -160. With a height of 136, that leaves 24 between two
    // buttons.
    Kit::RectOf(button).Place({0, 160.0f - 160.0f * static_cast<float>(row)}, {760, 136});
    return button;
}

}  // namespace

void TitleSceneManager::Build(Node& root) {
    auto& title = root.Add<TitleSceneManager>();
    root.AddChild("Camera").Add<Camera>().Background = Theme::Outline;
    Node& canvas = AddCanvas(root, "Canvas").GetNode();
    AddImage(canvas, "picture", RequireSprite("title_picture"));
    Kit::Icon(canvas, "logo", "title_logo").GetRect().StretchAcross(Alignment::Top, -200, 480, 60);

    Node& loading =
        AddRect(canvas, "objtitleloading").Place(Alignment::Bottom, {0, 150}, {820, 76}).GetNode();
    // Awake dereferences these pointers, so each has to be set before it runs.
    title.objtitleloading = &loading;
    title.titleloadingslider = &Kit::ProgressBar(loading, "titleloadingslider");
    title.textLoading = &Kit::Label(loading, "textLoading", 46);

    Node& login = AddRect(canvas, "objLogin").Place(Alignment::Bottom, {0, 110}, {820, 480}).GetNode();
    title.objLogin = &login;
    title.buttonGoogle = &AddSignInButton(login, "buttonGoogle", 0, Kit::Tone::Blue, "Title_Login_Google");
    title.buttonApple = &AddSignInButton(login, "buttonApple", 1, Kit::Tone::Purple, "Title_Login_Apple");
    title.buttonGuest = &AddSignInButton(login, "buttonGuest", 2, Kit::Tone::Green, "Title_Login_Guest");
    login.SetActive(false);

    AddSplash(root, title, AddCurtain(canvas));
}

}  // namespace Brackmoor::Game
