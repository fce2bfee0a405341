#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/program.h"
#include "services/backend.h"
#include "tests/support/services/local_services.h"

namespace Services {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::LocalServices;
using testing::ThrowsMessage;

// Status 0 stands for no answer.
Response Send(const std::string& url, const std::string& method, const std::string& path,
              const std::string& body = {}, const std::string& bearer = {},
              std::chrono::milliseconds patience = 30s) {
    httplib::Client client(url);
    client.set_read_timeout(patience);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.headers = {{"Authorization", "Bearer " + bearer}, {"Content-Type", "application/json"}};
    const httplib::Result result = client.send(request);
    return result ? Response{result->status, result->body} : Response{0};
}

std::vector<unsigned char> AskNtp(int port) {
    const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    std::vector<unsigned char> packet(48);
    packet[0] = 0x1B;
    sendto(descriptor, packet.data(), 48, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    packet.resize(recv(descriptor, packet.data(), 48, 0));
    close(descriptor);
    return packet;
}

class ServicesTest : public testing::Test {
protected:
    Response Call(const std::string& method, const std::string& path, const Json& body = nullptr,
                  const std::string& bearer = {}) {
        return Send(server->Url(), method, path, body.is_null() ? "" : body.dump(), bearer);
    }
    Json Post(const std::string& path, const Json& body, const std::string& bearer = {}) {
        return Json::parse(Call("POST", path, body, bearer).Body);
    }
    Json LogIn(const std::string& device, const char* platform = GuestPlatform,
               const std::string& proof = {}) {
        return Post(
            "/api/v2/auth",
            {{"platformCredentials", proof}, {"platformType", platform}, {"uuid", device}, {"gameId", 7}});
    }
    std::string GoogleProof(const char* audience = "game") {
        const Json answer =
            Post("/identity/google/token", {{"userId", "google-test-1"}, {"clientId", "game"}});
        return Json{{"idToken", answer["idToken"]}, {"aud", audience}}.dump();
    }
    Json LinkBody(const Json& account) {
        return {{"accountId", account["accountId"]},
                {"newPlatformCredentials", GoogleProof()},
                {"newPlatformType", GooglePlatform},
                {"gameId", 7}};
    }

    std::optional<LocalServices> server{std::in_place};
};

TEST_F(ServicesTest, BothTimeSourcesFollowTheClock) {
    ASSERT_EQ(Call("PUT", "/control/clock?offset=86400").Status, 200);
    const std::int64_t before = server->State().Clock.UnixMilliseconds();
    EXPECT_NEAR(before / 1000, std::time(nullptr) + 86400, 30);

    const Json answer = Json::parse(Call("GET", "/korvin-servertime").Body);
    EXPECT_EQ(answer["IsServerTime"], true);
    EXPECT_GE(answer["Datetime"].get<std::string>(), ToIso8601(before));
    const std::pair<std::int64_t, const char*> times[] = {{1'704'067'200'025, "2024-01-01T00:00:00.025Z"},
                                                          {0, "1970-01-01T00:00:00.000Z"},
                                                          {-1, "1969-12-31T23:59:59.999Z"},
                                                          {-1000, "1969-12-31T23:59:59.000Z"},
                                                          {-1001, "1969-12-31T23:59:58.999Z"}};
    for (const auto& [milliseconds, text] : times) EXPECT_EQ(ToIso8601(milliseconds), text);

    const std::vector<unsigned char> reply = AskNtp(server->Port());
    ASSERT_EQ(reply.size(), 48u);
    const std::uint32_t seconds = reply[40] << 24 | reply[41] << 16 | reply[42] << 8 | reply[43];
    EXPECT_NEAR(seconds, static_cast<std::uint32_t>(before / 1000 + 2'208'988'800), 30);
    server->SetCondition("ntp", Condition::Nonsense);
    EXPECT_LT(AskNtp(server->Port()).size(), 48u);

    ASSERT_EQ(Call("PUT", "/control/clock?offset=-2147483648").Status, 200);
    EXPECT_THAT(
        Json::parse(Call("GET", "/korvin-servertime").Body)["Datetime"].get<std::string>(),
        testing::MatchesRegex(R"(19[56][0-9]-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z)"));
}

TEST_F(ServicesTest, OneServiceBreaksAndComesBack) {
    const std::pair<std::string, int> cases[] = {
        {"down", 0}, {"silent", 0}, {"failing", 503}, {"nonsense", 200}, {"up", 200}};
    for (const auto& [condition, status] : cases) {
        SCOPED_TRACE(condition);
        ASSERT_EQ(Call("PUT", "/control/condition?service=time&is=" + condition).Status, 200);
        const Response answer =
            Send(server->Url(), "GET", "/korvin-servertime", {}, {}, condition == "silent" ? 100ms : 30s);
        EXPECT_EQ(answer.Status, status);
        EXPECT_EQ(Json::accept(answer.Body), condition == "up");
        EXPECT_EQ(Call("GET", "/ping").Status, 200);
    }
    EXPECT_THAT(Call("PUT", "/control/condition?service=tiem&is=up").Body, HasSubstr("\"tiem\""));
}

TEST_F(ServicesTest, StoppingHangsUpOnWaitingClients) {
    server->SetCondition("all", Condition::Silent);
    auto waiting =
        std::async(std::launch::async, [url = server->Url()] { return Send(url, "GET", "/ping"); });
    ASSERT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
    server.reset();
    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(waiting.get().Status, 0);
}

TEST_F(ServicesTest, APortInUseIsNamed) {
    EXPECT_THAT([&] { LocalServices second("second", server->Port()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(server->Port()))));
}

TEST_F(ServicesTest, PagesStayInsideTheirFolder) {
    EXPECT_THAT(Call("GET", "/base-policy/index.html?category=privacy-policy").Body, HasSubstr("Privacy"));
    EXPECT_EQ(Call("GET", "/base-policy/../sign-in/index.html").Status, 404);
    EXPECT_EQ(Call("GET", "/base-policy//etc/passwd").Status, 404);
}

TEST_F(ServicesTest, ADeviceKeepsItsGuestUntilItIsLinkedOrDeleted) {
    const Json first = LogIn("phone")["result"];
    EXPECT_EQ(first["isNewAccount"], true);
    server.emplace();
    EXPECT_EQ(LogIn("phone")["result"]["accountId"], first["accountId"]);

    ASSERT_EQ(Post("/api/v2/auth/platforms", LinkBody(first), first["accessToken"])["resultCode"], 0);
    const Json second = LogIn("phone")["result"];
    EXPECT_NE(second["accountId"], first["accountId"]);
    EXPECT_EQ(LogIn("tablet", GooglePlatform, GoogleProof())["result"]["accountId"], first["accountId"]);

    const std::string deletion = "/api/v1/auth/account?accountId=" + second["accountId"].get<std::string>();
    EXPECT_EQ(Call("DELETE", deletion, nullptr, second["accessToken"]).Status, 200);
    EXPECT_EQ(Call("DELETE", deletion, nullptr, second["accessToken"]).Status, 401);
    EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], true);
}

TEST_F(ServicesTest, AnAccountIsMadeWholeOrNotAtAll) {
    Engine::Database& database = server->State().Database;
    const auto accounts = [&] { return database.QueryFirst("SELECT count(*) FROM accounts")->Integer(0); };
    // Its second statement fails, as when the services are killed between the two.
    database.ExecuteScript(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON platforms BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(
        Call("POST", "/api/v2/auth", {{"platformType", GuestPlatform}, {"uuid", "phone"}, {"gameId", 7}})
            .Status,
        500);
    EXPECT_EQ(accounts(), 0);
    database.ExecuteScript("DROP TRIGGER refuse");
    EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], true);
    EXPECT_EQ(accounts(), 1);
}

TEST_F(ServicesTest, ADamagedOrEmptiedStoreIsSetAsideAndItsAccountsAreToldSo) {
    std::vector<std::string> warnings;
    const Engine::Subscription listening = Engine::Log::Listen([&](auto, std::string_view text) {
        if (text.find("services' store") != std::string_view::npos) warnings.emplace_back(text);
    });
    const std::filesystem::path store = server->State().DataDirectory / "services.sqlite";
    for (const std::string damage : {"", "not a database, and long enough to pass for one's header"}) {
        SCOPED_TRACE("damage: \"" + damage + "\"");
        warnings.clear();
        const Json before = LogIn("phone")["result"];
        server.reset();
        Engine::WriteFileAtomically(store, damage);
        server.emplace();

        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr(store.string() + " is damaged"));
        EXPECT_THAT(warnings[0], HasSubstr("moved to " + store.string() + ".damaged"));
        EXPECT_EQ(Engine::ReadFile(store.string() + ".damaged"), damage);
        const Response reissue = Call("POST", "/api/v1/auth/reissue",
                                      {{"refreshToken", before["refreshToken"]}}, before["accessToken"]);
        EXPECT_EQ(reissue.Status, 401);
        EXPECT_EQ(Json::parse(reissue.Body)["resultCode"], 100);
        EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], true);
    }
    // A sound store is left as it is.
    server.emplace();
    EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], false);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ServicesTest, PlatformCredentialsMustBeGenuine) {
    EXPECT_EQ(LogIn("phone", GooglePlatform, GoogleProof("another game"))["resultCode"], 101);
    EXPECT_EQ(LogIn("phone", ApplePlatform, GoogleProof())["resultCode"], 101);
    EXPECT_EQ(LogIn("phone", GooglePlatform, R"({"idToken":"a.b.c","aud":"game"})")["resultCode"], 101);
    EXPECT_EQ(LogIn("")["resultCode"], 1);
}

