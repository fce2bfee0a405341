#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/program.h"
#include "engine/core/strings.h"
#include "services/backend.h"
#include "services/routes/routes.h"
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

// The soft limit on open files, lowered for one test.
class LoweredOpenFileLimit {
public:
    explicit LoweredOpenFileLimit(rlim_t soft) {
        getrlimit(RLIMIT_NOFILE, &before);
        const rlimit lowered{soft, before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    LoweredOpenFileLimit(const LoweredOpenFileLimit&) = delete;
    LoweredOpenFileLimit& operator=(const LoweredOpenFileLimit&) = delete;
    ~LoweredOpenFileLimit() { setrlimit(RLIMIT_NOFILE, &before); }

private:
    rlimit before{};
};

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

    // The route of the device's guest save, and the cloud token that may use it.
    std::pair<std::string, std::string> DocumentOf(const std::string& device) {
        const Json own = LogIn(device)["result"];
        const std::string custom =
            Post("/custom-token", {{"AccountId", own["accountId"]}}, own["idToken"])["customToken"];
        return std::pair(
            "/documents?path=user/" + own["accountId"].get<std::string>() + "/save",
            Post("/cloud-auth/sign-in", {{"customToken", custom}})["idToken"].get<std::string>());
    }

    // The services started again under a soft limit of 1024 open files, a quarter of which caps them at 256
    // links; false when the hard limit is lower.
    bool RestartWithLinksCapped() {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (limit.rlim_max < 1024) return false;
        server.reset();
        openFiles.emplace(1024);
        server.emplace(storeName);
        return true;
    }

    // A store for each test, so that the tests of one process can run in any order.
    const std::string storeName = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::optional<LoweredOpenFileLimit> openFiles;
    std::optional<LocalServices> server{std::in_place, storeName};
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
    server.emplace(storeName);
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

// The bytes of a new SQLite file that the scripts made.
std::string DatabaseMadeBy(const std::filesystem::path& file, std::initializer_list<const char*> scripts) {
    {
        Engine::Database made(file);
        for (const char* script : scripts) made.ExecuteScript(script);
    }
    std::string bytes = Engine::ReadFile(file);
    std::filesystem::remove(file);
    return bytes;
}

TEST_F(ServicesTest, ADamagedOrEmptiedStoreIsSetAsideAndItsAccountsAreToldSo) {
    std::vector<std::string> warnings;
    const Engine::Subscription listening = Engine::Log::Listen([&](auto, std::string_view text) {
        if (text.find("services' store") != std::string_view::npos) warnings.emplace_back(text);
    });
    const std::filesystem::path store = server->State().DataDirectory / "services.sqlite";
    const std::filesystem::path scratch = server->State().DataDirectory / "scratch.sqlite";
    const std::string damages[] = {
        "",
        "not a database, and long enough to pass for one's header",
        // Tables of another shape, which the store's statements cannot use.
        DatabaseMadeBy(scratch, {"CREATE TABLE accounts (id TEXT PRIMARY KEY)"}),
        DatabaseMadeBy(scratch,
                       {AccountStore::Schema, "CREATE TABLE secrets (name TEXT, value TEXT, kind TEXT)"}),
        DatabaseMadeBy(scratch,
                       {AccountStore::Schema, TokenSigner::Schema,
                        "CREATE TABLE documents (path TEXT PRIMARY KEY, account TEXT, fields TEXT)"}),
    };
    // Each damage is kept under a name of its own.
    const std::string kept[] = {store.string() + ".damaged", store.string() + ".damaged-2",
                                store.string() + ".damaged-3", store.string() + ".damaged-4",
                                store.string() + ".damaged-5"};
    for (std::size_t time = 0; time < std::size(damages); ++time) {
        const std::string& damage = damages[time];
        SCOPED_TRACE("damage: \"" + damage + "\"");
        warnings.clear();
        const Json before = LogIn("phone")["result"];
        server.reset();
        Engine::WriteFileAtomically(store, damage);
        server.emplace(storeName);

        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr(store.string() + " is damaged"));
        EXPECT_THAT(warnings[0], HasSubstr("moved to " + kept[time] + ","));
        for (std::size_t earlier = 0; earlier <= time; ++earlier)
            EXPECT_EQ(Engine::ReadFile(kept[earlier]), damages[earlier]);
        const Response reissue = Call("POST", "/api/v1/auth/reissue",
                                      {{"refreshToken", before["refreshToken"]}}, before["accessToken"]);
        EXPECT_EQ(reissue.Status, 401);
        EXPECT_EQ(Json::parse(reissue.Body)["resultCode"], 100);
        EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], true);
    }
    // A sound store is left as it is.
    server.emplace(storeName);
    EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], false);
    EXPECT_EQ(warnings.size(), 1u);
}

