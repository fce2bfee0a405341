#include "packages/apple-signin/login_web_page.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/apple-signin/apple_sign_in_klog.h"

namespace Korvin::AppleSignIn {

using namespace Engine;

namespace {

constexpr const char* HtmlTemplate = R"html(<!doctype html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
  body { margin: 0; background: #f8f8f8; }
  main { display: flex; align-items: center; justify-content: center; height: 100vh; }
  .spinner { width: 50px; height: 50px; border: 4px solid rgba(55, 71, 79, 0.2); border-top-color: #2196F3;
             border-radius: 50%; animation: turn 1s linear infinite; }
  @keyframes turn { to { transform: rotate(360deg); } }
</style>
<main><div class="spinner"></div></main>
<script src="{{libraryUri}}"></script>
<div id="appleid-signin" data-type="sign in" hidden></div>
<script>
  AppleID.auth.init({
    clientId: "{{clientId}}", redirectURI: "{{redirectUri}}", scope: "", state: "", nonce: "", usePopup: false
  });
  document.addEventListener("AppleIDSignInOnFailure", event =>
    window.Bridge.call(JSON.stringify({ type: "close", value: event.detail.error })));

  const signIn = () => document.getElementById("appleid-signin").click();
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", signIn);
  else signIn();
</script>
)html";

}  // namespace

LoginWebPage::LoginWebPage(const std::string& clientId, const std::string& redirectUri,
                           const std::string& libraryUri) {
    HtmlContent = ReplaceAll(HtmlTemplate, "{{clientId}}", clientId);
    HtmlContent = ReplaceAll(HtmlContent, "{{redirectUri}}", redirectUri);
    HtmlContent = ReplaceAll(HtmlContent, "{{libraryUri}}", libraryUri);
}

void LocalServer::StartServer() {
    AppleSignInKLog::Verbose("LocalServer.StartServer::");
    if (IsRunning())
        return AppleSignInKLog::Verbose("LocalServer.StartServer::The server is already started");
    listener = LoopbackListener::TryListen(0, [page = htmlContent](const LoopbackListener::Request&) {
        AppleSignInKLog::Verbose("LocalServer.ContextCallback::");
        return LoopbackListener::Response{200, {{"Content-Type", "text/html"}}, page};
    });
    if (!listener) throw IOException("No loopback port is free for the sign-in page.");
}

void LocalServer::StopServer() {
    AppleSignInKLog::Verbose("LocalServer.StopServer::");
    listener.reset();
}

std::string LocalServer::LocalServerUri() const {
    return Format("http://127.0.0.1:{0}/", listener->Port());
}

}  // namespace Korvin::AppleSignIn