TEST_F(ServicesTest, EveryBearerRouteRefusesForgedExpiredAndForeignTokens) {
    server->SetClockOffset(-2h);
    const Json expired = LogIn("phone")["result"];
    server->SetClockOffset(0s);
    const Json own = LogIn("phone")["result"];
    const Json other = LogIn("tablet")["result"];
    const std::string id = own["accountId"];

    struct BearerRoute {
        std::string Method, Path;
        Json Body;
        const char* Token = "accessToken";
    };
    const BearerRoute routes[] = {
        {"POST", "/api/v2/auth/platforms", LinkBody(own)},
        {"POST", "/api/v2/auth/platforms/overwrite", LinkBody(own)},
        {"DELETE", "/api/v2/auth/platforms?platformType=SIGN_IN_WITH_GOOGLE&accountId=" + id},
        {"POST", "/api/v1/auth/reissue", {{"refreshToken", own["refreshToken"]}}},
        {"POST", "/custom-token", {{"AccountId", id}}, "idToken"},
        {"DELETE", "/api/v1/auth/account?accountId=" + id},
    };
    for (const BearerRoute& route : routes) {
        SCOPED_TRACE(route.Method + " " + route.Path);
        const auto accepts = [&](const std::string& bearer) {
            const int status = Call(route.Method, route.Path, route.Body, bearer).Status;
            EXPECT_THAT(status, testing::AnyOf(200, 401, 403));
            return status == 200;
        };
        const std::string genuine = own[route.Token];
        const std::string signedPart = genuine.substr(0, genuine.rfind('.'));
        EXPECT_FALSE(
            accepts(signedPart + '.' + Engine::ToBase64Url(Engine::HmacSha256("guess", signedPart))));
        EXPECT_FALSE(accepts(""));
        EXPECT_FALSE(accepts(other[route.Token]));
        EXPECT_FALSE(accepts(own["refreshToken"]));
        EXPECT_EQ(accepts(expired[route.Token]), route.Path.ends_with("reissue"));
        EXPECT_TRUE(accepts(genuine));
    }
}

