#include "services/http_listener.h"

#include "engine/core/file_faults.h"
#include "engine/core/json.h"
#include "engine/core/program.h"
#include "services/conditions.h"
#include "services/http.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <list>
#include <map>
#include <ranges>
#include <stop_token>

namespace Services {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 16 << 20;
constexpr int SocketTimeoutSeconds = 30;
constexpr int SilencePollMilliseconds = 20;
// A link that has not sent a whole request by then is dropped: anyone on the machine may open links and
// send nothing, or a PUT with neither a body nor a length, which would hold a descriptor for the socket's
// time-out.
constexpr auto RequestDeadline = std::chrono::seconds(5);
constexpr auto DeadlineCheck = std::chrono::milliseconds(250);
// A link accepted this recently has had no time to send its request, though it may have sent it: at the cap,
// handlers that wait for a change give way before it.
constexpr auto NewLinkTime = std::chrono::milliseconds(250);
// A link whose answer is taken more slowly than this on the whole is dropped, given the request's time on
// top: a reader that takes a few bytes now and then would hold its thread, its descriptor and its answer for
// as long as it pleased, since each few bytes restart the socket's time-out.
constexpr std::size_t SlowestReadingBytesPerSecond = 1 << 20;
// A read whose wait for a change was ended to make room has this long, given the time to read its answer at
// the slowest rate, to take the answer: its place is wanted now, and a reader that left it unread would
// otherwise hold the place for the request's time. While such answers go out, the cap is looked at again
// after a round this long rather than after the time between checks of the deadlines.
constexpr auto GivingWayAnswerTime = std::chrono::milliseconds(50);
constexpr auto GivingWayRound = std::chrono::milliseconds(SilencePollMilliseconds);
// A wait for a change is not ended before it has lasted this long. Devices ask again at once when a wait
// ends, so with more of them than the cap each wait ended would end another's, over and over, taking the
// machine's processors for as long as they listen.
constexpr auto ShortestWait = std::chrono::milliseconds(500);
// The answers being sent hold at most about this many bytes, so that many links asking for a large answer at
// once cannot take the machine's memory. Over it, a large answer gives way to a refusal, unless it is the
// only one in flight.
constexpr std::size_t AnswersInFlightBytes = 64 << 20;
// An answer this small goes into the socket's buffer at once, and the cap on links bounds what they hold.
constexpr std::size_t SmallAnswerBytes = 64 << 10;

// The links open at once, links being accepted included: a quarter of the open files, so that the game in
// the same process keeps room to read its own, and at most a thousand threads.
std::size_t MostLinks() {
    return std::clamp<std::size_t>(Engine::OpenFileLimit() / 4, 16, 1000);
}

// A fixed pool would let silent services and waiting listeners starve everyone else. `awaitRoom` runs on the
// accepting thread before each connection gets its own, and keeps the links under their cap.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(std::function<void()> awaitRoom) : awaitRoom(std::move(awaitRoom)) {}

    void enqueue(std::function<void()> serve) override {
        running.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        awaitRoom();
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { running.clear(); }

private:
    std::function<void()> awaitRoom;
    std::list<std::future<void>> running;
};

bool HangsUpWithin(socket_t connection, int milliseconds) {
    pollfd watched{connection, POLLRDHUP, 0};
    return poll(&watched, 1, milliseconds) > 0;
}

// Whether the system holds bytes written to the link that the client has not yet taken.
bool IsUnsent(socket_t connection) {
    int unsent = 0;
    return ioctl(connection, SIOCOUTQ, &unsent) == 0 && unsent > 0;
}

Request ToRequest(const httplib::Request& received, socket_t connection,
                  std::shared_ptr<const std::atomic<bool>> waitEnded) {
    constexpr std::string_view BearerPrefix = "Bearer ";
    Request request;
    request.Method = received.method;
    request.Path = received.path;
    request.Query.insert(received.params.begin(), received.params.end());
    request.Body = received.body;
    if (const std::string header = received.get_header_value("Authorization");
        header.starts_with(BearerPrefix)) {
        request.Bearer = header.substr(BearerPrefix.size());
    }
    request.IsAbandoned = [connection, waitEnded] { return *waitEnded || HangsUpWithin(connection, 0); };
    return request;
}

}  // namespace

