/*
 * Sends real requests over the loopback interface to servers run by the test process, and checks
 * what comes back as a WebResponse and what is thrown instead. Await drives a request's task to
 * its end; failing to reach a server is reported as status 0 with an error text, while a malformed
 * header or a cancellation is an exception. Reachability is a switch for the whole process, which
 * several tests flip to cut off requests under way. The last part inspects the process's open
 * descriptors, and starts a script in place of the browser's opener to see which of them it is
 * handed.
 */
#include "engine/net/web_request.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/host/data_folder.h"
#include "engine/host/desktop.h"
#include "engine/net/reachability.h"
#include "tests/support/echo/echo_server.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/services/local_services.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using Testing::Await;
using testing::Pair;

class WebRequests : public Testing::EngineTest {
protected:
    // Made anew for each test, so the list of requests starts out empty.
    Testing::EchoServer server;
};

TEST_F(WebRequests, CarryAnyBytesAndEmptyHeadersAndReportProgress) {
    // The s suffix keeps the zero byte, at which a plain literal would end. With the 200,000 bytes
    // after it, which are not valid UTF-8, the body is too large to arrive in one small read.
    const Bytes body = "a\0b"s + Bytes(200'000, '\xFF');
    std::int64_t received = 0;
    const WebResponse response = Await(SendWebRequest({.Method = "PUT",
                                                       .Url = server.Url() + "/file",
                                                       .Headers = {{"Empty", ""}},
                                                       .Body = body,
                                                       .OnProgress = [&](auto bytes) { received = bytes; }}));
    EXPECT_TRUE(response.Body == body);
    // Each report overwrites the one before, so the last must be the running total and not the
    // size of the last piece.
    EXPECT_EQ(received, std::ssize(body));
    EXPECT_EQ(server.Requests().at(0).Method, "PUT");
    EXPECT_THAT(server.Requests().at(0).Headers, testing::Contains(Pair("Empty", "")));
}

TEST_F(WebRequests, AnErrorStatusKeepsItsBodyAndHeaders) {
    // An answer from the server, even an error, is a response and not an exception.
    for (const int status : {404, 503}) {
        server.AnswerWith(status, "reason");
        const WebResponse response = Await(SendWebRequest({.Url = server.Url()}));
        EXPECT_EQ(response.Status, status);
        EXPECT_EQ(response.Body, "reason");
        EXPECT_THAT(response.Headers, testing::Contains(Pair("Served-By", "echo")));
    }
}

TEST_F(WebRequests, AHeaderCannotSmuggleAnother) {
    // Line breaks and a zero byte in a value, a line break in a name and a colon in a name:
    // written out as they are, these would end the header early or turn it into another.
    const TextPairs hostile = {
        {"A", "1\r\nB: 2"}, {"A", "1\nB: 2"}, {"A", "1\0"s}, {"A\rB", "1"}, {"A: 1", ""}};
    for (const auto& header : hostile)
        EXPECT_THROW(Await(SendWebRequest({.Url = server.Url(), .Headers = {header}})), ArgumentException);
    // The refusal must come before anything is sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequests, WithoutAnAnswerTheStatusIsZero) {
    // The server is a temporary that is gone at the end of this statement, which leaves a port
    // where nobody listens.
    const std::string closedPort = Testing::EchoServer().Url();
    for (const std::string& url : {closedPort, "file:///etc/hostname"s, ""s}) {
        const WebResponse response = Await(SendWebRequest({.Url = url}));
        EXPECT_EQ(response.Status, 0) << url;
        EXPECT_EQ(response.Body, "") << url;
        EXPECT_NE(response.Error, "") << url;
    }
    // The server is running this time, so the zero can only come from the network being declared
    // away, and the server must not hear of the request.
    Reachability::SetReachable(false);
    EXPECT_EQ(Await(SendWebRequest({.Url = server.Url()})).Status, 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequests, OneMadeJustAsTheNetworkReturnsIsNotLeftHanging) {
    using Clock = std::chrono::steady_clock;
    // Nobody listens at the URL, so an exchange that goes on fails quickly. The stall limit turns
    // one left hanging into a TimedOut response after 5 seconds, which the loop can detect.
    const WebRequest request{.Url = Testing::EchoServer().Url(), .Limits = {.StallSeconds = 5}};
    // Delays of 0 to 499 microseconds move the return of the network across the steps that the
    // socket thread takes in between.
    for (int microseconds = 0; microseconds < 500; ++microseconds) {
        Reachability::SetReachable(false);
        Task<WebResponse> exchange = SendWebRequest(request);
        // Sleeping is too coarse to meet the socket thread at each of its steps.
        const auto returns = Clock::now() + std::chrono::microseconds(microseconds);
        while (Clock::now() < returns) continue;
        Reachability::SetReachable(true);
        // An ASSERT, because going on after a hang could cost 5 seconds for each round left.
        ASSERT_FALSE(Await(std::move(exchange)).TimedOut);
    }
}

TEST_F(WebRequests, ASilentServerIsGivenUpOnOrCancelled) {
    Testing::LocalServices services;
    services.SetCondition("ping", Services::Condition::Silent);
    const std::string url = services.Url() + "/ping";
    // Each limit is set alone, so that one cannot end the exchange in place of the other.
    for (const WebRequestLimits limits : {WebRequestLimits{.StallSeconds = 0.2}, {.TotalSeconds = 0.2}}) {
        const WebResponse response = Await(SendWebRequest({.Url = url, .Limits = limits}));
        EXPECT_EQ(response.Status, 0);
        EXPECT_TRUE(response.TimedOut);
    }

    CancellationTokenSource source;
    source.CancelAfter(0.1);
    // Cancelling ends in an exception, unlike a time limit, which gives a response marked
    // TimedOut.
    EXPECT_THROW(Await(SendWebRequest({.Url = url, .Standing = true}, source.Token())),
                 OperationCanceledException);
}

// With no stall limit the socket thread has no deadline of its own to wake for: only the event itself ends
// the exchange, and it must not wait for a later one.
TEST_F(WebRequests, AnExchangeAbandonedOrCutOffEndsAtOnce) {
    using Clock = std::chrono::steady_clock;
    Testing::LocalServices services;
    services.SetCondition("ping", Services::Condition::Silent);
    const WebRequest request{.Url = services.Url() + "/ping", .Limits = {.StallSeconds = 0}};
    const Subscription running = Testing::LetClockRunOn();
    // Well short of the socket thread's longest sleep, a minute.
    constexpr double Promptly = 10;

    for (const bool abandoned : {true, false}) {
        SCOPED_TRACE(abandoned ? "abandoned" : "cut off");
        Reachability::SetReachable(true);
        std::optional<Task<WebResponse>> exchange = SendWebRequest(request);
        // Let the thread settle into its wait with the request sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The exchange must still be waiting here, or the time measured below would say nothing
        // about how it is ended.
        ASSERT_FALSE(exchange->IsDone());
        const auto start = Clock::now();
        if (abandoned) {
            // Destroying the task is what abandons the exchange. No result is left to await, so
            // the scheduler falling idle is the sign that it ended.
            exchange.reset();
            ASSERT_TRUE(Testing::RunUntil([] { return !Scheduler::IsBusy(); }, Promptly));
        } else {
            Reachability::SetReachable(false);
            const WebResponse response = Testing::Await(std::move(*exchange), Promptly);
            EXPECT_EQ(response.Status, 0);
            // Being cut off is told apart from running out of time, though both give status 0.
            EXPECT_FALSE(response.TimedOut);
        }
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), Promptly);
    }
}

