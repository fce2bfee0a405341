// The doors that a field's background may have, numbered as FieldManager::GetDoors numbers them.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class FieldBGController : public Component {
public:
    std::vector<Animator*> AnimationDoors;

    void CloseAll();
    Task<> PlayOpen(std::vector<int> openDoors);
};

}  // namespace Brackmoor::Game