// Run on their own, the services hold no lock of a game's: they close their copied folder themselves.
TEST_F(ServicesTest, AStoreCopiedWithLooseModesIsClosedAndLosesItsDrafts) {
    namespace fs = std::filesystem;
    const fs::path folder = server->State().DataDirectory;
    EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], true);
    server.reset();
    const fs::path draft = folder / ".3d0c5a8e-1f27-4b9a-8c61-2e4f9b7d0a53.draft";
    Engine::WriteFileAtomically(draft, R"({"AppVersions":{}})");
    fs::permissions(folder, fs::perms(0755));
    fs::permissions(folder / "services.sqlite", fs::perms(0644));
    server.emplace(storeName);

    EXPECT_FALSE(fs::exists(draft));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "services.sqlite").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LogIn("phone")["result"]["isNewAccount"], false);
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

TEST_F(ServicesTest, ADocumentPathIsMadeOfPlainNames) {
    const Json own = LogIn("phone")["result"];
    const std::string id = own["accountId"];
    const std::string custom = Post("/custom-token", {{"AccountId", id}}, own["idToken"])["customToken"];
    const std::string cloud = Post("/cloud-auth/sign-in", {{"customToken", custom}})["idToken"];
    const std::string user = "/documents?path=user/" + id;
    for (const std::string& path :
         {user + "/../" + id, user + "/./save", user + "//save", user + "/save/..", user + "/save/."}) {
        SCOPED_TRACE(path);
        for (const char* method : {"PUT", "GET"}) {
            const Response answer = Send(server->Url(), method, path, R"({"a":1})", cloud);
            EXPECT_EQ(answer.Status, 400);
            EXPECT_THAT(answer.Body, HasSubstr("segment"));
        }
    }
    EXPECT_EQ(server->State().Database.QueryFirst("SELECT count(*) FROM documents")->Integer(0), 0);
    EXPECT_EQ(Send(server->Url(), "PUT", user + "/save", R"({"a":1})", cloud).Status, 200);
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

// A document's fields and an event of the list are answered inside one more level, so what is kept at the
// deepest nesting a reader takes could be written but never read back.
TEST_F(ServicesTest, WhatIsKeptIsTakenOnlyWhenItsAnswerCanBeRead) {
    const Json own = LogIn("phone")["result"];
    const std::string custom =
        Post("/custom-token", {{"AccountId", own["accountId"]}}, own["idToken"])["customToken"];
    const std::string cloud = Post("/cloud-auth/sign-in", {{"customToken", custom}})["idToken"];
    const std::string document = "/documents?path=user/" + own["accountId"].get<std::string>() + "/save";
    const auto event = [](int depth) { return Json{{"data", NestedObjects(depth)}}.dump(); };
    const std::tuple<std::string, std::string, std::string, std::string> writes[] = {
        {"PUT", document, NestedObjects(Engine::DeepestJsonNesting),
         NestedObjects(Engine::DeepestJsonNesting - 1)},
        {"PATCH", document, NestedObjects(Engine::DeepestJsonNesting),
         NestedObjects(Engine::DeepestJsonNesting - 1)},
        {"POST", "/", event(Engine::DeepestJsonNesting), event(Engine::DeepestJsonNesting - 1)},
    };
    for (const auto& [method, path, tooDeep, deepest] : writes) {
        SCOPED_TRACE(method + " " + path);
        const Response refused = Send(server->Url(), method, path, tooDeep, cloud);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_THAT(refused.Body, HasSubstr("nested more than 199 deep"));
        const Response kept = Send(server->Url(), method, path, deepest, cloud);
        ASSERT_EQ(kept.Status, 200);
        // The events' route answers with no body; the list is read below.
        if (!kept.Body.empty()) EXPECT_NO_THROW(Engine::ParseJson(kept.Body));
    }
    EXPECT_NO_THROW(Engine::ParseJson(Send(server->Url(), "GET", document, "", cloud).Body));
    const Response events = Send(server->Url(), "GET", "/events");
    EXPECT_NO_THROW(Engine::ParseJson(events.Body));
    EXPECT_THAT(events.Body, HasSubstr(NestedObjects(Engine::DeepestJsonNesting - 1).substr(0, 50)));
}

// One account's wide body once held every other account's saves for as long as it took to read.
TEST_F(ServicesTest, AWideBodyOfOneAccountHoldsUpNoOtherAccount) {
    const auto [wideDocument, wideToken] = DocumentOf("wide");
    const auto [smallDocument, smallToken] = DocumentOf("small");
    std::string wide = "{";
    for (int key = 0; key < 300'000; ++key) wide += fmt::format(R"("k{}":{},)", key, key);
    wide.back() = '}';

    auto wideWrite = std::async(std::launch::async, [&, url = server->Url()] {
        return Send(url, "PUT", wideDocument, wide, wideToken, std::chrono::seconds(120)).Status;
    });
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Send(server->Url(), "PUT", smallDocument, R"({"a":1})", smallToken).Status, 200);
    EXPECT_EQ(wideWrite.wait_for(0s), std::future_status::timeout);
    EXPECT_EQ(wideWrite.get(), 200);
}

// Another process, as any user of the machine may start, that runs `work` with the end of a pipe to report
// numbers on, and the end of one that closes when this object goes, and then ends. `work` allocates nothing,
// since this process has threads.
class OtherProcess {
public:
    using Work = std::function<void(int report, int hold)>;

    explicit OtherProcess(const Work& work) {
        int reports[2], hold[2];
        if (pipe(reports) != 0 || pipe(hold) != 0) return;
        child = fork();
        if (child == 0) {
            close(reports[0]);
            close(hold[1]);
            Engine::RaiseOpenFileLimit();
            work(reports[1], hold[0]);
            _exit(0);
        }
        close(reports[1]);
        close(hold[0]);
        holding = hold[1];
        reading = reports[0];
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    ~OtherProcess() {
        close(holding);
        close(reading);
        if (child > 0) waitpid(child, nullptr, 0);
    }

    // The next number reported within `patience`, or nothing.
    std::optional<int> Report(std::chrono::milliseconds patience = 60s) const {
        pollfd report{reading, POLLIN, 0};
        int number = 0;
        if (poll(&report, 1, static_cast<int>(patience.count())) <= 0 ||
            ::read(reading, &number, sizeof number) != sizeof number)
            return std::nullopt;
        return number;
    }

    static void Tell(int report, int number) {
        [[maybe_unused]] const auto written = write(report, &number, sizeof number);
    }

private:
    pid_t child = -1;
    int holding = -1;
    int reading = -1;
};

// Links that another process opens to a port, and holds without a word for as long as this object lives.
class IdleLinks {
public:
    IdleLinks(int port, int count)
        : other([port, count](int report, int hold) {
              const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
              int opened = 0;
              for (int i = 0; i < count; ++i) {
                  const int link = socket(AF_INET, SOCK_STREAM, 0);
                  opened += connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
              }
              OtherProcess::Tell(report, opened);
              char end = 0;
              [[maybe_unused]] const auto read = ::read(hold, &end, 1);
          }) {
        Opened = other.Report().value_or(0);
    }

    int Opened = 0;

private:
    OtherProcess other;
};

// At a desktop's usual soft limit of 1024 open files, about as many idle links once took every descriptor:
// the services answered no one, and the game in the same process could not open its files.
TEST_F(ServicesTest, IdleLinksLeaveRoomForAnswersAndForTheGamesFiles) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max <= 1100) GTEST_SKIP() << "The hard limit on open files is " << limit.rlim_max;
    server.reset();
    const LoweredOpenFileLimit lowered(1024);
    server.emplace(storeName);
    const IdleLinks idle(server->Port(), 1100);
    ASSERT_EQ(idle.Opened, 1100);

    EXPECT_EQ(Send(server->Url(), "GET", "/ping", {}, {}, 3s).Status, 200);
    const std::filesystem::path table = Engine::ShareDirectory() / "tables/Common.csv";
    std::vector<std::ifstream> files(300);
    for (std::ifstream& file : files) file.open(table);
    EXPECT_TRUE(std::ranges::all_of(files, [](const std::ifstream& file) { return file.is_open(); }));
    EXPECT_THAT(Engine::ReadFile(table), HasSubstr("Id"));
}

