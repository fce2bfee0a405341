/*
 * Answers two questions from the player's stored data, one of them with a side effect: a failed
 * stamina check also opens the offer to charge it.
 */
#include "game/stage/play/play_conditions.h"

#include "game/data/player/game_data_manager.h"
#include "game/ui/store/charge_stamina.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

bool CheckStaminaOrOffer() {
    // Unlimited stamina passes with a count of 0 while its remaining time is above 0. Nothing is
    // spent here.
    if (GameDataManager::GetStaminaCount() > 0 || GameDataManager::RemainTimeInfinityStamina() > 0)
        return true;
    Util::ShowChargeStamina();
    return false;
}

Data::EventData* RunningWinStreakEvent() {
    Data::EventData* event = nullptr;
    const bool exists = GameDataManager::GetGameEvent(Data::GameEventKind::WinStreak, event);
    return exists && event->State == Data::GameEventState::Activate ? event : nullptr;
}

}  // namespace Brackmoor::Game
