#include "packages/apple-signin/korvin_apple_auth_manager.h"

#include "engine/scene/resources.h"
#include "packages/apple-signin/korvin_apple_auth.h"

namespace Korvin::AppleSignIn {

using namespace Engine;

namespace {
Handle<KorvinAppleAuthManager> instance;
}

void AutoInstantiator::InstantiateTemplate() {
    if (!AppleSigninSetting::Required()._autoInstantiateTemplate) return;
    const std::string path = KorvinAppleAuthManager::TemplatePath;
    const Template* found = Resources::FindTemplate(path);
    if (!found) throw InvalidOperationException("The template \"" + path + "\" is not registered.");
    found->Instantiate();
}

KorvinAppleAuthManager::KorvinAppleAuthManager(WebView::KorvinWebView& webView,
                                               LoadingIndicator& loadingIndicator)
    : webView(webView), loadingIndicator(loadingIndicator) {}

KorvinAppleAuthManager::~KorvinAppleAuthManager() = default;

KorvinAppleAuthManager& KorvinAppleAuthManager::Instance() {
    if (instance) return *instance;
    throw InvalidOperationException(
        "KorvinAppleAuthManager.Instance is not set. Access it only after the manager's Awake has finished.");
}

void KorvinAppleAuthManager::Awake() {
    if (instance) return GetNode().Destroy();
    instance = this;
    GetNode().KeepAcrossScenes();
}

void KorvinAppleAuthManager::Start() {
    if (instance == this) AppleAuth();
}

void KorvinAppleAuthManager::OnDestroy() {
    appleAuth.reset();
}

KorvinAppleAuth& KorvinAppleAuthManager::AppleAuth() {
    if (!appleAuth) {
        appleAuth =
            std::make_unique<KorvinAppleAuth>(webView, AppleSigninSetting::Required(), loadingIndicator);
    }
    return *appleAuth;
}

Task<AppleAuthResult> KorvinAppleAuthManager::AuthenticateAsync(CancellationToken token) {
    co_return co_await AppleAuth().AuthenticateAsync(token);
}

}  // namespace Korvin::AppleSignIn
