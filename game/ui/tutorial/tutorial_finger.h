// The tutorial's pointing finger: it taps the start button, or drags a piece from the shop again and again.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class TutorialFinger : public Component {
public:
    // Drags end at its own node, which starts a little above the middle of its parent. The slots and the
    // button are parts of the same template.
    static TutorialFinger& Build(Node& parent, std::string name, std::vector<Node*> slots, Node& startButton);

    void Stop();
    void PlayTouchBattleStart();
    void PlayPlaceUnit();

private:
    Task<> DoPlaceUnit();

    Node *transformFinger = nullptr, *transformStartButton = nullptr;
    std::vector<Node*> transformsSlot;
    Animator* fingerAni = nullptr;
    Tween drag;
};

}  // namespace Brackmoor::Game