// A link that does not send a whole request in a few seconds is dropped, rather than held for the socket's
// time-out: a silent one, one that stops inside its headers, and a PUT with neither a body nor a length,
// which is not acted on either.
TEST_F(ServicesTest, ALinkWithoutAWholeRequestIsDropped) {
    const std::string starts[] = {
        "",
        "GET /ping HTTP/1.1\r\nHost: 127",
        "PUT /control/clock?offset=86400 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
    };
    std::vector<int> links;
    for (const std::string& start : starts) {
        const int link = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server->Port()), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(link, start.data(), start.size(), 0), static_cast<ssize_t>(start.size()));
        // Half the socket's time-out.
        const timeval patience{15, 0};
        setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        links.push_back(link);
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(starts[i]);
        char answer[256];
        EXPECT_GE(recv(links[i], answer, sizeof answer, 0), 0) << "still open";
        close(links[i]);
    }
    EXPECT_NEAR(server->State().Clock.UnixMilliseconds() / 1000, std::time(nullptr), 30);
}

// Links that another process opens to a port, each sending one of `requests` in turn and then reading 16 KB
// of the answer every five seconds, for as long as this object lives or until the services drop it.
class SlowReaders {
public:
    SlowReaders(int port, const std::vector<std::string>& requests, int count)
        : links(Room(count)), other([this, port, &requests, count](int report, int hold) {
              Read(port, requests, count, report, hold);
          }) {
        Sent = other.Report().value_or(0);
    }

