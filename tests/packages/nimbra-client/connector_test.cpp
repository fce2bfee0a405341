/*
 * Drives the realtime connection through login, requests, pings, release, loss, return and
 * closing, against a peer process that the test steers. Most messages are simply echoed, but some
 * texts, such as "drop" or "freeze", are orders that make the peer misbehave. Tests change the
 * option before Login and then compare three views: the answer's error code, the callbacks
 * collected in calls, and the peer's journal. TakeCalls empties the collected calls, so each check
 * covers what happened since the last one.
 */
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/host/data_folder.h"
#include "tests/packages/nimbra-client/realtime_test.h"

namespace Nimbra::V2::Client {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using ConnectorTest = RealtimeTest;

TEST_F(ConnectorTest, AnswersKeepTheirOrderAndNotificationsPassBy) {
    EXPECT_EQ(Hello("too early").errorCode, Code::NotConnected);
    ASSERT_EQ(Login(), Code::Success);
    std::vector<Task<HelloRes>> answers;
    // All 500 requests are sent before the first answer is awaited. Number 7 makes the peer send a
    // notification among the answers, which must reach onNotify without shifting the later ones.
    for (int i = 0; i < 500; ++i) answers.push_back(Ask(i == 7 ? "notify news" : ToText(i)));
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(Await(std::move(answers[i])).message, i == 7 ? "notify news" : ToText(i));
    EXPECT_THAT(TakeCalls(1), ElementsAre("\"news\""));
    // The host in the option ends in "/dropped/path", yet the peer sees its own fixed path: what
    // follows the port is replaced.
    EXPECT_EQ(Journal()["paths"], Json::array({"/websocket/connect"}));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ConnectorTest, CompressesFromTheThresholdInUtf16Units) {
    ASSERT_EQ(Login(), Code::Success);
    Hello("");
    // The frame of an empty message shows how many units the envelope itself takes, so the lengths
    // below are exact whatever it contains.
    const int envelope = Journal()["frames"][0][0];
    std::string huge;
    for (int i = 0; i < 30000; ++i) huge += ToText(i);
    // The two leading characters take 1 + 2 = 3 UTF-16 units, and the padding brings the frame to
    // 399. In UTF-8 they take 7 bytes, so a count of bytes would give 403 and compress a frame
    // that must stay text. One more "x" makes 400, the first compressed length.
    const std::string justBelow = "한😀" + std::string(399 - envelope - 3, 'x');
    for (const std::string& message : {justBelow, justBelow + "x", huge})
        EXPECT_EQ(Hello(message).message, message);
    const Json frames = Journal()["frames"];
    // Frames 0 and 1 are the empty message and the first journal request, so the two edge cases
    // are 2 and 3.
    EXPECT_EQ(frames[2], Json::array({399, "str"}));
    EXPECT_EQ(frames[3], Json::array({400, "bytes"}));
}

TEST_F(ConnectorTest, PongsKeepTheLinkAndSilenceRenewsIt) {
    ASSERT_EQ(Login(), Code::Success);
    RunSeconds(6.5);
    // That is about one ping a second. The range allows for the jitter of real time.
    EXPECT_THAT(Journal()["pings"].get<int>(), testing::AnyOf(5, 6, 7));
    {
        const Subscription outer = accounts->OptionalSetting()->DisablePingPongScope();
        // The scopes nest: ending this inner one must not switch the pings back on while outer
        // lives. So the frozen peer costs a request its answer, but not the link. When the block
        // ends, the silence is noticed and the link is renewed.
        accounts->OptionalSetting()->DisablePingPongScope().Reset();
        EXPECT_EQ(Hello("freeze").errorCode, Code::ResponseTimeout);
        RunSeconds(1);
        EXPECT_THAT(calls, ElementsAre());
    }
    EXPECT_THAT(TakeCalls(2), ElementsAre("NoPingPong, returning", "Success"));
    EXPECT_EQ(Hello("back").message, "back");
}

TEST_F(ConnectorTest, TheLateAnswerOfATimedOutRequestReachesNobodyElse) {
    ASSERT_EQ(Login(), Code::Success);
    // The answer comes after 3.6 seconds, when its request has already given up. It must be
    // discarded and not be handed to "next".
    EXPECT_EQ(Hello("slow 3.6").errorCode, Code::ResponseTimeout);
    EXPECT_EQ(Hello("next").message, "next");
}

TEST_F(ConnectorTest, ReleasesAnIdleLinkAndWakesItForARequest) {
    option.releaseConnection.timeoutSec = 5;
    ASSERT_EQ(Login(), Code::Success);
    EXPECT_THAT(TakeCalls(1), ElementsAre("ConnectionReleased, returning"));
    RunSeconds(1.5);
    EXPECT_FALSE(IsConnected());
    // A request on a released link waits for the link to come back, whereas one after a close is
    // refused with NotConnected.
    EXPECT_EQ(Hello("awake").message, "awake");
    EXPECT_THAT(TakeCalls(1), ElementsAre("Success"));
    EXPECT_EQ(Journal()["closes"], Json::array({1000}));

    // A close while released leaves nothing behind for the next connection.
    TakeCalls(1);
    // The link has just been released a second time, so this close finds no open connection. The
    // next login must still recover from a drop in the usual way.
    Await(accounts->CloseAsync());
    EXPECT_EQ(Hello("closed").errorCode, Code::NotConnected);
    ASSERT_EQ(Login(), Code::Success);
    Hello("drop");
    EXPECT_THAT(TakeCalls(2), ElementsAre("NetworkError, returning", "Success"));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ConnectorTest, AReleaseThatThePeerIgnoresEndsAndShiftsNoAnswers) {
    option.releaseConnection.timeoutSec = 5;
    ASSERT_EQ(Login(), Code::Success);
    // Without pings the frozen peer is not taken for a lost link, so the idle release comes first.
    // The peer does not respond to that either, and the client must end the old link by itself.
    const Subscription patient = accounts->OptionalSetting()->DisablePingPongScope();
    Hello("freeze");
    EXPECT_THAT(TakeCalls(1), ElementsAre("ConnectionReleased, returning"));
    RunSeconds(3);
    EXPECT_EQ(Hello("mine").message, "mine");
}

TEST_F(ConnectorTest, AReleaseWithoutRetriesClosesForGood) {
    // With no retries a released link is not woken again: the callback says "for good" and later
    // requests are refused.
    option.releaseConnection = {.retryCount = 0, .timeoutSec = 5};
    ASSERT_EQ(Login(), Code::Success);
    EXPECT_THAT(TakeCalls(1), ElementsAre("ConnectionReleased, for good"));
    RunSeconds(1);
    EXPECT_EQ(Hello("gone").errorCode, Code::NotConnected);
}

TEST_F(ConnectorTest, RegainsADroppedLinkWithAReissuedToken) {
    // Tokens are reissued only in their last five minutes.
    services.SetClockOffset(std::chrono::minutes(-57));
    ASSERT_EQ(Login(), Code::Success);
    services.SetClockOffset({});
    EXPECT_EQ(Hello("drop refuse").errorCode, Code::RequestFailedByNetworkIssue);
    EXPECT_THAT(TakeCalls(2), ElementsAre("NetworkError, returning", "Success"));
    const Json logins = Journal()["logins"];
    // The first login is followed by two attempts to return: one repeats the first login exactly,
    // and the other, after the refusal, carries new credentials.
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[1], logins[0]);
    EXPECT_NE(logins[2]["context"]["credentials"], logins[0]["context"]["credentials"]);
    EXPECT_THAT(log.Text(), Not(HasSubstr(logins[2]["context"]["credentials"].get<std::string>())));
}

