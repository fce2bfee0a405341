#include <gmock/gmock.h>

#include "engine/core/program.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/configuration/korvin_config.h"
#include "packages/http/decorating_middlewares.h"
#include "packages/http/korvin_web_request_builder.h"
#include "tests/support/echo/echo_server.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin::Scripting::KorvinHttp {
namespace {

using namespace Engine;
using Testing::Await;
using testing::HasSubstr;
using testing::Not;

class HttpMiddlewares : public Testing::EngineTest {
protected:
    HttpMiddlewares() {
        Session::StartUp::Main();
        logger.SetLogLevel(LogLevel::All);
        builder.UseBaseAddress(Uri::ParseAbsolute(server.Url())).UseRequestResponseVerboseLogging(logger);
    }
    std::map<std::string, std::string> SentHeaders() { return server.Requests().back().Headers; }

    Testing::EchoServer server;
    KLogImpl logger;
    KorvinWebRequestBuilder builder;
    const std::string gameId = std::to_string(KorvinConfig::Game::Id());
};

TEST_F(HttpMiddlewares, ARequestNamesItsGameAccountDeviceAndSession) {
    const auto client = builder.UseKorvinHeaders().UseKorvinQueryParams().UseEventLogPayloadHeaders().Build();
    Session::IAuthSessionStorage& session = Session::AuthSessionStorage::DefaultInstance();
    Await(client.GetAsync(
        "/login", {.MiddlewareContext = std::make_shared<EventLogPayloadHeadersMiddlewareCtx>(true)}));
    EXPECT_EQ(SentHeaders().at("Korvin-AccountId"), "");
    const std::string announced = SentHeaders().at("EventLogPayload-SessionId");

    session.StartSession();
    session.Set(Session::DataKeyConst::AccountId, std::string("account-1"), Session::DataScope::Session);
    Await(client.GetAsync("/play"));
    EXPECT_EQ(server.Requests().back().Target, "/play?gameId=" + gameId + "&env=" + EnvironmentName());
    const std::map<std::string, std::string> expected = {
        {"Korvin-AccountId", "account-1"},
        {"Korvin-GameId", gameId},
        {"EventLogPayload-GameId", gameId},
        {"EventLogPayload-Os", "ANDROID"},
        {"EventLogPayload-Version", ProgramVersion()},
        {"EventLogPayload-Env", EnvironmentName()},
        {"EventLogPayload-UUID", KorvinUUID::GetUniqueId()},
        {"EventLogPayload-SessionId", announced},
        {"EventLogPayload-SessionIat",
         std::to_string(session.SessionStartTimeInfo().Utc.ToUnixMilliseconds())},
    };
    EXPECT_THAT(SentHeaders(), testing::IsSupersetOf(expected));
    EXPECT_NE(SentHeaders()["EventLogPayload-Country"], "");
    EXPECT_THAT(SentHeaders()["EventLogPayload-SessionTime"], testing::MatchesRegex("[0-9]+"));
}

TEST_F(HttpMiddlewares, DefaultsYieldToTheCallerAndAreReadForEachRequest) {
    const auto defaults = std::make_shared<TextPairs>(TextPairs{{"a", "default"}});
    const auto client = builder.AppendDefaultHeaders(defaults).AppendDefaultQueryParams(defaults).Build();
    defaults->emplace_back("b", "late");
    Await(client.GetAsync("/?a=", {.Headers = {{"a", "own"}}}));
    EXPECT_EQ(server.Requests().back().Target, "/?a=&b=late");
    EXPECT_EQ(SentHeaders()["a"], "own");
    EXPECT_EQ(SentHeaders()["b"], "late");
}

TEST_F(HttpMiddlewares, TheLogHoldsNoTokenAndNoDeviceId) {
    const std::string device = KorvinUUID::GetUniqueId();
    const Json body = {{"uuid", device},
                       {"nickname", "Ada"},
                       {"platformCredentials", {{"code", "secret-1"}}},
                       {"sessions", Json::array({{{"IDTOKEN", "secret-2"}}})},
                       {"payload", DumpJson({{"UUID", device}})}};
    const HttpResponseContext response = Await(builder.UseEventLogPayloadHeaders().Build().PostAsync(
        "/login?uuid=" + device, body, {.Headers = {{"Authorization", "Bearer secret-3"}}}));

    EXPECT_EQ(response.ParseBody(), body);
    EXPECT_EQ(SentHeaders()["Authorization"], "Bearer secret-3");
    EXPECT_THAT(log.Text(), Not(HasSubstr(device)));
    EXPECT_THAT(log.Text(), Not(HasSubstr("secret")));
    const std::string address = server.Url() + "/login?uuid=***\n";
    for (const std::string& line : std::vector<std::string>{
             "--> POST " + address, "  Authorization: ***\n", "  EventLogPayload-Os: ANDROID\n",
             R"("nickname": "Ada")", "--> END POST\n", "<-- 200 OK " + address}) {
        EXPECT_THAT(log.Text(), HasSubstr(line));
    }
}

TEST_F(HttpMiddlewares, TheLogLosesNoAnswerWhateverItHolds) {
    const struct {
        int Status;
        std::string Body, Logged;
    } cases[] = {
        {404, "<html>secret</html>", "<-- 404 NotFound "},
        {599, "\xFF\xFE", "<-- 599 Unknown "},
        {200, "", "Response Body:\nnull\n"},
        {200, "1e999", "5 bytes"},
        {200, std::string(100'000, '[') + std::string(100'000, ']'), "200000 bytes"},
    };
    for (const auto& [status, body, logged] : cases) {
        server.AnswerWith(status, body);
        EXPECT_TRUE(Await(builder.Build().GetAsync("")).RawBody == body) << logged;
        EXPECT_THAT(log.Text(), HasSubstr(logged));
    }
    EXPECT_THAT(log.Text(), Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace Korvin::Scripting::KorvinHttp
