// The time scale: 0 while any pause is held, the chosen speed during a battle, and otherwise 1.
#include <algorithm>

#include "engine/core/time.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/play/game_scene_manager.h"

namespace Brackmoor::Game {
namespace {

constexpr std::array Speeds{1.0f, 1.5f, 2.0f, 3.0f};

// The first two steps are always open. A step past either end of what is open gives 1.
float Step(float speed, int direction, bool areFasterOpen) {
    const auto index = std::ranges::find(Speeds, speed) - Speeds.begin();
    const auto open = areFasterOpen ? std::ssize(Speeds) : 2;
    return index < open && index + direction >= 0 && index + direction < open ? Speeds[index + direction] : 1;
}

}  // namespace

bool GameSceneManager::AreFasterSpeedsOpen() const {
    return WatchedSpeedUpAd || Data::GameDataManager::SpeedUp();
}

void GameSceneManager::SpeedUp(float value) {
    speedValue = value != 0 ? value : Step(speedValue, 1, AreFasterSpeedsOpen());
    ApplyTimeScale();
}

void GameSceneManager::SpeedDown(float value) {
    SpeedUp(value != 0 ? value : Step(speedValue, -1, AreFasterSpeedsOpen()));
}

void GameSceneManager::ClearSpeedUp() {
    SpeedUp(1);
    GameUIManager::Instance().RefreshSpeedText();
}

void GameSceneManager::HideSpeedUp() {
    Time::SetScale(pauses > 0 ? 0 : 1);
}

Subscription GameSceneManager::HoldPause() {
    ++pauses;
    ApplyTimeScale();
    return Subscription([play = Handle(this), ends = pauseEnds] {
        if (!play || play->pauseEnds != ends) return;
        --play->pauses;
        play->ApplyTimeScale();
    });
}

void GameSceneManager::EndPauses() {
    pauses = 0;
    ++pauseEnds;
    ApplyTimeScale();
}

void GameSceneManager::Pause(bool pause) {
    menuPause = pause ? HoldPause() : Subscription();
}

void GameSceneManager::ApplySpeedValue() {
    Time::SetScale(pauses > 0 ? 0 : speedValue);
}

// The scene may be going down around a pause that is still held.
void GameSceneManager::ApplyTimeScale() {
    if (Existing() == this) Time::SetScale(pauses > 0 ? 0 : state == GameState::WaveBattle ? speedValue : 1);
}

}  // namespace Brackmoor::Game