TEST_F(ConnectorTest, ClosesWhenTheLinkCannotBeRegained) {
    // An order lists what the peer does in turn, at the drop and at later attempts. With a count
    // of 0 the loss is final at once, while -1 also says "for good" but still reports a failed
    // attempt. DuplicateLogin ends the link even though a retry is allowed.
    const struct {
        int RetryCount;
        const char* Order;
        std::vector<std::string> Calls;
    } cases[] = {
        {1, "drop ignore garble", {"NetworkError, returning", "FailedConnect"}},
        {0, "drop", {"NetworkError, for good"}},
        {-1, "drop kick", {"NetworkError, for good", "FailedConnect"}},
        {1, "close DuplicateLogin", {"DuplicateLogin, for good"}},
    };
    for (const auto& [retryCount, order, expected] : cases) {
        SCOPED_TRACE(order);
        option.connect.retryCount = retryCount;
        ASSERT_EQ(Login(), Code::Success);
        Hello(order);
        EXPECT_EQ(TakeCalls(expected.size()), expected);
        EXPECT_EQ(Hello("after").errorCode, Code::NotConnected);
    }
}

TEST_F(ConnectorTest, GarbageHangsNothing) {
    ASSERT_EQ(Login(), Code::Success);
    // Every order here costs the link, which then returns. A close with an unknown reason or with
    // none counts as a network error, unlike the named DuplicateLogin.
    for (const char* order : {"garbage text", "garbage short", "garbage bytes", "garbage json",
                              "broken-frame", "close Because", "close"}) {
        SCOPED_TRACE(order);
        EXPECT_EQ(Hello(order).errorCode, Code::RequestFailedByNetworkIssue);
        EXPECT_THAT(TakeCalls(2), ElementsAre("NetworkError, returning", "Success"));
    }
    EXPECT_EQ(Hello("surplus").message, "surplus");
    RunSeconds(1);
    EXPECT_EQ(Hello("still here").message, "still here");
}