// {"a":{"a":...1}}, with `depth` objects.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

TEST_F(ServicesTest, EveryJsonRouteRefusesHostileBodiesAndGoesOn) {
    const Json own = LogIn("phone")["result"];
    const std::string id = own["accountId"];
    const std::string custom = Post("/custom-token", {{"AccountId", id}}, own["idToken"])["customToken"];
    const std::string cloud = Post("/cloud-auth/sign-in", {{"customToken", custom}})["idToken"];
    const std::string settingsFunction = "/functions/asia-northeast3/nimbra_app_settings_v2";
    const auto versions = [&] {
        const Response answer = Call("POST", settingsFunction);
        EXPECT_EQ(answer.Status, 200);
        return Json::parse(Json::parse(answer.Body)["result"].get<std::string>())["AppVersions"];
    };
    const Json versionsBefore = versions();

    struct JsonRoute {
        std::string Method, Path, Bearer;
    };
    const std::string document = "/documents?path=user/" + id + "/save";
    const JsonRoute routes[] = {
        {"POST", "/api/v2/auth"},
        {"POST", "/api/v1/auth/reissue", own["accessToken"]},
        {"POST", "/api/v2/auth/platforms", own["accessToken"]},
        {"POST", "/api/v2/auth/platforms/overwrite", own["accessToken"]},
        {"POST", "/custom-token", own["idToken"]},
        {"POST", "/cloud-auth/sign-in"},
        {"POST", "/cloud-auth/refresh"},
        {"PUT", document, cloud},
        {"PATCH", document, cloud},
        {"POST", "/"},
        {"POST", "/identity/google/token"},
        {"POST", "/identity/apple/token"},
        {"POST", "/apple-auth-redirect"},
        {"PUT", "/control/app-settings"},
    };

    enum Outcome { TooDeep, Refused, AnsweredSoundly };
    const std::string deepText = Json(NestedObjects(1000)).dump();
    const std::pair<std::string, Outcome> bodies[] = {
        {NestedObjects(201), TooDeep},
        {R"({"a":)" + std::string(1000, '[') + std::string(1000, ']') + "}", TooDeep},
        // Past the size of the events' route.
        {NestedObjects(200'000), Refused},
        {R"({"uuid":"x","gameId":7,"platformType":"SIGN_IN_WITH_GOOGLE","accountId":")" + id +
             R"(","newPlatformType":"SIGN_IN_WITH_GOOGLE","platformCredentials":)" + deepText +
             R"(,"newPlatformCredentials":)" + deepText + R"(,"data":)" + deepText + "}",
         AnsweredSoundly},
        {"", AnsweredSoundly},
        {"{", AnsweredSoundly},
        {R"({"a":})", AnsweredSoundly},
        {R"({"a":1}})", AnsweredSoundly},
        {"not json", AnsweredSoundly},
        {"\xff\xfe{}", AnsweredSoundly},
        {"[1,2]", AnsweredSoundly},
        {"null", AnsweredSoundly},
        {R"({"uuid":")" + std::string(4 << 20, 'a') + R"(","platformType":"GUEST","gameId":7})",
         AnsweredSoundly},
        {R"({"uuid":5,"platformType":["GUEST"],"gameId":"7","refreshToken":{},"customToken":1,"AccountId":[],
             "AdditionalClaims":"x","accountId":7,"newPlatformType":{},"data":3,"userId":{},"clientId":null,
             "AppVersions":5})",
         AnsweredSoundly},
        {R"({"AppVersions":{"9.0.0":3}})", AnsweredSoundly},
    };
    int sent = 0;
    for (const JsonRoute& route : routes) {
        for (const auto& [body, outcome] : bodies) {
            SCOPED_TRACE(route.Method + " " + route.Path + " " + body.substr(0, 60));
            const Response answer = Send(server->Url(), route.Method, route.Path, body, route.Bearer);
            ++sent;
            EXPECT_GE(answer.Status, outcome == AnsweredSoundly ? 200 : 400);
            EXPECT_LT(answer.Status, 500);
            if (outcome == TooDeep) {
                EXPECT_EQ(answer.Status, 400);
                EXPECT_THAT(answer.Body, HasSubstr("nested more than 200 deep"));
            }
        }
    }
    RecordProperty("HostileRequests", sent);

    EXPECT_EQ(Call("GET", "/ping").Status, 200);
    EXPECT_EQ(LogIn("phone")["result"]["accountId"], id);
    EXPECT_EQ(versions(), versionsBefore);
    const Json newer = {{"AppVersions", {{"9.0.0", {{"AosServerStatus", "Open"}}}}}};
    EXPECT_EQ(Call("PUT", "/control/app-settings", newer).Status, 200);
    EXPECT_TRUE(versions().contains("9.0.0"));
}

