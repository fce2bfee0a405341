// The settings of Sign in with Apple.
#pragma once

#include <string>

#include "engine/net/services_address.h"
#include "packages/settings-assets/zombie_object.h"

namespace Korvin::AppleSignIn {

enum class WebViewPreloadStrategy {
    // The page is loaded when a sign-in first needs it.
    DisablePreload,
    // When the flow is built.
    PreloadOnce,
    // And again after every close.
    AlwaysPreload,
};
// Gives the values their names for reflection, so a new strategy has to be listed here too.
BOOST_DESCRIBE_ENUM(WebViewPreloadStrategy, DisablePreload, PreloadOnce, AlwaysPreload)

struct AppleSigninSetting : ZombieObject<AppleSigninSetting> {
    static constexpr const char* DefaultRedirectUri = "{services}/apple-auth-redirect";
    static std::string DefaultClientId();

    const std::string& ClientId() const { return _clientId; }
    // Expanded on each call, so the stored text keeps its "{services}" placeholder.
    std::string RedirectUri() const { return Engine::ServicesAddress::Expand(_redirectUri); }
    // Of Apple's script library.
    std::string LibraryUri() const { return Engine::ServicesAddress::Expand(_libraryUri); }

    std::string _clientId = DefaultClientId();
    std::string _redirectUri = DefaultRedirectUri;
    std::string _libraryUri;
    bool _autoInstantiateTemplate = true;
    WebViewPreloadStrategy _webViewPreloadStrategy = WebViewPreloadStrategy::DisablePreload;
    // The first pair is the view's reference resolution, the second the size of its area.
    float _webViewBaseResolutionX = 1188, _webViewBaseResolutionY = 2112;
    float _webViewScaleWidth = 1080, _webViewScaleHeight = 1920;
    // Limits one load of the page, not the player's sign-in.
    double _pageLoadTimeoutSeconds = 15;
};
// A field missing from this list is not seen by code that works from the description.
BOOST_DESCRIBE_STRUCT(AppleSigninSetting, (),
                      (_clientId, _redirectUri, _libraryUri, _autoInstantiateTemplate,
                       _webViewPreloadStrategy, _webViewBaseResolutionX, _webViewBaseResolutionY,
                       _webViewScaleWidth, _webViewScaleHeight, _pageLoadTimeoutSeconds))

}  // namespace Korvin::AppleSignIn