class HttpListener::Implementation final : private httplib::Server {
public:
    Implementation(const Router& router, const Conditions& conditions)
        : router(router), conditions(conditions) {
        new_task_queue = [this] { return new ThreadPerConnection([this] { AwaitRoom(); }); };
        set_payload_max_length(MaxBodyBytes);
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t listening) {
            const int yes = 1;
            setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(listening, F_SETFD, FD_CLOEXEC);
        });
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    }

    ~Implementation() override {
        stop();
        const std::lock_guard lock(mutex);
        stopping = true;
        for (const auto& [open, link] : links) {
            ::shutdown(open, SHUT_RDWR);
        }
        linksChanged.notify_all();
    }

    int Start(int wanted) {
        const int port = wanted == 0                      ? bind_to_any_port(Loopback)
                         : bind_to_port(Loopback, wanted) ? wanted
                                                          : -1;
        if (port < 0) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: is it in use?", Loopback, wanted));
        }
        // The library's own backlog of five drops a burst of requests.
        ::listen(svr_sock_, SOMAXCONN);
        acceptor = std::jthread([this] { listen_after_bind(); });
        // Stopping has no effect until the accept loop runs.
        while (!is_running()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return port;
    }

private:
    // What the services know of an open link.
    struct Link {
        std::chrono::steady_clock::time_point Accepted = std::chrono::steady_clock::now();
        // When its answer was ready, and by when its client must have taken it: never, while it has none.
        std::chrono::steady_clock::time_point Answered = std::chrono::steady_clock::time_point::max();
        std::chrono::steady_clock::time_point AnswerDue = std::chrono::steady_clock::time_point::max();
        // What its answer counts against the bytes of answers in flight.
        std::size_t AnswerBytes = 0;
        // Its whole request came, and a handler has it.
        bool Served = false;
        bool Dropped = false;
        // When it was dropped, the system still held bytes of its answer that the client had not taken.
        bool DroppedUntaken = false;
        // What wakes its handler's wait for a change, while it waits, since when; and whether the wait was
        // ended early.
        std::function<void()> WakeWait;
        std::chrono::steady_clock::time_point WaitBegan;
        std::shared_ptr<std::atomic<bool>> WaitEnded = std::make_shared<std::atomic<bool>>(false);

        bool IsWaitingForRequest() const { return !Served && !Dropped; }
        bool IsAwaitingChange() const { return WakeWait && !Dropped; }
        bool MayEndWait(std::chrono::steady_clock::time_point now) const {
            return IsAwaitingChange() && WaitBegan < now - ShortestWait;
        }
        // Dropped, or its wait ended and its answer not yet given the time to be taken: its place comes free
        // in a moment. One that holds its answer longer is left to its due time, and counts no more.
        bool IsLeaving(std::chrono::steady_clock::time_point now) const {
            return Dropped || (*WaitEnded && (!IsAnswering() || now < Answered + GivingWayAnswerTime));
        }
        bool IsAnswering() const {
            return Answered != std::chrono::steady_clock::time_point::max() && !Dropped;
        }
    };

    // Taken over from the library so that a handler can reach its socket, to hang up or to watch it.
    bool process_and_close_socket(socket_t accepted) override {
        // The library accepts without the flag, so a program that the game starts would hold the link open.
        fcntl(accepted, F_SETFD, FD_CLOEXEC);
        connection = accepted;
        if (Track(accepted)) {
            httplib::detail::process_client_socket(accepted, SocketTimeoutSeconds, 0, SocketTimeoutSeconds, 0,
                                                   [this](httplib::Stream& stream) {
                                                       bool closed = false;
                                                       return process_request(stream, true, closed, nullptr);
                                                   });
            AwaitAnswerTaken(accepted);
        }
        const std::lock_guard lock(mutex);
        const Link& link = links.at(accepted);
        answersInFlight -= link.AnswerBytes;
        // What the client left unread of an answer it was too slow for is thrown away, rather than left to
        // the system to deliver. An answer that the system has sent whole is the client's: it closes as
        // usual.
        if (link.DroppedUntaken) {
            const linger abort{1, 0};
            setsockopt(accepted, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        links.erase(accepted);
        ::shutdown(accepted, SHUT_RDWR);
        const bool closed = close(accepted) == 0;
        --openLinks;
        linksChanged.notify_all();
        return closed;
    }

    // The client has taken its answer once the system has sent the whole of it. Until then the link keeps
    // its place and its answer's bytes, up to the time the answer is due: a slow reader would otherwise leave
    // a large answer with the system, to be sent for as long as it pleased.
    void AwaitAnswerTaken(socket_t accepted) {
        const auto due = [&] {
            const std::lock_guard lock(mutex);
            const Link& link = links.at(accepted);
            return link.IsAnswering() ? link.AnswerDue : std::chrono::steady_clock::now() + RequestDeadline;
        }();
        while (IsUnsent(accepted) && !HangsUpWithin(accepted, SilencePollMilliseconds)) {
            if (std::chrono::steady_clock::now() > due) {
                const std::lock_guard lock(mutex);
                Drop(*links.find(accepted));
                return;
            }
        }
    }

    bool Track(socket_t accepted) {
        const std::lock_guard lock(mutex);
        links.emplace(accepted, Link());
        return !stopping;
    }

    // At the cap, a link whose answer is overdue makes room for the new one, or failing that the one that has
    // waited longest for its request, the ones whose handlers have waited longest for a change, or the one
    // that has taken longest over reading its answer, so that a few quick requests never wait behind slow
    // readers or waiting reads. A link accepted a moment ago keeps its place while a wait for a change is
    // too young to end, since its request may be on its way. While every handler is busy, the new link
    // waits, and those after it stay in the system's queue.
    void AwaitRoom() {
        std::unique_lock lock(mutex);
        while (openLinks >= mostLinks && !stopping) {
            linksChanged.wait_for(lock, MakeRoom() ? GivingWayRound : DeadlineCheck);
        }
        ++openLinks;
    }

    // An answer past its due time that the client still holds up. One that the system has sent whole, or
    // that its handler has not yet written for want of a processor, is not the client's fault.
    static bool IsOverdue(const std::pair<const socket_t, Link>& entry,
                          std::chrono::steady_clock::time_point now) {
        return entry.second.IsAnswering() && entry.second.AnswerDue < now && IsUnsent(entry.first);
    }

    // Links of this rank and after give way only while no other link is leaving; those of the last, a link
    // that is closing or whose answer is being written, never.
    static constexpr int LastToGiveWayWhileLinksLeave = 4;
    static constexpr int NoneToGiveWay = 6;

    static std::pair<int, std::chrono::steady_clock::time_point> RankToGiveWay(
        const std::pair<const socket_t, Link>& entry, std::chrono::steady_clock::time_point now) {
        const Link& link = entry.second;
        const bool isNew = link.Accepted > now - NewLinkTime;
        using Rank = std::pair<int, std::chrono::steady_clock::time_point>;
        if (IsOverdue(entry, now)) return Rank(0, link.AnswerDue);
        if (link.IsWaitingForRequest()) return Rank(isNew ? LastToGiveWayWhileLinksLeave : 1, link.Accepted);
        if (link.MayEndWait(now)) return Rank(2, link.Accepted);
        if (link.IsAwaitingChange()) return Rank(3, link.WaitBegan);
        if (link.IsAnswering() && IsUnsent(entry.first)) return Rank(5, link.Answered);
        return Rank(NoneToGiveWay, link.Accepted);
    }

    // One link gives way, or as many waits for a change end as there are links to be given a place, those
    // in the system's queue included: an ended wait costs its reader no more than asking again, while ending
    // one a round would keep the last of a burst waiting for as many rounds. While links are leaving, a link
    // accepted a moment ago and an answer being taken keep their places. True when links are leaving.
    // This runs under the lock that every link takes to close, so it looks at each link once.
    bool MakeRoom() {
        const auto now = std::chrono::steady_clock::now();
        std::pair<const socket_t, Link>* giving = nullptr;
        std::pair<int, std::chrono::steady_clock::time_point> givingRank(NoneToGiveWay, {});
        std::vector<std::pair<const socket_t, Link>*> waiting;
        std::size_t leaving = 0;
        for (auto& entry : links) {
            const auto rank = RankToGiveWay(entry, now);
            if (!giving || rank < givingRank) std::tie(giving, givingRank) = std::pair(&entry, rank);
            if (entry.second.MayEndWait(now)) waiting.push_back(&entry);
            leaving += entry.second.IsLeaving(now);
        }
        if (!giving) return false;
        if (!giving->second.MayEndWait(now)) {
            if (givingRank.first < LastToGiveWayWhileLinksLeave ||
                (givingRank.first < NoneToGiveWay && leaving == 0))
                GiveWay(*giving);
            return leaving > 0 || giving->second.IsAwaitingChange();
        }
        const std::size_t wanted = 1 + QueuedLinks();
        const auto ending =
            static_cast<std::ptrdiff_t>(std::min(waiting.size(), wanted - std::min(wanted, leaving)));
        std::ranges::partial_sort(waiting, waiting.begin() + ending, {},
                                  [](const auto* entry) { return entry->second.Accepted; });
        for (auto* entry : waiting | std::views::take(ending)) GiveWay(*entry);
        return true;
    }

    // For a listening socket, the system reports the links waiting to be accepted as its unacknowledged ones.
    std::size_t QueuedLinks() const {
        tcp_info info{};
        socklen_t length = sizeof info;
        return getsockopt(svr_sock_, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 ? info.tcpi_unacked : 0;
    }

    void DropLateLinks(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            linksChanged.wait_for(lock, stop, DeadlineCheck, [] { return false; });
            const auto now = std::chrono::steady_clock::now();
            for (auto& entry : links) {
                const Link& link = entry.second;
                if ((link.IsWaitingForRequest() && link.Accepted < now - RequestDeadline) ||
                    IsOverdue(entry, now))
                    Drop(entry);
            }
        }
    }

    // A handler that waits for a change answers as at the end of its wait, and its link closes once the
    // answer is taken.
    static void GiveWay(std::pair<const socket_t, Link>& entry) {
        Link& link = entry.second;
        const auto now = std::chrono::steady_clock::now();
        if (link.IsWaitingForRequest() || link.IsAnswering()) {
            Drop(entry);
        } else if (link.MayEndWait(now)) {
            *link.WaitEnded = true;
            std::exchange(link.WakeWait, nullptr)();
        }
    }

    // The link's own thread sees it end and closes it.
    static void Drop(std::pair<const socket_t, Link>& entry) {
        // Asked before the shutdown, whose own end counts as unsent until the client acknowledges it.
        entry.second.DroppedUntaken = entry.second.IsAnswering() && IsUnsent(entry.first);
        entry.second.Dropped = true;
        ::shutdown(entry.first, SHUT_RDWR);
    }

    // False for a link that was dropped: the library may still hand over the part of a request that came.
    bool BeginServing() {
        const std::lock_guard lock(mutex);
        Link& link = links.at(connection);
        link.Served = !link.Dropped;
        return link.Served;
    }

    std::shared_ptr<const std::atomic<bool>> WaitEnded() {
        const std::lock_guard lock(mutex);
        return links.at(connection).WaitEnded;
    }

    void AwaitChange(std::function<void()> wake) {
        const std::lock_guard lock(mutex);
        Link& link = links.at(connection);
        link.WakeWait = std::move(wake);
        link.WaitBegan = std::chrono::steady_clock::now();
    }

    void Serve(const httplib::Request& received, httplib::Response& sent) {
        if (!BeginServing()) return;
        Request request = ToRequest(received, connection, WaitEnded());
        request.AwaitsChange = [this](std::function<void()> wake) { AwaitChange(std::move(wake)); };
        request.RoomForAnswer = [this](std::size_t bytes) { return TakeRoomForAnswer(bytes); };
        const Route* route = router.Match(request);
        Response response = route ? Answer(*route, request) : Response{404, "No such route."};
        BeginAnswering(response);
        sent.status = response.Status;
        if (response.SharedBody) {
            sent.set_content_provider(response.SharedBody->size(), response.ContentType,
                                      [body = response.SharedBody](std::size_t offset, std::size_t length,
                                                                   httplib::DataSink& sink) {
                                          return sink.write(body->data() + offset, length);
                                      });
        } else {
            sent.body = std::move(response.Body);
            sent.set_header("Content-Type", response.ContentType);
        }
    }

    // A large answer counts against the bytes of answers in flight until its link closes, or gives way to a
    // refusal when there is no room for it. The link then has the request's time, and that of reading the
    // answer at the slowest rate allowed, to take it.
    void BeginAnswering(Response& response) {
        const std::lock_guard lock(mutex);
        Link& link = links.at(connection);
        link.WakeWait = nullptr;
        if (!TakeRoom(link, response.Size())) response = NoRoomForAnswer();
        link.Answered = std::chrono::steady_clock::now();
        link.AnswerDue = link.Answered + (*link.WaitEnded ? GivingWayAnswerTime : RequestDeadline) +
                         std::chrono::milliseconds(response.Size() * 1000 / SlowestReadingBytesPerSecond);
    }

    // No large answer is made for a client that has hung up, which would read none of it.
    std::optional<Response> TakeRoomForAnswer(std::size_t bytes) {
        if (bytes > SmallAnswerBytes && HangsUpWithin(connection, 0)) return NoRoomForAnswer();
        const std::lock_guard lock(mutex);
        return TakeRoom(links.at(connection), bytes) ? std::nullopt : std::make_optional(NoRoomForAnswer());
    }

    // Room that the link took before its answer was made is its own, not another's: the answer then fits in
    // the room it took.
    bool TakeRoom(Link& link, std::size_t bytes) {
        const std::size_t others = answersInFlight - link.AnswerBytes;
        const bool large = bytes > SmallAnswerBytes;
        if (large && others > 0 && others + bytes > AnswersInFlightBytes) return false;
        link.AnswerBytes = large ? bytes : 0;
        answersInFlight = others + link.AnswerBytes;
        return true;
    }

    static Response NoRoomForAnswer() {
        return {503, "The services are sending too many large answers at once: try again shortly."};
    }

    Response Answer(const Route& route, const Request& request) const {
        switch (conditions.Get(route.Service)) {
            case Condition::Up: return Run(route, request);
            case Condition::Failing: return {503, "Service unavailable."};
            case Condition::Nonsense:
                return {200, "<html><body>Welcome to the guest network!</body></html>", "text/html"};
            case Condition::Silent:
                while (conditions.Get(route.Service) == Condition::Silent &&
                       !HangsUpWithin(connection, SilencePollMilliseconds)) {
                }
                break;
            case Condition::Down: break;
        }
        ::shutdown(connection, SHUT_RDWR);
        return {};
    }

    static Response Run(const Route& route, const Request& request) {
        try {
            return route.Handle(request);
        } catch (const Engine::JsonNestingException& error) {
            return {400, error.Message()};
        } catch (const std::exception& error) {
            fmt::print(stderr, "services: {} {} failed: {}\n", route.Method, route.Path, error.what());
            const auto* fault = dynamic_cast<const Engine::FileFaultException*>(&error);
            if (!fault) return {500, "Internal error."};
            // A game that runs the services in its own process finds the fault here; one that reaches them
            // from outside reads the file's name from the answer. Either names it to the player.
            Engine::FileFaults::Report(*fault);
            return Response::OfJson(
                {{"error",
                  {{"status", "INTERNAL"}, {"message", fault->Message()}, {"file", fault->File().string()}}}},
                500);
        }
    }

    static inline thread_local socket_t connection = INVALID_SOCKET;

    const Router& router;
    const Conditions& conditions;
    const std::size_t mostLinks = MostLinks();
    std::mutex mutex;
    std::condition_variable_any linksChanged;
    std::map<socket_t, Link> links;
    // The links accepted and not yet closed, those whose thread has not started included.
    std::size_t openLinks = 0;
    // The bytes of the large answers of open links.
    std::size_t answersInFlight = 0;
    bool stopping = false;
    std::jthread deadlines{[this](std::stop_token stop) { DropLateLinks(std::move(stop)); }};
    // Last, so that it is joined before the members its connections use are gone.
    std::jthread acceptor;
};

HttpListener::HttpListener(int wanted, const Router& router, const Conditions& conditions)
    : implementation(std::make_unique<Implementation>(router, conditions)),
      port(implementation->Start(wanted)) {}

HttpListener::~HttpListener() = default;

}  // namespace Services
