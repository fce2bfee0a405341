// The auth package's settings. A blank address stands for its default.
#pragma once

#include <string>

#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Auth {

// Read the addresses through the methods; the underscored fields hold the raw text, which may be
// blank, padded or unexpanded.
struct KorvinAuthConfig : ZombieObject<KorvinAuthConfig> {
    std::string ProdAuthServerBaseUrl() const;
    std::string DevAuthServerBaseUrl() const;
    std::string SignInPageUrlForEditorMode() const;

    std::string _prodAuthServerBaseUrl, _devAuthServerBaseUrl, _signInPageUrlForEditorMode;
    // Three minutes; unlike the addresses it has no method with a fallback.
    double _browserSignInTimeoutSeconds = 180;
};
// A field left out of this list is invisible to code that goes through Boost.Describe.
BOOST_DESCRIBE_STRUCT(KorvinAuthConfig, (),
                      (_prodAuthServerBaseUrl, _devAuthServerBaseUrl, _signInPageUrlForEditorMode,
                       _browserSignInTimeoutSeconds))

struct GoogleSigninSetting : ZombieObject<GoogleSigninSetting> {
    // The two client ids have no default, unlike the redirect address.
    std::string WebClientId() const;
    std::string iOSClientId() const;
    std::string RedirectUriForEditorMode() const;

    std::string _webClientId, _iosClientId, _redirectUriForEditorMode;
};
BOOST_DESCRIBE_STRUCT(GoogleSigninSetting, (), (_webClientId, _iosClientId, _redirectUriForEditorMode))

}  // namespace Korvin::Auth