// A document is answered inside one more object, so fields at the deepest nesting a reader takes could be
// written but never read back.
TEST_F(ServicesTest, ADocumentIsWrittenOnlyWhenItsAnswerCanBeRead) {
    const Json own = LogIn("phone")["result"];
    const std::string custom =
        Post("/custom-token", {{"AccountId", own["accountId"]}}, own["idToken"])["customToken"];
    const std::string cloud = Post("/cloud-auth/sign-in", {{"customToken", custom}})["idToken"];
    const std::string document = "/documents?path=user/" + own["accountId"].get<std::string>() + "/save";
    for (const std::string method : {"PUT", "PATCH"}) {
        SCOPED_TRACE(method);
        const Response refused =
            Send(server->Url(), method, document, NestedObjects(Engine::DeepestJsonNesting), cloud);
        EXPECT_EQ(refused.Status, 400);
        const Response kept =
            Send(server->Url(), method, document, NestedObjects(Engine::DeepestJsonNesting - 1), cloud);
        ASSERT_EQ(kept.Status, 200);
        EXPECT_NO_THROW(Engine::ParseJson(kept.Body));
    }
    EXPECT_NO_THROW(Engine::ParseJson(Send(server->Url(), "GET", document, "", cloud).Body));
}

// An edit is read as the game reads the settings, so that one the game could not use never takes the place
// of settings that it can.
TEST_F(ServicesTest, SettingsEditsThatTheGameCannotUseAreRefused) {
    const auto served = [&] {
        const Response answer = Call("POST", "/functions/asia-northeast3/nimbra_app_settings_v2");
        EXPECT_EQ(answer.Status, 200);
        return Json::parse(answer.Body)["result"].get<std::string>();
    };
    const auto edit = [&](const std::string& body) {
        return Send(server->Url(), "PUT", "/control/app-settings", body);
    };
    ASSERT_EQ(edit(R"({"AppVersions":{"9.0.0":{"AosServerStatus":"Open"}}})").Status, 200);
    const std::string inForce = served();

    const std::string own = "\"" + Engine::ProgramVersion() + "\"";
    const std::pair<std::string, const char*> refused[] = {
        {R"({"AppVersions":{)" + own + ":null}}", "has no settings"},
        {R"({"AppVersions":null})", "has no settings"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":5}}})", ".Resources"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":"x"}}}})", ".Resources.Tables"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":{"Size":"big"}}}}})", ".Size"},
        {R"({"AppVersions":{)" + own + R"(:{"AosServerStatus":"Shut"}}})", ".AosServerStatus"},
        {R"({"AppVersions":{"9.0.0":{"IosServerStatus":[1]}}})", ".IosServerStatus"},
        {R"({"AppVersions":{)" + own + R"(:{"MaintenanceNotice":{"StartDate":7}}}})", ".StartDate"},
        {R"({"AppVersions":{"9.0.0":{"IsReview":"maybe"}}})", ".IsReview"},
    };
    for (const auto& [body, named] : refused) {
        SCOPED_TRACE(body);
        const Response answer = edit(body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_THAT(answer.Body, HasSubstr(named));
    }
    EXPECT_EQ(served(), inForce);
    EXPECT_EQ(edit("{}").Status, 200);
}

}  // namespace
}  // namespace Services