TEST_F(ConnectorTest, CallbacksMayBeAbsentOrThrow) {
    option.callback = {};
    // The co_return makes the lambda a coroutine, so the exception arises in its task and not at
    // the call. The return of the link must go on regardless.
    option.callback.onDisconnect = [](auto, bool) -> Task<> { co_return throw Exception("in the game"); };
    ASSERT_EQ(Login(), Code::Success);
    Hello("notify nobody");
    Hello("close ServerRevisionChanged");
    // With the callbacks replaced nothing is recorded in calls, so the test asks again until the
    // link is back.
    EXPECT_TRUE(RunUntil([&] { return Hello("back").message == "back"; }));
    EXPECT_THAT(log.Errors(), HasSubstr("onDisconnect failed!"));
}

TEST_F(ConnectorTest, ClosingIsHarmlessAtAnyTime) {
    Await(accounts->CloseAsync());
    ASSERT_EQ(Login(), Code::Success);
    Task<HelloRes> unanswered = Ask("freeze");
    RunFrames(3);
    // Two closes overlap while a request is unanswered. Both must finish quickly, the request must
    // end with OperationAborted, and a close by the user's own wish calls no callback.
    Task<> first = accounts->CloseAsync();
    Await(accounts->CloseAsync(), 0.5);
    Await(std::move(first), 0.5);
    EXPECT_EQ(Await(std::move(unanswered)).errorCode, Code::OperationAborted);
    EXPECT_THAT(calls, ElementsAre());

    ASSERT_EQ(Login(), Code::Success);
    Hello("drop ignore");
    RunSeconds(0.5);
    // This close comes in the middle of an attempt to return. The attempt must end without an
    // onReconnect afterwards.
    Await(accounts->CloseAsync(), 0.5);
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("NetworkError, returning"));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ConnectorTest, RefusesTimeOutsThatAreTooShort) {
    // Other tests log in with 3 and 5 seconds, so 2 and 4 lie just below what is accepted. A
    // negative release time is refused as well.
    for (const auto& [connect, release] : {std::pair(2, 0), {3, 4}, {3, -1}}) {
        option.connect.timeoutSec = connect;
        option.releaseConnection.timeoutSec = release;
        EXPECT_THROW(Login(), ArgumentException);
    }
}

TEST_F(ConnectorTest, SpeaksTlsOnlyToATrustedPeerOfThatName) {
    const std::string certificate = DataFolder::Path() / "peer.pem";
    ASSERT_EQ(std::system(Format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=peer -addext "
                                 "subjectAltName=IP:127.0.0.1 -keyout {0} -out {0} 2>/dev/null",
                                 certificate)
                              .c_str()),
              0);
    StartPeer(certificate);
    EXPECT_EQ(Login(), Code::FailedConnect);
    EXPECT_THAT(log.Errors(), HasSubstr("WebSocket connect failed. certificate verify failed"));

    // OpenSSL takes its trusted certificates from this variable, so the login that failed above
    // now succeeds with the same peer.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    ASSERT_EQ(Login(), Code::Success);
    EXPECT_EQ(Hello("secret").message, "secret");
    Await(accounts->CloseAsync());
    option.host.replace(option.host.find("127.0.0.1"), 9, "localhost");
    EXPECT_EQ(Login(), Code::FailedConnect);
}

}  // namespace
}  // namespace Nimbra::V2::Client
