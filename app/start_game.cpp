/*
 * Logs the address of the services, then registers the builder of the title scene and loads that
 * scene.
 */
#include "app/start_game.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"

namespace App {
namespace {

using namespace Engine;

void BuildTitle(Node& root) {
    Node& canvas = AddCanvas(root, "Canvas").GetNode();
    AddImage(canvas, "picture", RequireSprite("title_picture"));
    Image& logo = AddImage(canvas, "logo", RequireSprite("title_logo"));
    logo.PreserveAspect = true;
    logo.GetRect().StretchAcross(Alignment::Top, -200, 480, 60);
}

}  // namespace

void StartGame(const std::string& servicesUrl) {
    Log::Info("Services at " + servicesUrl);
    // Registering comes first, and both calls use the same name, so that the load can find
    // BuildTitle.
    Scenes::Register("TitleScene", BuildTitle);
    Scenes::Load("TitleScene");
}

}  // namespace App
