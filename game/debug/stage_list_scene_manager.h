// A developer's scene for the horizontal stage list and a chapter card, which the lobby does not use. The
// list centres the player's stage; the arrows step beside it, and a chapter's stage button names its stage.
#pragma once

#include "game/stage/list/stage_panel.h"
#include "game/stage/list/ui_chapter.h"

namespace Brackmoor::Test {

class StageListSceneManager : public Component {
public:
    static void Build(Node& scene);

private:
    void Start() override { Run(StartUp()); }
    Task<> StartUp();
    void FillChapter();

    Game::StagePanel* stagePanel = nullptr;
    Game::StageListView* stageListView = nullptr;
    Game::UIChapter* chapter = nullptr;
    Node* objecetLoading = nullptr;
};

}  // namespace Brackmoor::Test
