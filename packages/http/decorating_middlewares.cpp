#include "packages/http/decorating_middlewares.h"

#include "engine/core/format.h"
#include "engine/core/program.h"
#include "engine/core/strings.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/configuration/korvin_config.h"
#include "packages/locale/locale_provider.h"

namespace Korvin::Scripting::KorvinHttp {

using namespace Engine;
using Session::AuthSessionStorage;

std::string EnvironmentName() {
    return KorvinConfig::Env::IsProduction ? "prod" : KorvinConfig::Env::IsQa ? "qa" : "dev";
}

Task<HttpResponseContext> DecoratingMiddleware::ProcessAsync(HttpRequestContext* request,
                                                             MiddlewareNextHandler next, CancellationToken) {
    Decorate(*request);
    co_return co_await next(request);
}

void DefaultHeadersMiddleware::Decorate(HttpRequestContext& request) const {
    for (const auto& [name, value] : *defaults) {
        if (!FindPair(request.RequestHeaders(), name)) request.SetHeader(name, value);
    }
}

void DefaultQueryParamsMiddleware::Decorate(HttpRequestContext& request) const {
    const TextPairs present = request.Uri().QueryItems();
    for (const auto& [name, value] : *defaults) {
        if (!FindPair(present, name)) request.AppendQueryParam(name, value);
    }
}

void KorvinHeadersMiddleware::Decorate(HttpRequestContext& request) const {
    const auto accountId =
        AuthSessionStorage::DefaultInstance().TryGet<std::string>(Session::DataKeyConst::AccountId);
    request.SetHeader("Korvin-AccountId", accountId.value_or(""));
    request.SetHeader("Korvin-GameId", std::to_string(KorvinConfig::Game::Id()));
}

EventLogPayloadHeadersMiddleware::EventLogPayloadHeadersMiddleware()
    : gameId(std::to_string(KorvinConfig::Game::Id())) {}

void EventLogPayloadHeadersMiddleware::Decorate(HttpRequestContext& request) const {
    Session::IAuthSessionStorage& session = AuthSessionStorage::DefaultInstance();
    const auto* context =
        dynamic_cast<const EventLogPayloadHeadersMiddlewareCtx*>(request.MiddlewareContext.get());
    const bool useNext = context && context->UseNextSessionId;
    request.AppendHeaders({
        {"EventLogPayload-GameId", gameId},
        {"EventLogPayload-Os", ToUpper(ToText(KorvinConfig::Platform::Current))},
        {"EventLogPayload-Country", KorvinLocale::LocaleProvider::SharedInstance->GetCountryCode()},
        {"EventLogPayload-Version", ProgramVersion()},
        {"EventLogPayload-Env", EnvironmentName()},
        {"EventLogPayload-UUID", KorvinUUID::GetUniqueId()},
        {"EventLogPayload-SessionId", useNext ? session.NextSessionId() : session.SessionId()},
        {"EventLogPayload-SessionIat",
         std::to_string(session.SessionStartTimeInfo().Utc.ToUnixMilliseconds())},
        {"EventLogPayload-SessionTime", std::to_string(session.SessionElapsedMilliSeconds())},
    });
}

}  // namespace Korvin::Scripting::KorvinHttp
