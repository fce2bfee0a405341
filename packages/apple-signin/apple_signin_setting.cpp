/*
 * Works out the default client id, the same for both platforms.
 */
#include "packages/apple-signin/apple_signin_setting.h"

#include "engine/core/strings.h"
#include "packages/configuration/korvin_config.h"

namespace Korvin::AppleSignIn {

// For example, "com.ios.game" and "com.aos.game" both give "com.game.service".
std::string AppleSigninSetting::DefaultClientId() {
    using Engine::ReplaceAll;
    return ReplaceAll(ReplaceAll(KorvinConfig::Game::ApplicationIdentifier, "aos.", ""), "ios.", "") +
           ".service";
}

}  // namespace Korvin::AppleSignIn
