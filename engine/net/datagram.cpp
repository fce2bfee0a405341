#include "engine/net/datagram.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stop_token>

#include "engine/core/errors.h"
#include "engine/core/thread_pool.h"
#include "engine/net/reachability.h"

namespace Engine {
namespace {

void Check(bool succeeded, const std::string& host) {
    if (!succeeded) throw IOException(host + ": " + std::strerror(errno));
}

Bytes Exchange(const std::string& host, int port, const Bytes& question, double timeoutSeconds,
               const std::stop_token& stop) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw KeyNotFoundException(host + " has no address.");
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    pollfd peer{socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0), POLLIN, 0};
    Check(peer.fd >= 0, host);
    const Subscription closing([&peer] { close(peer.fd); });
    Check(connect(peer.fd, address->ai_addr, address->ai_addrlen) == 0, host);
    Check(send(peer.fd, question.data(), question.size(), 0) >= 0, host);

    constexpr int SliceMilliseconds = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (poll(&peer, 1, SliceMilliseconds) <= 0) {
        if (stop.stop_requested()) throw OperationCanceledException();
        if (std::chrono::steady_clock::now() >= deadline) throw TimeoutException();
    }
    Bytes answer(2048, '\0');
    const ssize_t length = recv(peer.fd, answer.data(), answer.size(), 0);
    Check(length >= 0, host);
    answer.resize(length);
    return answer;
}

}  // namespace

Task<Bytes> ExchangeDatagram(std::string host, int port, Bytes question, double timeoutSeconds,
                             CancellationToken token) {
    if (!Reachability::IsReachable()) throw IOException("The network is not reachable.");
    std::stop_source stop;
    const Subscription canceling = token.Register([&stop] { stop.request_stop(); });
    const Subscription abandoning([&stop] { stop.request_stop(); });
    co_return co_await OnPool([host, port, question, timeoutSeconds, stopped = stop.get_token()] {
        return Exchange(host, port, question, timeoutSeconds, stopped);
    });
}

}  // namespace Engine