TEST_F(WebRequests, ACertificateThatNobodyVouchesForIsRefused) {
    // The same path that the shell command below writes to through the environment variable.
    const std::string pem = std::getenv("XDG_DATA_HOME") + "/server.pem"s;
    // Both the certificate and its key go to standard output and so into one file, which is why
    // the server is given that path twice. The address is listed as a subject name, so that the
    // missing issuer is the reason for refusal rather than a wrong host.
    ASSERT_EQ(std::system(R"(openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 )"
                          R"(-addext subjectAltName=IP:127.0.0.1 > "$XDG_DATA_HOME/server.pem" -keyout -)"),
              0);
    httplib::SSLServer secure(pem.c_str(), pem.c_str());
    ASSERT_TRUE(secure.is_valid());
    // Bound before the thread starts, so that the port is known when the request is made.
    const int port = secure.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { secure.listen_after_bind(); });

    const WebResponse response = Await(SendWebRequest({.Url = "https://127.0.0.1:" + std::to_string(port)}));
    // Ends listen_after_bind. Without it the destructor of the jthread would wait for the thread
    // without end.
    secure.stop();
    EXPECT_EQ(response.Status, 0);
    EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
}

// The descriptors open in this process that a program it starts would be handed, with what each leads to.
std::map<int, std::string> InheritedDescriptors() {
    std::map<int, std::string> inherited;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        if (const auto number = ParseInteger<int>(entry.path().filename().string())) {
            const int flags = fcntl(*number, F_GETFD);
            std::error_code gone;
            const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), gone);
            // Another thread may close a descriptor between the listing and these calls, and then
            // one of them fails and the entry is passed over. What is marked close-on-exec would
            // not reach a started program.
            if (flags >= 0 && (flags & FD_CLOEXEC) == 0 && !gone) inherited[*number] = target.string();
        }
    }
    return inherited;
}

