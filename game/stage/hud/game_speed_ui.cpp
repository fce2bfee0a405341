/*
 * Shows the battle speed and passes the player's wishes to GameSceneManager, which holds the speed
 * itself. Each button changes the manager and then calls Refresh, which works out text, locks and
 * the advert button afresh from the manager's state. Nothing about the speed is stored here, so a
 * change made elsewhere shows after the next Refresh.
 */
#include "game/stage/hud/game_speed_ui.h"

#include "engine/core/format.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"

namespace Brackmoor::Game {
namespace {

// The first is the speed at which the up button stops once the faster speeds are open, the second
// the speed asked for after a watched advert.
constexpr float FastestSpeed = 3, AdvertSpeed = 2;

// A button that takes no clicks is also grey, so the two states never drift apart.
void SetUsable(UIButton& button, bool usable) {
    button.SetInteractable(usable);
    button.SetGrayScale(!usable);
}

}  // namespace

GameSpeedUI& GameSpeedUI::Build(Node& parent) {
    Node& root = Kit::Panel(parent, "gameSpeedUI", Kit::Surface::Dark)
                     .GetRect()
                     .Place(Alignment::Bottom, {0, 130}, {520, 160})
                     .GetNode();
    GameSpeedUI& ui = root.Add<GameSpeedUI>();
    ui.textSpeed = &Kit::Label(root, "textSpeed", 62, Theme::Gold);
    // The 150 on each side clears the buttons, which end 22 + 116 = 138 from the edge.
    ui.textSpeed->GetRect().Stretch({150, 20, 150, 6});

    ui.buttonSpeedDown = &Kit::IconButton(root, "buttonSpeedDown", Kit::Tone::Blue, "icon_left");
    Kit::RectOf(*ui.buttonSpeedDown).Place(Alignment::Left, {22, 6}, {116, 112});
    ui.buttonSpeedUp = &Kit::IconButton(root, "buttonSpeedUp", Kit::Tone::Blue, "icon_speed");
    Kit::RectOf(*ui.buttonSpeedUp).Place(Alignment::Right, {-22, 6}, {116, 112});
    ui.objLockSpeedUp = &Kit::Icon(ui.buttonSpeedUp->GetNode(), "objLockSpeedUp", "icon_lock")
                             .GetRect()
                             .Stretch(Edges::All(24))
                             .GetNode();
    ui.buttonSpeedAd = &Kit::IconButton(root, "buttonSpeedAd", Kit::Tone::Gold, "icon_advert");
    // The positive offset puts this button outside the panel's right edge: with 160 of offset and
    // 140 of width, it begins 20 beyond it.
    Kit::RectOf(*ui.buttonSpeedAd).Place(Alignment::Right, {160, 2}, {140, 140});
    return ui;
}

void GameSpeedUI::Awake() {
    buttonSpeedUp->OnClick.Add([this] {
        GameSceneManager::Instance().SpeedUp(0);
        Refresh();
    });
    buttonSpeedDown->OnClick.Add([this] {
        GameSceneManager::Instance().SpeedDown(0);
        Refresh();
    });
    buttonSpeedAd->OnClick.Add([this] { Run(OfferAdvert()); });
}

// The tutorial allows one step up, and no advert.
void GameSpeedUI::Refresh() {
    const GameSceneManager& play = GameSceneManager::Instance();
    const bool isRaised = play.SpeedValue() != 1;
    // In the tutorial the lock follows the speed. At 1 the up button works; after one step it is
    // locked and only the way down is left, and going back to 1 unlocks it.
    const bool isLocked = isRaised && play.IsTutorialStage();
    textSpeed->SetText(Format("X{0}", play.SpeedValue()));
    SetUsable(*buttonSpeedDown, isRaised);
    // The limit of 3 counts only once the faster speeds are open. Until then the button stays
    // usable outside the tutorial, and the advert button appears beside it as soon as the speed is
    // raised.
    SetUsable(*buttonSpeedUp,
              !isLocked && !(play.AreFasterSpeedsOpen() && play.SpeedValue() >= FastestSpeed));
    objLockSpeedUp->SetActive(isLocked);
    buttonSpeedAd->GetNode().SetActive(isRaised && !isLocked && !play.AreFasterSpeedsOpen());
}

Task<> GameSpeedUI::OfferAdvert() {
    // Held by a local of the coroutine, so it lasts while the question is open and ends on either
    // answer when the coroutine finishes.
    const Subscription pause = GameSceneManager::Instance().HoldPause();
    SimplePopup& popup = PopupManager::Instance().OpenPopup<SimplePopup>();
    popup.Show("Common_Speed", "Popup_SpeedUp_Ads_Message", "Common_Confirm", "Common_No");
    if (!co_await popup.AwaitResult()) co_return;

    KorvinPackageManager::ShowRewardVideo(
        [ui = Handle(this)](bool rewarded) {
            if (!rewarded || !ui) return;
            // Set before SpeedUp, so the manager already knows of the advert when it is asked for
            // the higher speed.
            GameSceneManager::Instance().WatchedSpeedUpAd = true;
            GameSceneManager::Instance().SpeedUp(AdvertSpeed);
            ui->Refresh();
        },
        "speed_up");
}

}  // namespace Brackmoor::Game