    int Sent = 0;

    // How many links the services have closed, once all of them have or `patience` is over.
    int Closed(std::chrono::seconds patience) const {
        const auto end = std::chrono::steady_clock::now() + patience;
        int closed = 0;
        for (auto now = std::chrono::steady_clock::now(); closed < Sent && now < end;
             now = std::chrono::steady_clock::now()) {
            const auto report =
                other.Report(std::chrono::duration_cast<std::chrono::milliseconds>(end - now));
            if (!report) break;
            closed = *report;
        }
        return closed;
    }

private:
    // In the child: reports the links that sent their request, then after each round of reading the links
    // that the services have closed.
    void Read(int port, const std::vector<std::string>& requests, int count, int report, int hold) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        for (int i = 0; i < count; ++i) {
            const std::string& request = requests[i % requests.size()];
            const int link = socket(AF_INET, SOCK_STREAM, 0);
            if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                send(link, request.data(), request.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(request.size()))
                links.push_back(link);
        }
        const int sent = static_cast<int>(links.size());
        int closed = 0;
        OtherProcess::Tell(report, sent);
        pollfd told{hold, POLLIN, 0};
        while (closed < sent && poll(&told, 1, 5000) == 0) {
            for (int& link : links) {
                if (link < 0) continue;
                [[maybe_unused]] const ssize_t read = recv(link, taken.data(), taken.size(), MSG_DONTWAIT);
                // Hung up or reset, however much of the answer is left to read.
                pollfd watched{link, POLLRDHUP, 0};
                if (poll(&watched, 1, 0) != 0) {
                    close(link);
                    link = -1;
                    ++closed;
                }
            }
            OtherProcess::Tell(report, closed);
        }
    }

    static std::vector<int> Room(int count) {
        std::vector<int> room;
        room.reserve(count);
        return room;
    }

    // Made before the child starts, which allocates nothing.
    std::vector<int> links;
    std::vector<char> taken = std::vector<char>(16 << 10);
    OtherProcess other;
};