// Those that this process had from the one that started it, which are not its own to close.
const std::map<int, std::string> fromTheStart = InheritedDescriptors();

// With the links of a page's clients open, tapping a link once handed each of them to the browser's opener.
using Descriptors = Testing::EngineTest;

TEST_F(Descriptors, NoneIsHandedToAProgramThatTheGameStarts) {
    // A test server of an earlier test, which is not the game's, may still be closing a link of its own.
    const std::map<int, std::string> earlier = InheritedDescriptors();
    const Testing::LocalServices services;
    std::vector<int> links;
    for (int i = 0; i < 50; ++i) {
        // The test's own ends are close-on-exec, so anything counted later is the other side's.
        const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{AF_INET, htons(services.Port()), {htonl(INADDR_LOOPBACK)}};
        // A connection can complete before the server has accepted it, which is why the check
        // below has to allow for some delay.
        ASSERT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        links.push_back(link);
    }
    EXPECT_EQ(Await(SendWebRequest({.Url = services.Url() + "/ping"})).Status, 200);

    // An accepted link is the listener's once its thread has started.
    std::vector<std::string> handedOn;
    // Looks up to 40 times, 50 milliseconds apart, so for about two seconds, and stops at the
    // first look that finds nothing.
    for (int tries = 0; tries < 40 && (tries == 0 || !handedOn.empty()); ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        handedOn.clear();
        for (const auto& [descriptor, target] : InheritedDescriptors()) {
            const auto before = earlier.find(descriptor);
            // Numbers are reused, so one that was open earlier is excused only while it still
            // leads to the same target.
            if (!fromTheStart.contains(descriptor) && (before == earlier.end() || before->second != target))
                handedOn.push_back(fmt::format("{} ({})", descriptor, target));
        }
    }
    EXPECT_THAT(handedOn, testing::IsEmpty());

    // The browser's opener, as the game starts it, lists what it was handed.
    namespace fs = std::filesystem;
    const fs::path folder = DataFolder::Path() / "bin", listed = DataFolder::Path() / "handed";
    // The script writes its list under another name and then renames it, so that the file's
    // existence means that the list is complete. It reads the shell's own descriptors through its
    // process number.
    WriteFileAtomically(folder / "xdg-open",
                        "#!/bin/sh\nfor d in /proc/$$/fd/*; do readlink \"$d\"; done >\"" + listed.string() +
                            ".part\"\nmv \"" + listed.string() + ".part\" \"" + listed.string() + "\"\n");
    // Written files are readable and writable for their owner but not executable, so the right to
    // run is added here.
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // The folder goes first in PATH, so that this script is found before any real opener.
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);
    Desktop::SetConnected(true);
    Desktop::OpenUrl("https://example.com/terms");
    Desktop::SetConnected(false);
    setenv("PATH", path.c_str(), 1);
    // Waits up to 100 times 50 milliseconds, about 5 seconds, for the started program.
    for (int tries = 0; tries < 100 && !fs::exists(listed); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(listed));
    // Linux shows a socket's link in /proc as "socket:" and a number in brackets.
    EXPECT_THAT(ReadFile(listed), testing::Not(testing::HasSubstr("socket:")));
    // Closed only now, because the links had to be open while the opener was started.
    for (const int link : links) close(link);
}

}  // namespace
}  // namespace Engine
