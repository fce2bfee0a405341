/*
 * Prepares the process for its first scene. The packages' hooks run first, then the game's
 * templates are registered, then the title's builder, and only then is the title requested,
 * because its popups and its own name must be known by the time it loads.
 */
#include "game/startup/launch.h"

#include "engine/scene/scenes.h"
#include "game/startup/scene_controller.h"
#include "game/startup/title/title_scene_manager.h"
#include "game/templates.h"
#include "packages/apple-signin/korvin_apple_auth_manager.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/localization/k_localization.h"
#include "packages/time/server_korvin_time.h"
#include "packages/user-agreement/user_agreement_manager.h"

namespace Brackmoor::Game {
namespace {

void StartPackages() {
    Korvin::Time::StartUp::Main();
    Korvin::Session::StartUp::Main();
    Korvin::AppleSignIn::RegisterTemplates();
    Korvin::AppleSignIn::AutoInstantiator::InstantiateTemplate();
    Korvin::Policies::UserAgreement::RegisterTemplates();
    Korvin::Policies::UserAgreement::AppTrackingTransparencyService::Initialize();
    Korvin::Table::Extension::Localization::KLocalization::PlayChangeScene();
}

}  // namespace

void Launch() {
    StartPackages();
    RegisterGameTemplates();
    // SceneController also loads by EnumName, so a scene must be registered under exactly that
    // text.
    Scenes::Register(EnumName(SceneKind::TitleScene), TitleSceneManager::Build);
    Scenes::Load(EnumName(SceneKind::TitleScene));
}

}  // namespace Brackmoor::Game
