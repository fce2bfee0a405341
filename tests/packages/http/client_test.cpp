#include <gmock/gmock.h>

#include "packages/http/korvin_web_request_builder.h"
#include "tests/support/echo/echo_server.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/services/local_services.h"

namespace Korvin::Scripting::KorvinHttp {
namespace {

using namespace Engine;
using Testing::Await;

// Adds its letter to the trail each time it is entered.
struct Step : IHttpMiddleware {
    enum class Then { PassOn, AnswerItself, SendTwice, ResetAndSendTwice };

    Step(std::string& trail, char letter, Then then) : Trail(trail), Letter(letter), Behaviour(then) {}

    Task<HttpResponseContext> ProcessAsync(HttpRequestContext* request, MiddlewareNextHandler next,
                                           CancellationToken) override {
        Trail += Letter;
        if (Behaviour == Then::AnswerItself) co_return {.StatusCode = 418};
        if (Behaviour != Then::PassOn) co_await next(request);
        if (Behaviour == Then::ResetAndSendTwice) request->ResetMiddleware(*this);
        co_return co_await next(request);
    }

    std::string& Trail;
    char Letter;
    Then Behaviour;
};

class HttpClient : public Testing::EngineTest {
protected:
    HttpClient() { builder.UseBaseAddress(Uri::ParseAbsolute(server.Url() + "/api/")); }

    std::shared_ptr<Step> MakeStep(char letter, Step::Then then = Step::Then::PassOn) {
        return std::make_shared<Step>(trail, letter, then);
    }
    std::string TrailOf(const KorvinWebRequest& client) {
        Await(client.GetAsync(""));
        return std::exchange(trail, {});
    }

    Testing::EchoServer server;
    KorvinWebRequestBuilder builder;
    std::string trail;
};

TEST_F(HttpClient, ResolvesTheAddressAndMergesTheQuery) {
    const struct {
        std::string Uri;
        TextPairs Query;
        std::string Sent;
    } cases[] = {
        {"users", {}, "/api/users"},
        {"/users", {}, "/users"},
        {server.Url() + "/elsewhere", {}, "/elsewhere"},
        {"users?b=1", {{"a", "x y&é"}}, "/api/users?b=1&a=x+y%26%C3%A9"},
        {"users?a=1&b=2", {{"a", "3"}}, "/api/users?a=1%2C3&b=2"},
    };
    for (const auto& [uri, query, sent] : cases) {
        Await(builder.Build().GetAsync(uri, {.QueryParams = query}));
        EXPECT_THAT(server.Requests().back().Target, testing::StrCaseEq(sent));
    }
}

TEST_F(HttpClient, SendsABodyAsCompactJsonAndNoneAsNothing) {
    const KorvinWebRequest client = builder.Build();
    Await(client.PostAsync("", {{"b", 1}, {"a", "x"}}));
    Await(client.PatchAsync("", "text"));
    Await(client.PutAsync("", nullptr));
    Await(client.DeleteAsync(""));

    std::vector<std::string> sent;
    for (auto& request : server.Requests())
        sent.push_back(request.Method + '|' + request.Headers["Content-Type"] + '|' + request.Body);
    EXPECT_THAT(sent, testing::ElementsAre(R"(POST|application/json|{"b":1,"a":"x"})",
                                           R"(PATCH|application/json|"text")", "PUT||", "DELETE||"));
}

TEST_F(HttpClient, ReadsTheBodyOfAnyAnswer) {
    server.AnswerWith(404, "[1, 2]");
    const HttpResponseContext missing = Await(builder.Build().GetAsync(""));
    EXPECT_EQ(missing.StatusCode, 404);
    EXPECT_EQ(missing.GetBodyAs<std::vector<int>>(), std::vector({1, 2}));
    EXPECT_EQ(HttpResponseContext().GetBodyAs<int>(), std::nullopt);

    for (const char* body : {R"({"token": "hunter2)", R"("hunter2")"}) {
        const HttpResponseContext unreadable{.RawBody = body};
        EXPECT_THROW(unreadable.GetBodyAs<int>(), JsonException);
        EXPECT_EQ(unreadable.TryGetBodyAs<int>(), std::nullopt);
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("Failed to parse response body: "));
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("hunter2")));
}

TEST_F(HttpClient, MiddlewaresRunByOrderAndThenAsAdded) {
    builder.AddMiddleware(MakeStep('z'), 32767).AddMiddleware(MakeStep('b')).AddMiddleware(MakeStep('a'));
    const KorvinWebRequest first = builder.Build();
    EXPECT_EQ(TrailOf(builder.AddMiddleware(MakeStep('c')).Build()), "bacz");
    EXPECT_EQ(TrailOf(first), "baz");
}

TEST_F(HttpClient, AMiddlewareDecidesHowOftenTheRestRuns) {
    const struct {
        Step::Then Then;
        const char* Trail;
        std::size_t Requests;
    } cases[] = {{Step::Then::AnswerItself, "ab", 0},
                 {Step::Then::SendTwice, "abc", 2},
                 {Step::Then::ResetAndSendTwice, "abcc", 2}};
    for (const auto& [then, expected, requests] : cases) {
        const std::size_t before = server.Requests().size();
        KorvinWebRequest client({MakeStep('a'), MakeStep('b', then), MakeStep('c')});
        client.BaseAddress = Uri::ParseAbsolute(server.Url());
        EXPECT_EQ(TrailOf(client), expected);
        EXPECT_EQ(server.Requests().size() - before, requests) << expected;
    }
}

// Takes as long as the shipped stall limit.
TEST_F(HttpClient, AServerThatNeverAnswersEndsInStatusZero) {
    Testing::LocalServices services;
    services.SetCondition("ping", Services::Condition::Silent);
    EXPECT_EQ(Await(builder.Build().GetAsync(services.Url() + "/ping")).StatusCode, 0);
}

}  // namespace
}  // namespace Korvin::Scripting::KorvinHttp
