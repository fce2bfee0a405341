// A developer's scene for looking at the field of any stage, or at an empty one of any size. Input that names
// no field is ignored.
#pragma once

#include "engine/ui/input_field.h"
#include "game/battle/field/stage_controller.h"

namespace Brackmoor::Test {

class TestMapSceneManager : public Component {
public:
    static void Build(Node& scene);

    void OnClickedCreateMap();
    void OnClickedCreateMapBySize();
    Task<> CreateMap(const Data::Stage* stage);

private:
    void Start() override { Run(StartUp()); }
    Task<> StartUp();

    Game::StageController* stageController = nullptr;
    InputField *inputFieldChapter = nullptr, *inputFieldStage = nullptr;
    InputField *inputFieldWidth = nullptr, *inputFieldHeight = nullptr;
    Node* objecetLoading = nullptr;
    Node* transformButtons = nullptr;
};

}  // namespace Brackmoor::Test