std::size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) << 10;
    }
    return 0;
}

// The highest resident size of this process, sampled while the object lives.
class PeakResidentBytes {
public:
    std::size_t Peak() const { return peak; }

private:
    std::atomic<std::size_t> peak = ResidentBytes();
    std::jthread sampler{[this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            peak = std::max<std::size_t>(peak, ResidentBytes());
            std::this_thread::sleep_for(20ms);
        }
    }};
};

// Fields of some 4.5 MB, which the services answer as they were written.
std::string LargeFields() {
    std::string large = "{";
    for (int key = 0; large.size() < (9 << 19); ++key) large += fmt::format(R"("k{}":"{:>100}",)", key, key);
    large.back() = '}';
    return large;
}

std::string RequestToRead(const std::string& document, const std::string& token) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n\r\n", document,
                       token);
}

// A ping once a second, each answered within three.
void ExpectQuickPings(const std::string& url, int count) {
    for (int ping = 0; ping < count; ++ping) {
        std::this_thread::sleep_for(1s);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(Send(url, "GET", "/ping", {}, {}, 3s).Status, 200) << "ping " << ping;
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s) << "ping " << ping;
    }
}

// How much the services grow while 300 slow readers send `requests` and are dropped, six pings meanwhile.
std::size_t GrowthWhileReadSlowly(const LocalServices& server, const std::vector<std::string>& requests) {
    const std::size_t before = ResidentBytes();
    const PeakResidentBytes resident;
    SlowReaders readers(server.Port(), requests, 300);
    EXPECT_EQ(readers.Sent, 300);
    ExpectQuickPings(server.Url(), 6);
    EXPECT_EQ(readers.Closed(30s), 300);
    const std::size_t growth = resident.Peak() - before;
    testing::Test::RecordProperty("GrowthMiB", std::to_string(growth >> 20));
    return growth;
}

// 300 readers that took a large document 16 KB at a time once held every link for as long as that took, and
// each held its own copy of the answer: a ping waited most of a minute, and the services grew by gigabytes.
TEST_F(ServicesTest, SlowReadersOfALargeAnswerAreDroppedAndStallNoOne) {
    if (!RestartWithLinksCapped()) GTEST_SKIP() << "The hard limit on open files is below 1024";
    const auto [document, token] = DocumentOf("phone");
    const std::string large = LargeFields();
    ASSERT_EQ(Send(server->Url(), "PUT", document, large, token).Status, 200);

    EXPECT_LT(GrowthWhileReadSlowly(*server, {RequestToRead(document, token)}), std::size_t{300} << 20);
    const Response whole = Send(server->Url(), "GET", document, {}, token);
    EXPECT_EQ(whole.Status, 200);
    EXPECT_EQ(Engine::ParseJson(whole.Body)["fields"].dump(), large);
}

