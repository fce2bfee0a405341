// The page that starts Apple's web sign-in, and the loopback server that hands it to the web view.
#pragma once

#include <memory>
#include <string>

#include "engine/net/loopback_listener.h"

namespace Korvin::AppleSignIn {

struct LoginWebPage {
    LoginWebPage(const std::string& clientId, const std::string& redirectUri, const std::string& libraryUri);

    std::string HtmlContent;
};

// Answers every request with the one page.
class LocalServer {
public:
    explicit LocalServer(std::string htmlContent) : htmlContent(std::move(htmlContent)) {}

    // Takes any free port, so that there is no gap between finding one and holding it.
    void StartServer();
    void StopServer();
    bool IsRunning() const { return listener != nullptr; }
    // While it runs.
    std::string LocalServerUri() const;

private:
    std::string htmlContent;
    std::unique_ptr<Engine::LoopbackListener> listener;
};

}  // namespace Korvin::AppleSignIn
