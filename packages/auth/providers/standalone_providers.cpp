#include "packages/auth/providers/standalone_providers.h"

#include "engine/core/completion_source.h"
#include "engine/core/json.h"
#include "engine/net/uri.h"
#include "packages/apple-signin/apple_signin_setting.h"
#include "packages/auth-session/korvin_native.h"
#include "packages/auth/auth_klog.h"
#include "packages/auth/auth_settings.h"
#include "packages/auth/providers/credential_factories.h"

namespace Korvin::Auth {

using namespace Engine;
using AppleSignIn::AppleSigninSetting;

namespace {

struct StandaloneGoogleAuthDto {
    std::string platformType, platformUserId, idToken, audience;
};
BOOST_DESCRIBE_STRUCT(StandaloneGoogleAuthDto, (), (platformType, platformUserId, idToken, audience))

struct StandaloneAppleAuthValue {
    std::string user, id_token, code;
};
BOOST_DESCRIBE_STRUCT(StandaloneAppleAuthValue, (), (user, id_token, code))

struct StandaloneAppleAuthDto {
    static constexpr const char* completeType = "complete";

    std::string type;
    StandaloneAppleAuthValue value;
};
BOOST_DESCRIBE_STRUCT(StandaloneAppleAuthDto, (), (type, value))

}  // namespace

BrowserAuthProvider::BrowserAuthProvider(std::string platformType, std::string clientId,
                                         std::string redirectUri)
    : platformType(std::move(platformType)),
      clientId(std::move(clientId)),
      redirectUri(std::move(redirectUri)) {}

Task<PlatformAuthenticateResult> BrowserAuthProvider::AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                                        CancellationToken token) {
    try {
        const KorvinAuthConfig& config = KorvinAuthConfig::Required();
        const std::string page = config.SignInPageUrlForEditorMode();
        const CompletionSource<std::string> posted;
        const Subscription listening = server.ReceivedResponseData().Subscribe(
            [posted](const std::string& text) { posted.TrySetResult(text); });
        const Subscription accepting = server.AcceptFrom(Uri::ParseAbsolute(page).Origin());
        server.StartServer();
        KorvinNative::OpenURL(
            UtiUtils::GenerateKorvinAuthStandaloneUri(page, platformType, clientId, redirectUri));

        CancellationTokenSource patience = CancellationTokenSource::CreateLinked({token});
        patience.CancelAfter(config._browserSignInTimeoutSeconds);
        co_return ReadPostedResult(co_await posted.Wait(patience.Token()));
    } catch (const OperationCanceledException& error) {
        co_return {platformType,
                   token.IsCancellationRequested() ? error.Message() : TimeoutException().Message()};
    } catch (const JsonException&) {
        // The parser's own message quotes the text, and this one gets logged.
        co_return {platformType, "The sign-in page's answer is not the expected JSON."};
    } catch (const std::exception& error) {
        co_return {platformType, error.what()};
    }
}

Task<bool> BrowserAuthProvider::TryRevokeAuthenticateAsync(CancellationToken) {
    AuthKLog::Debug("The browser sign-in keeps no session for " + platformType);
    co_return true;
}

StandaloneGoogleAuthProvider::StandaloneGoogleAuthProvider()
    : BrowserAuthProvider(PlatformTypeConst::SignInWithGoogle, GoogleSigninSetting::Required().WebClientId(),
                          GoogleSigninSetting::Required().RedirectUriForEditorMode()) {}

Task<PlatformAuthenticateResult> StandaloneGoogleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> extraData, CancellationToken token) {
    AuthKLog::Debug("Try Google Signin on Editor / Standalone....");
    return BrowserAuthProvider::AuthenticateAsync(std::move(extraData), std::move(token));
}

PlatformAuthenticateResult StandaloneGoogleAuthProvider::ReadPostedResult(const std::string& text) const {
    const auto posted = FromJsonText<StandaloneGoogleAuthDto>(text);
    return {posted.platformType, posted.platformUserId,
            GoogleAuthCredentialFactory::Create(posted.idToken, posted.audience)};
}

StandaloneAppleAuthProvider::StandaloneAppleAuthProvider()
    : BrowserAuthProvider(PlatformTypeConst::SignInWithApple, AppleSigninSetting::Required().ClientId(),
                          AppleSigninSetting::Required().RedirectUri()) {}

PlatformAuthenticateResult StandaloneAppleAuthProvider::ReadPostedResult(const std::string& text) const {
    const auto posted = FromJsonText<StandaloneAppleAuthDto>(text);
    if (posted.type != StandaloneAppleAuthDto::completeType) return {platformType, "Failed to authenticate"};
    return {platformType, posted.value.user,
            AppleAuthCredentialFactory::Create(posted.value.id_token, clientId)};
}

}  // namespace Korvin::Auth
