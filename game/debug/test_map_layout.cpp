/*
 * Lays out the scene for viewing stage fields: a camera, the battle object pools, the stage
 * controller, and a plate at the bottom with four number fields and two buttons. Build stores
 * pointers to these in the scene manager, whose click handlers read the fields and draw. Nothing
 * is drawn here; the fields get their first values later, in StartUp.
 */
#include "engine/render/camera.h"
#include "game/battle/battle_templates.h"
#include "game/debug/number_field.h"
#include "game/debug/test_map_scene_manager.h"

namespace Brackmoor::Test {
using namespace Game;

namespace {

constexpr float UpperRow = 95, LowerRow = -85;

// Places the caption 56 above the given position and the box 14 below it: for the upper row at 95,
// that is 151 and 81. The answered pointer is what the manager later reads the number from.
InputField* AddInput(Node& parent, std::string name, std::string caption, Vec2 position) {
    Text& label = Kit::Label(parent, "label", 32);
    label.SetText(std::move(caption));
    label.GetRect().Place(position + Vec2(0, 56), {240, 44});
    InputField& field = AddNumberField(parent, std::move(name));
    BoxOf(field).Place(position - Vec2(0, 14), {240, 92});
    return &field;
}

UIButton& AddButton(Node& parent, std::string name, std::string caption, float y) {
    UIButton& button = Kit::TextButton(parent, std::move(name), Kit::Tone::Green);
    Kit::RectOf(button).Place({290, y}, Theme::ButtonSize);
    button.SetText(std::move(caption));
    return button;
}

}  // namespace

void TestMapSceneManager::Build(Node& scene) {
    scene.AddChild("MainCamera").Add<Camera>().Background = Theme::Outline;
    scene.AddChild("ObjectPoolManager").Add<ObjectPoolManager>(BattlePools());
    auto& self = scene.AddChild("TestMapSceneManager").Add<TestMapSceneManager>();
    self.stageController = &StageController::Build(scene.AddChild("stageController"));

    Node& canvas = AddCanvas(scene, "TestMapCanvas").GetNode();
    Image& plate = Kit::Panel(canvas, "transformButtons", Kit::Surface::Dark);
    plate.GetRect().StretchAcross(Alignment::Bottom, 20, 420, 20);
    Node& buttons = *(self.transformButtons = &plate.GetNode());
    self.inputFieldChapter = AddInput(buttons, "inputFieldChapter", "Chapter", {-350, UpperRow});
    self.inputFieldStage = AddInput(buttons, "inputFieldStage", "Stage", {-80, UpperRow});
    self.inputFieldWidth = AddInput(buttons, "inputFieldWidth", "Width", {-350, LowerRow});
    self.inputFieldHeight = AddInput(buttons, "inputFieldHeight", "Height", {-80, LowerRow});
    AddButton(buttons, "buttonCreateMap", "Draw stage", UpperRow).OnClick.Add([&self] {
        self.OnClickedCreateMap();
    });
    AddButton(buttons, "buttonCreateMapBySize", "Empty field", LowerRow).OnClick.Add([&self] {
        self.OnClickedCreateMapBySize();
    });

    // Covers the buttons as well, so that a field is not asked for before StartUp has the tables
    // and the GameSceneManager that drawing needs.
    self.objecetLoading = &AddFill(canvas, "objecetLoading", Theme::Outline).GetNode();
    Kit::Spinner(*self.objecetLoading, "spinner").GetRect().Place({0, 0}, {160, 160});
}

}  // namespace Brackmoor::Test
