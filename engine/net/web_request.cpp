/*
 * Runs HTTP exchanges through libcurl on one background thread and hands the outcome back to the
 * caller. The caller builds a Transfer, sets its callbacks and passes it to SocketThread::Add; the
 * loop in Run then starts it, lets the library move bytes, and ends it when it finishes, fails,
 * stalls or loses the network. Such an ending goes through OnDone, which posts to the main thread
 * for SendWebRequest and fulfils a promise for SendWebRequestAndWait. An abandoned transfer found
 * still active is dropped without that call. A mutex guards the arrivals but not the callbacks, so
 * these have to be in place before Add.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/completion_source.h"
#include "engine/core/errors.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/net/reachability.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// Set up by the caller. From then on it belongs to the socket thread, but for `Abandoned`.
class Transfer {
public:
    explicit Transfer(const WebRequest& request) : stallSeconds(request.Limits.StallSeconds) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps the library from using signals for its timeouts, which would not work with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Fractions of a second survive the conversion: 2.5 becomes 2500.
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.Limits.ConnectSeconds * 1000));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Limits.TotalSeconds * 1000));
        if (const auto uri = Uri::TryParseAbsolute(request.Url)) {
            // An empty proxy also overrides one named in the environment, so a local server is
            // reached directly.
            if (uri->Host() == "127.0.0.1" || uri->Host() == "localhost") Set(CURLOPT_PROXY, "");
        }
        SetContent(request);
        Set(CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    }

    std::function<void(std::int64_t)> OnProgress;
    std::function<void(WebResponse)> OnDone;
    Subscription Busy;
    std::atomic<bool> Abandoned = false;

    CURL* Easy() const { return easy.get(); }

    // Reports progress, and tells whether there has been none for too long.
    bool HasStalled() {
        // The sum of bytes sent and received only grows, so a change means movement. With 100 sent
        // and 40 received, 140 replaces the old total and lastMove starts afresh; the same 140 on
        // the next call leaves the deadline where it was.
        curl_off_t sent = 0;
        curl_easy_getinfo(Easy(), CURLINFO_SIZE_UPLOAD_T, &sent);
        const std::int64_t total = sent + std::ssize(body);
        if (std::exchange(movedBytes, total) != total) {
            lastMove = Clock::now();
            if (OnProgress) OnProgress(std::ssize(body));
        }
        return Clock::now() > StallDeadline();
    }

    // When the transfer counts as stalled unless it moves before; never without a stall limit.
    Clock::time_point StallDeadline() const {
        if (stallSeconds <= 0) return Clock::time_point::max();
        return lastMove +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stallSeconds));
    }

    // Called once at most for a transfer, by End. A failure is answered with status 0 and the
    // library's text, and whatever part of the body arrived is left out.
    void Finish(CURLcode code) {
        if (code != CURLE_OK)
            return OnDone({.Error = curl_easy_strerror(code), .TimedOut = code == CURLE_OPERATION_TIMEDOUT});
        // Comes before the body is moved into the response, after which its size would be lost.
        if (OnProgress) OnProgress(std::ssize(body));
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        WebResponse response{.Status = static_cast<int>(status), .Body = std::move(body)};
        // The -1 asks for the headers of the last response. A name that occurs twice gives two
        // pairs.
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(Easy(), CURLH_HEADER, -1, header));) {
            response.Headers.emplace_back(header->name, header->value);
        }
        OnDone(std::move(response));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Easy(), option, value);
    }

    void SetContent(const WebRequest& request) {
        // The explicit length of 3 keeps the NUL in the view, which would otherwise end before it.
        constexpr std::string_view Forbidden("\r\n\0", 3);
        bool typed = false;
        for (const auto& [name, value] : request.Headers) {
            if (name.empty() || Contains(name, ":") ||
                (name + value).find_first_of(Forbidden) != std::string::npos) {
                throw ArgumentException("The header \"" + name.substr(0, name.find_first_of(Forbidden)) +
                                        "\" holds a character that a header cannot.");
            }
            typed = typed || EqualsIgnoreCase(name, "Content-Type");
            // To the library "Name;" is an empty header, and "Name:" is one to leave out.
            AddHeader(IsBlank(value) ? name + ";" : name + ": " + value);
        }
        // With a body the library would add a form content type of its own, and for a large one an
        // "Expect: 100-continue" that holds the body back. A name with nothing after the colon
        // leaves the header out.
        if (!typed) AddHeader("Content-Type:");
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers.get());

        // A GET goes out without its Body, even when one is set.
        if (request.Method == "GET") return;
        Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        // The size has to be set before the copy is made, or the library would measure the body as
        // text that ends at its first NUL. The copy lets the request go away while the transfer
        // runs.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
    }

    void AddHeader(const std::string& line) {
        // The append may return a new head, so the ownership is released for the call and taken
        // back with its result.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    // Closed on exec, so that a program that the game starts holds no link of the game's open.
    static curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address) {
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    // Returning anything but the size given would make the library fail the transfer. The unnamed
    // element size is always 1.
    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, Transfer* self) {
        self->body.append(data, size);
        return size;
    }

    // Declared before `easy` and so destroyed after it: the handle refers to this list without
    // copying it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    Bytes body;
    double stallSeconds;
    std::int64_t movedBytes = 0;
    Clock::time_point lastMove = Clock::now();
};

// The library makes a pair of sockets to wake its wait, and has no hook to have them closed on exec: whatever
// the making opened is flagged after it. One that another thread opened meanwhile is flagged too, as it
// should be anyway.
CURLM* MakeMulti() {
    // But for the listing's own.
    const auto openNow = [] {
        std::set<int> open;
        const std::unique_ptr<DIR, decltype(&closedir)> listing(opendir("/proc/self/fd"), closedir);
        if (!listing) return open;
        while (const dirent* entry = readdir(listing.get())) {
            const auto number = ParseInteger<int>(entry->d_name);
            if (number && *number != dirfd(listing.get())) open.insert(*number);
        }
        return open;
    };
    // Taken before the global set-up too, so that descriptors opened by either call are flagged.
    const std::set<int> before = openNow();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    for (const int descriptor : openNow()) {
        if (before.contains(descriptor)) continue;
        if (const int flags = fcntl(descriptor, F_GETFD); flags >= 0)
            fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
    }
    return multi;
}

// The socket thread once it has started, for those who wake it without starting it.
std::mutex startedMutex;
class SocketThread* started = nullptr;

// It sleeps until a socket is ready, a transfer arrives or is abandoned, the network comes or goes, the
// library has a timer due, or the nearest stall deadline.
class SocketThread {
public:
    static SocketThread& Instance() {
        static SocketThread instance;
        return instance;
    }

    static void WakeIfStarted() {
        // Held through the wake, so that the destructor cannot get past clearing `started` while
        // the object is in use here.
        const std::lock_guard lock(startedMutex);
        if (started) started->Wake();
    }

    SocketThread() {
        const std::lock_guard lock(startedMutex);
        started = this;
    }

    // Clears `started` first, so that no later wake reaches an object that is going away, then
    // asks for the stop and breaks the sleep so that Run sees it. The thread is joined when its
    // member is destroyed.
    ~SocketThread() {
        {
            const std::lock_guard lock(startedMutex);
            started = nullptr;
        }
        thread.request_stop();
        Wake();
    }

    void Add(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex);
        // Pushed before the wake. A wake sent while the loop is not asleep makes its next poll
        // return at once, so an arrival is not slept through.
        arriving.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi.get()); }

private:
    // A new transfer gets its first step in the round that takes it in, and ended ones leave
    // `active` before the length of the sleep is worked out from it. A stop drops what is still
    // active without calling OnDone.
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartArrivals();
            int running = 0;
            curl_multi_perform(multi.get(), &running);
            EndFinished();
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds(), nullptr);
        }
        while (!active.empty()) Drop(active.back().get());
    }

    // Until just past the nearest stall deadline, so that a stall is seen as soon as it is one. The library
    // shortens the wait for its own timers (connecting, the whole exchange).
    int PollMilliseconds() const {
        constexpr int IdlePollMilliseconds = 60'000;
        Clock::time_point nearest = Clock::time_point::max();
        for (const auto& transfer : active) nearest = std::min(nearest, transfer->StallDeadline());
        if (nearest == Clock::time_point::max()) return IdlePollMilliseconds;
        // Rounded up and 1 added, because HasStalled wants the time to be past the deadline: 2.3
        // ms left become 4. A deadline 5 ms ago gives -4, which the clamp turns into 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now()).count() + 1;
        return static_cast<int>(std::clamp<std::int64_t>(left, 0, IdlePollMilliseconds));
    }

    void StartArrivals() {
        for (const auto& transfer : TakeArrivals()) {
            // Goes into `active` before it is started, since End relies on Drop to take it out
            // again when the start fails.
            active.push_back(transfer);
            const bool started = Reachability::IsReachable() &&
                                 curl_multi_add_handle(multi.get(), transfer->Easy()) == CURLM_OK;
            if (!started) End(transfer.get(), CURLE_COULDNT_CONNECT);
        }
    }

    std::vector<std::shared_ptr<Transfer>> TakeArrivals() {
        const std::lock_guard lock(mutex);
        // Empties the list in one step, so that the lock is not held while transfers are started
        // and callbacks may run.
        return std::exchange(arriving, {});
    }

    void EndFinished() {
        int left = 0;
        // Finished exchanges come first, so one that completed in this round keeps its answer even
        // if the network has just gone. The result is read before End removes the handle, which
        // makes the message invalid.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            End(transfer, message->data.result);
        }
        // Goes through a copy, because End and Drop erase from `active`.
        for (const auto& transfer : std::vector(active)) {
            if (transfer->Abandoned) {
                Drop(transfer.get());
            } else if (!Reachability::IsReachable()) {
                End(transfer.get(), CURLE_COULDNT_CONNECT);
            } else if (transfer->HasStalled()) {
                End(transfer.get(), CURLE_OPERATION_TIMEDOUT);
            }
        }
    }

    void End(Transfer* transfer, CURLcode code) {
        // Finish comes first: Drop may release the last owner of the transfer, and it ends Busy
        // only after the answer has been handed over.
        transfer->Finish(code);
        Drop(transfer);
    }

    void Drop(Transfer* transfer) {
        // Has to happen before the erase, which may destroy the transfer and clean up its handle.
        curl_multi_remove_handle(multi.get(), transfer->Easy());
        transfer->Busy.Reset();
        std::erase_if(active, [transfer](const auto& held) { return held.get() == transfer; });
    }

    // The first member, so destroyed last: after the thread has been joined and the lists have let
    // go of their transfers.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{MakeMulti(), curl_multi_cleanup};
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arriving, active;
    // The last member, so that the loop starts when the others exist and is joined before they go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

// The main thread's half of an exchange. The socket thread knows it only weakly.
struct Listener {
    CompletionSource<WebResponse> Outcome;
    std::function<void(std::int64_t)> OnProgress;
};

}  // namespace

void Reachability::SetReachable(bool value) {
    // Wakes the loop only on a change. If the network has gone, EndFinished then ends the active
    // transfers without waiting for a stall.
    if (reachable.exchange(value) != value) SocketThread::WakeIfStarted();
}

Task<WebResponse> SendWebRequest(WebRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Comes before the Transfer, so that MakeMulti has run curl_global_init by the time
    // curl_easy_init is called.
    SocketThread& sockets = SocketThread::Instance();
    const auto transfer = std::make_shared<Transfer>(request);
    if (!request.Standing) transfer->Busy = Scheduler::MarkBusy();

    const auto listener = std::make_shared<Listener>(Listener{{}, std::move(request.OnProgress)});
    const std::weak_ptr weak = listener;
    // If the task is gone when the posted call runs, the weak pointer finds nothing and the answer
    // is dropped.
    transfer->OnDone = [weak](WebResponse response) {
        Post([weak, response = std::move(response)]() mutable {
            if (const auto waiting = weak.lock()) waiting->Outcome.TrySetResult(std::move(response));
        });
    };
    if (listener->OnProgress) {
        transfer->OnProgress = [weak](std::int64_t received) {
            Post([weak, received] {
                if (const auto waiting = weak.lock()) waiting->OnProgress(received);
            });
        };
    }
    // Runs when the coroutine ends or is destroyed. After an answer the flag changes nothing, as
    // End drops the transfer anyway.
    const Subscription abandoning([transfer] {
        transfer->Abandoned = true;
        SocketThread::WakeIfStarted();
    });
    sockets.Add(transfer);
    co_return co_await listener->Outcome.Wait(token);
}

// The promise is fulfilled on the socket thread, so a call from that thread would wait for itself
// for ever.
WebResponse SendWebRequestAndWait(const WebRequest& request) {
    SocketThread& sockets = SocketThread::Instance();
    const auto transfer = std::make_shared<Transfer>(request);
    // Shared, because std::function needs a callable that can be copied and a promise cannot be.
    const auto outcome = std::make_shared<std::promise<WebResponse>>();
    transfer->OnDone = [outcome](WebResponse response) { outcome->set_value(std::move(response)); };
    std::future<WebResponse> response = outcome->get_future();
    sockets.Add(transfer);
    return response.get();
}

}  // namespace Engine
