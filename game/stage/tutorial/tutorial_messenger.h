// The speech box that types the tutorial's messages. A tap shows the whole message at once.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class TutorialMessenger : public WithRect<Component> {
public:
    static TutorialMessenger& Build(Node& parent);

    // 1 puts the box at the top, -1 high at the bottom, and anything else at the bottom.
    void DrawMessage(std::string message, int pos);
    // Half a second after the whole message shows.
    Task<> AwaitEnd() const;
    bool IsEnd() const { return !IsRunning(typing); }
    void NextOn() { objNext->SetActive(true); }
    void Hide();

    void SetTopPosition() { StandAt(1, -320); }
    void SetBottomPosition() { StandAt(0, 170); }
    void SetHighBottomPosition() { StandAt(0, 500); }

private:
    void StandAt(float anchorY, float y);
    Task<> Type();

    Text* textMessage = nullptr;
    Node* objNext = nullptr;
    TaskId typing{};
};

}  // namespace Brackmoor::Game
