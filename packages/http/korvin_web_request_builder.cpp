/*
 * Headers, query parameters and logging each become one middleware, stored under an order number.
 * The setters answer the builder, so calls can be chained. Build copies what has gathered into a
 * new client and leaves the builder as it was.
 */
#include "packages/http/korvin_web_request_builder.h"

#include "packages/configuration/korvin_config.h"
#include "packages/http/decorating_middlewares.h"
#include "packages/http/logging_verbose_middleware.h"

namespace Korvin::Scripting::KorvinHttp {

using Builder = KorvinWebRequestBuilder;
using Engine::TextPairs;

Builder& Builder::UseBaseAddress(Engine::Uri address) {
    baseAddress = std::move(address);
    return *this;
}

Builder& Builder::AddMiddleware(std::shared_ptr<IHttpMiddleware> middleware, int order) {
    middlewares.emplace(order, std::move(middleware));
    return *this;
}

KorvinWebRequest Builder::Build() const {
    Middlewares ordered;
    // A walk over the multimap gives the running order. The pointers are copied, so clients built
    // from one builder share their middleware objects.
    for (const auto& [order, middleware] : middlewares) ordered.push_back(middleware);
    KorvinWebRequest client(std::move(ordered));
    client.BaseAddress = baseAddress;
    return client;
}

Builder& Builder::AppendDefaultHeaders(std::shared_ptr<const TextPairs> headers) {
    return AddMiddleware(std::make_shared<DefaultHeadersMiddleware>(std::move(headers)));
}

Builder& Builder::AppendDefaultQueryParams(std::shared_ptr<const TextPairs> queryParams) {
    return AddMiddleware(std::make_shared<DefaultQueryParamsMiddleware>(std::move(queryParams)));
}

Builder& Builder::UseKorvinQueryParams() {
    // The pairs are filled in once, at this call; later requests reuse these values.
    return AppendDefaultQueryParams(std::make_shared<TextPairs>(
        TextPairs{{"gameId", std::to_string(KorvinConfig::Game::Id())}, {"env", EnvironmentName()}}));
}

Builder& Builder::UseEventLogPayloadHeaders() {
    return AddMiddleware(std::make_shared<EventLogPayloadHeadersMiddleware>());
}

Builder& Builder::UseKorvinHeaders() {
    return AddMiddleware(std::make_shared<KorvinHeadersMiddleware>());
}

Builder& Builder::UseRequestResponseVerboseLogging(const IKLogger& logger) {
    // A middleware added with an order above 32767 would still run after the logger.
    constexpr int AfterAllOthers = 0x7FFF;
    return AddMiddleware(std::make_shared<LoggingVerboseMiddleware>(logger), AfterAllOthers);
}

}  // namespace Korvin::Scripting::KorvinHttp