// Readers of many large documents once made each their answer, about twice the document, before the bound
// on answers in flight could refuse it: readers of sixty grew the services by more than a gigabyte.
TEST_F(ServicesTest, SlowReadersOfManyLargeDocumentsStayWithinTheBoundOfAnswers) {
    if (!RestartWithLinksCapped()) GTEST_SKIP() << "The hard limit on open files is below 1024";
    const auto [document, token] = DocumentOf("phone");
    // Stored as a write of them would store them, without the time it takes to read them in sixty times.
    const std::string stored = document.substr(document.find('=') + 1);
    const std::string large = LargeFields();
    std::vector<std::string> requests;
    for (int save = 0; save < 60; ++save) {
        server->State().Database.Execute(
            "INSERT INTO documents VALUES (?, ?, 1, ?)",
            {stored + std::to_string(save), Engine::Split(stored, '/')[1], large});
        requests.push_back(RequestToRead(document + std::to_string(save), token));
    }

    EXPECT_LT(GrowthWhileReadSlowly(*server, requests), std::size_t{400} << 20);
}

// What the services send on a link until they close it.
std::string AnswerOn(int link) {
    const timeval patience{15, 0};
    setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    char part[4096];
    for (ssize_t read = 0; (read = recv(link, part, sizeof part, 0)) > 0;) answer.append(part, read);
    return answer;
}

// 300 links, each of which has sent `request`. A link with a small `receiveBuffer` takes no more than that of
// its answer until it is read.
std::vector<int> LinksAsking(int port, const std::string& request, int receiveBuffer = 0) {
    std::vector<int> links;
    for (int i = 0; i < 300; ++i) {
        const int link = socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) setsockopt(link, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(send(link, request.data(), request.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(request.size()));
        links.push_back(link);
    }
    return links;
}

// 300 reads that waited for a change to a document once held every link until their waits ended: a ping
// waited some four seconds. Those beyond the cap now end their waits early, and are answered as at the end.
TEST_F(ServicesTest, ReadsThatWaitForAChangeMakeRoomForOthers) {
    if (!RestartWithLinksCapped()) GTEST_SKIP() << "The hard limit on open files is below 1024";
    const auto [document, token] = DocumentOf("phone");
    const Response written = Send(server->Url(), "PUT", document, R"({"a":1})", token);
    ASSERT_EQ(written.Status, 200);
    const std::int64_t revision = Engine::ParseJson(written.Body)["revision"];
    const std::vector<int> links =
        LinksAsking(server->Port(), RequestToRead(fmt::format("{}&after={}", document, revision), token));

    ExpectQuickPings(server->Url(), 3);
    // Before any wait's end.
    const auto answered = std::ranges::count_if(links, [](int link) {
        pollfd watched{link, POLLRDHUP, 0};
        return poll(&watched, 1, 0) > 0;
    });
    EXPECT_GE(answered, 300 - 256);
    for (const int link : links) {
        const std::string answer = AnswerOn(link);
        close(link);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
        const std::size_t headersEnd = answer.find("\r\n\r\n");
        if (headersEnd == std::string::npos) continue;
        const Json body = Engine::ParseJson(answer.substr(headersEnd + 4));
        EXPECT_EQ(body["revision"], revision);
        EXPECT_EQ(body["fields"], Json({{"a", 1}}));
    }
}

// Reads that waited for a change and then left unread an answer larger than their buffers took held their
// links: at the cap their waits ended one at a time, and each link was dropped only once its answer was due.
// A ping waited five to ten seconds. Of a large document, the few answers that fit in the bound of answers in
// flight held up the ending of the other waits for as long as those answers were due.
TEST_F(ServicesTest, ReadsThatWaitForAChangeAndLeaveTheirAnswersUnreadMakeRoomForOthers) {
    if (!RestartWithLinksCapped()) GTEST_SKIP() << "The hard limit on open files is below 1024";
    const auto [document, token] = DocumentOf("phone");
    for (const std::string& fields : {fmt::format(R"({{"a":"{:8000}"}})", ""), LargeFields()}) {
        SCOPED_TRACE(fields.size());
        const Response written = Send(server->Url(), "PUT", document, fields, token);
        ASSERT_EQ(written.Status, 200);
        const std::int64_t revision = Engine::ParseJson(written.Body)["revision"];
        const std::vector<int> links = LinksAsking(
            server->Port(), RequestToRead(fmt::format("{}&after={}", document, revision), token), 1024);
        ExpectQuickPings(server->Url(), 3);
        for (const int link : links) close(link);
    }
}

// Reads waiting for a change to a large document that hung up each made an answer that no one would read,
// once the one before had gone, one after another under the document's lock: 250 of them took the services
// past a gigabyte, which stayed taken, and a reader that was still there waited its turn behind them.
TEST_F(ServicesTest, NoLargeAnswerIsMadeForReadersThatHungUp) {
    const auto [document, token] = DocumentOf("phone");
    const Response written = Send(server->Url(), "PUT", document, LargeFields(), token);
    ASSERT_EQ(written.Status, 200);
    const std::int64_t revision = Engine::ParseJson(written.Body)["revision"];
    const std::vector<int> links =
        LinksAsking(server->Port(), RequestToRead(fmt::format("{}&after={}", document, revision), token));
    // Every wait has begun, and none has ended.
    std::this_thread::sleep_for(1s);
    const std::size_t before = ResidentBytes();
    const PeakResidentBytes resident;
    for (const int link : links) close(link);
    std::this_thread::sleep_for(1s);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(Send(server->Url(), "GET", document, {}, token, 3s).Status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s);
    const std::size_t growth = resident.Peak() - before;
    testing::Test::RecordProperty("GrowthMiB", std::to_string(growth >> 20));
    EXPECT_LT(growth, std::size_t{200} << 20);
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
        // The reader takes these, and the game then fails far from the cause.
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":{"Hash":5}}}}})",
         ".Tables.Hash: expected a text"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":{"Hash":"!!!"}}}}})",
         ".Tables.Hash: expected a SHA-256"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":{"Size":-5}}}}})",
         ".Tables.Size: expected a whole number of 0 or more, found -5"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":{"Version":"7"}}}}})",
         ".Tables.Version: expected a whole number"},
        {R"({"AppVersions":{"9.0.0":{"IsReview":"true"}}})", ".IsReview"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"../../../../elsewhere/x":{"Version":2}}}}})",
         ".Resources.../../../../elsewhere/x: expected a plain file name"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"..":{"Version":2}}}}})",
         "expected a plain file name"},
        {R"({"AppVersions":{"9.0.0":{"MaintenanceNotice":{"Messages":{"en":1}}}}})",
         ".Messages.en: expected a text"},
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

