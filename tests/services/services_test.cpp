#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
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
              const Json& body = nullptr, const std::string& bearer = {},
              std::chrono::milliseconds patience = 30s) {
    httplib::Client client(url);
    client.set_read_timeout(patience);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body.is_null() ? "" : body.dump();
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
        return Send(server->Url(), method, path, body, bearer);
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
    EXPECT_EQ(ToIso8601(1'704'067'200'025), "2024-01-01T00:00:00.025Z");

    const std::vector<unsigned char> reply = AskNtp(server->Port());
    ASSERT_EQ(reply.size(), 48u);
    const std::uint32_t seconds = reply[40] << 24 | reply[41] << 16 | reply[42] << 8 | reply[43];
    EXPECT_NEAR(seconds, static_cast<std::uint32_t>(before / 1000 + 2'208'988'800), 30);
    server->SetCondition("ntp", Condition::Nonsense);
    EXPECT_LT(AskNtp(server->Port()).size(), 48u);
}

TEST_F(ServicesTest, OneServiceBreaksAndComesBack) {
    const std::pair<std::string, int> cases[] = {
        {"down", 0}, {"silent", 0}, {"failing", 503}, {"nonsense", 200}, {"up", 200}};
    for (const auto& [condition, status] : cases) {
        SCOPED_TRACE(condition);
        ASSERT_EQ(Call("PUT", "/control/condition?service=time&is=" + condition).Status, 200);
        const Response answer = Send(server->Url(), "GET", "/korvin-servertime", nullptr, {},
                                     condition == "silent" ? 100ms : 30s);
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

}  // namespace
}  // namespace Services
