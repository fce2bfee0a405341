// The entry to Sign in with Apple: one object, kept across scenes, with the web view that the flow needs.
#pragma once

#include <memory>

#include "engine/core/cancellation.h"
#include "engine/scene/component.h"
#include "packages/apple-signin/apple_auth_result.h"

namespace Korvin::WebView {
class KorvinWebView;
}

namespace Korvin::AppleSignIn {

class KorvinAppleAuth;
class LoadingIndicator;

class KorvinAppleAuthManager final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "KorvinAppleAuthManager";

    KorvinAppleAuthManager(WebView::KorvinWebView& webView, LoadingIndicator& loadingIndicator);
    ~KorvinAppleAuthManager() override;

    // Throws InvalidOperationException while there is none.
    static KorvinAppleAuthManager& Instance();

    // A failure or a cancellation is a result with an error message.
    Engine::Task<AppleAuthResult> AuthenticateAsync(Engine::CancellationToken token = {});

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    KorvinAppleAuth& AppleAuth();

    WebView::KorvinWebView& webView;
    LoadingIndicator& loadingIndicator;
    std::unique_ptr<KorvinAppleAuth> appleAuth;
};

void RegisterTemplates();

namespace AutoInstantiator {
// Makes the manager, when the settings ask for that. Run it once, before the first scene.
void InstantiateTemplate();
}  // namespace AutoInstantiator

}  // namespace Korvin::AppleSignIn
