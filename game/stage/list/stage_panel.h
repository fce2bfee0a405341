// The horizontal stage list with its buttons to play and to return to the current stage.
#pragma once

#include "game/stage/list/stage_list_view.h"

namespace Brackmoor::Game {

class StagePanel : public Component {
public:
    static StagePanel& Build(Node& parent, std::string name);

    Event<> OnClickedGameStartEvent;

    // Fills the list the first time, and refreshes it afterwards.
    void Init();
    // Also hands out the current stage's new units.
    void Refresh();
    void GetMoreStages();

private:
    void DrawStartButton();

    UIButton *buttonGameStart = nullptr, *buttonCurrentStage = nullptr;
    StageListView* stageListPanel = nullptr;
};

}  // namespace Brackmoor::Game
