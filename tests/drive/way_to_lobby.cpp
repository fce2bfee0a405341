#include "tests/drive/way_to_lobby.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/stage/hud/menu_popup.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/widgets/ui_button.h"
#include "sdk/widgets/modal.h"
#include "tests/drive/screen_query.h"
#include "tools/autoplay/auto_player.h"

namespace Drive {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

// Long enough for a start that tries again, the download, and an advert watched to its end.
constexpr double Patience = 300;
constexpr double Pause = 0.5;

// Inside a popup or a modal window, in the order a player would try them.
constexpr std::array WaysOut{"buttonClose",   "objectTouch",  "buttonConfirm",
                             "buttonConsent", "buttonCancel", "buttonNegative"};
// On the screen of a play. A tutorial stage leads on to the next one, and may only be tried again.
constexpr std::array WaysOffTheField{"buttonWinLobby", "buttonLoseLobby", "buttonContinueGiveUp",
                                     "buttonWinNext",  "buttonMenu",      "buttonLoseRetry"};

template <class T>
Node* Frontmost(bool (*isShown)(const T&)) {
    Node* front = nullptr;
    for (T* found : Scenes::FindAll<T>()) {
        if (isShown(*found) && IsVisible(found->GetNode())) front = &found->GetNode();
    }
    return front;
}

Node* FrontPopup() {
    return Frontmost<BasePopup>([](const BasePopup& popup) { return popup.IsOpen() && !popup.IsClosing(); });
}

Node* FrontModal() {
    return Frontmost<Sdk::Modal>([](const Sdk::Modal& modal) { return modal.IsLive(); });
}

bool TapFirst(Driver& driver, const std::string& within, std::span<const char* const> names) {
    for (const char* name : names) {
        const std::string path = within.empty() ? name : within + "/" + name;
        if (const std::optional<Vec2> point = ReachablePoint(path)) {
            driver.Tap(*point);
            return true;
        }
    }
    return false;
}

std::vector<std::string> ShownButtons() {
    std::vector<std::string> names;
    for (const UIButton* button : Scenes::FindAll<UIButton>()) {
        if (IsVisible(button->GetNode())) names.push_back(button->GetNode().Name);
    }
    return names;
}

bool InPlay() {
    const StageSelectManager* lobby = StageSelectManager::Existing();
    return GameSceneManager::Existing() && lobby && !lobby->IsAcitve();
}

// One step back. False when there is nothing to tap, as while a scene loads.
bool StepBack(Driver& driver) {
    // A web page's window leaves the buttons of the popup around it in reach.
    if (const Node* modal = FrontModal(); modal && TapFirst(driver, modal->Name, WaysOut)) return true;
    if (Node* popup = FrontPopup()) {
        if (popup->Get<MenuPopup>()) return TapFirst(driver, popup->Name, std::array{"buttonGiveUp"});
        // Before the game scene they are the start's questions, and whatever refuses one quits the game.
        if (!GameSceneManager::Existing() && TapFirst(driver, popup->Name, std::array{"buttonConfirm"}))
            return true;
        return TapFirst(driver, popup->Name, WaysOut);
    }
    // Signed out, the title offers its ways in, of which only the guest's asks nothing more.
    if (!GameSceneManager::Existing()) return TapFirst(driver, "", std::array{"buttonGuest"});
    if (!InPlay()) return false;
    // The tutorial's stages offer no way out but their end.
    const GameSceneManager& play = GameSceneManager::Instance();
    if (play.IsTutorialStage() && play.IsInWave()) {
        Task<bool> played = Autoplay::PlayStage();
        if (!driver.RunUntil([&] { return played.IsDone(); }, Patience)) Fail("a tutorial stage never ended");
        return true;
    }
    return TapFirst(driver, "", WaysOffTheField);
}

}  // namespace

bool AtLobby() {
    const StageSelectManager* lobby = StageSelectManager::Existing();
    if (!GameSceneManager::Existing() || !lobby || !lobby->IsAcitve() || lobby->IsSnapping()) return false;
    if (PopupManager::Instance().IsOpenPopup() || FrontModal()) return false;
    return ReachablePoint("lobby").has_value();
}

std::string Whereabouts() {
    if (const Node* modal = FrontModal()) return "window " + modal->Name;
    if (const Node* popup = FrontPopup()) return "popup " + popup->Name;
    if (InPlay()) return "play " + EnumName(GameSceneManager::Instance().GameState());
    if (AtLobby()) return "lobby";
    return GameSceneManager::Existing() ? "game scene" : "start";
}

void ReachLobby(Driver& driver) {
    const auto end = Time::FrameCount() + std::lround(Patience / HeadlessHost::FrameLength);
    while (!AtLobby() && !FrameLoop::IsQuitRequested()) {
        if (Time::FrameCount() > end)
            Fail(fmt::format("the lobby cannot be reached from the {}, where these buttons show: {}",
                             Whereabouts(), Join(ShownButtons(), ", ")));
        if (!StepBack(driver)) driver.RunSeconds(Pause);
        driver.RunSeconds(Pause);
    }
}

}  // namespace Drive
