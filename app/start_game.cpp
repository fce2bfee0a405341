#include "app/start_game.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"

namespace App {
namespace {

using namespace Engine;

void BuildTitle(Node& root) {
    Node& canvas = AddCanvas(root, "Canvas").GetNode();
    AddFill(canvas, "background", Color::Hex(0x2f7d62));
    const TextStyle logo{.Size = 170, .Outline = {0.09f, Color::Hex(0x2b2140), 0.08f}};
    AddText(canvas, "textTitle", "Tovrenhal", logo, Color::Hex(0xffc93c))
        .GetRect()
        .Place({0, 400}, {1080, 300});

    GridLayout& heroes = AddGrid(canvas, "heroes", {240, 260}, {10, 20}, 4);
    heroes.GetRect().Place({0, -200}, {1080, 600});
    for (int id = 4001; id <= 4008; ++id) {
        AddImage(heroes.GetNode(), "hero", RequireSprite("legend_" + std::to_string(id) + "_Idle_00"));
    }
}

}  // namespace

void StartGame(const std::string& servicesUrl) {
    Log::Info("Services at " + servicesUrl);
    Scenes::Register("TitleScene", BuildTitle);
    Scenes::Load("TitleScene");
}

}  // namespace App
