/*
 * Answers each setting from its raw field: trimmed when it holds text, replaced by the fallback
 * when blank, then passed through the services address expansion. The getters differ in the field
 * they read and the fallback they hand over.
 */
#include "packages/auth/auth_settings.h"

#include "engine/core/strings.h"
#include "engine/net/services_address.h"

namespace Korvin::Auth {
namespace {

constexpr const char* DefaultAuthServerBaseUrl = "{services}";
constexpr const char* DefaultSignInPageUrl = "{services}/sign-in/index.html";

std::string GetOrDefault(std::string_view value, std::string_view fallback = {}) {
    // Expansion comes last, so it covers the {services} in the defaults as well as one typed into
    // a setting.
    return Engine::ServicesAddress::Expand(Engine::IsBlank(value) ? fallback : Engine::Trim(value));
}

}  // namespace

std::string KorvinAuthConfig::ProdAuthServerBaseUrl() const {
    return GetOrDefault(_prodAuthServerBaseUrl, DefaultAuthServerBaseUrl);
}

std::string KorvinAuthConfig::DevAuthServerBaseUrl() const {
    return GetOrDefault(_devAuthServerBaseUrl, DefaultAuthServerBaseUrl);
}

std::string KorvinAuthConfig::SignInPageUrlForEditorMode() const {
    return GetOrDefault(_signInPageUrlForEditorMode, DefaultSignInPageUrl);
}

std::string GoogleSigninSetting::WebClientId() const {
    // No fallback here, so a blank field goes into the expansion as empty text.
    return GetOrDefault(_webClientId);
}

std::string GoogleSigninSetting::iOSClientId() const {
    return GetOrDefault(_iosClientId);
}

std::string GoogleSigninSetting::RedirectUriForEditorMode() const {
    return GetOrDefault(_redirectUriForEditorMode, DefaultSignInPageUrl);
}

}  // namespace Korvin::Auth
