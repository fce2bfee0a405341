/*
 * Plays the closing and opening clips of the doors, chosen by their place in the list.
 */
#include "game/battle/field/field_bg_controller.h"

#include <algorithm>

#include "engine/core/waits.h"

namespace Brackmoor::Game {

void FieldBGController::CloseAll() {
    for (Animator* door : AnimationDoors) door->Play("Stage_door_typ01_close");
}

Task<> FieldBGController::PlayOpen(std::vector<int> openDoors) {
    for (int number = 0; Animator * door : AnimationDoors) {
        if (std::ranges::count(openDoors, number++) > 0) door->Play("Stage_door_typ01_opening");
    }
    // The wait is the same however many doors open, even none.
    return DelayGame(0.5);
}

}  // namespace Brackmoor::Game