// The same settings written into the file by hand are never served: the answer names the file and the place
// in it, so that a game that reaches these services from another process can tell its player which file to
// mend.
TEST_F(ServicesTest, AHandEditedSettingsFileThatTheGameCannotUseIsNamedInTheAnswer) {
    const std::filesystem::path file =
        std::filesystem::path(std::getenv("XDG_DATA_HOME")) / storeName / "app-settings.json";
    const std::string own = "\"" + Engine::ProgramVersion() + "\"";
    const std::pair<std::string, const char*> damaged[] = {
        {"[1]", "not an object"},
        {R"({"AppVersions":5})", "$.AppVersions"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"Tables":{"Hash":5}}}}})", ".Tables.Hash"},
        {R"({"AppVersions":{)" + own + R"(:{"Resources":{"../../../../elsewhere/x":{"Version":2}}}}})",
         "expected a plain file name"},
    };
    for (const auto& [text, named] : damaged) {
        SCOPED_TRACE(text);
        Engine::WriteFileAtomically(file, text);
        const Response answer = Call("POST", "/functions/asia-northeast3/nimbra_app_settings_v2");
        EXPECT_EQ(answer.Status, 500);
        const Json error = Engine::ParseJson(answer.Body)["error"];
        EXPECT_EQ(error["file"], file.string());
        EXPECT_THAT(error["message"].get<std::string>(), HasSubstr(named));
    }
    std::filesystem::remove(file);
    EXPECT_EQ(Call("POST", "/functions/asia-northeast3/nimbra_app_settings_v2").Status, 200);
}

}  // namespace
}  // namespace Services
