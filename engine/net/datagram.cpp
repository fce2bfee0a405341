#include "engine/net/datagram.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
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

DatagramPeer Find(const std::string& host, int port) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw KeyNotFoundException(host + " has no address.");
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    return {host, address->ai_family,
            Bytes(reinterpret_cast<const char*>(address->ai_addr), address->ai_addrlen)};
}

Bytes Exchange(const DatagramPeer& peer, const Bytes& question, double timeoutSeconds,
               const std::stop_token& stop) {
    const std::string& host = peer.Host;
    pollfd connection{socket(peer.Family, SOCK_DGRAM | SOCK_CLOEXEC, 0), POLLIN, 0};
    Check(connection.fd >= 0, host);
    const Subscription closing([&connection] { close(connection.fd); });
    sockaddr_storage address{};
    std::memcpy(&address, peer.Address.data(), std::min(peer.Address.size(), sizeof address));
    Check(connect(connection.fd, reinterpret_cast<const sockaddr*>(&address),
                  static_cast<socklen_t>(peer.Address.size())) == 0,
          host);
    Check(send(connection.fd, question.data(), question.size(), 0) >= 0, host);

    constexpr int SliceMilliseconds = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (poll(&connection, 1, SliceMilliseconds) <= 0) {
        if (stop.stop_requested()) throw OperationCanceledException();
        if (std::chrono::steady_clock::now() >= deadline) throw TimeoutException();
    }
    Bytes answer(2048, '\0');
    const ssize_t length = recv(connection.fd, answer.data(), answer.size(), 0);
    Check(length >= 0, host);
    answer.resize(length);
    return answer;
}

}  // namespace

Task<DatagramPeer> FindDatagramPeer(std::string host, int port) {
    if (!Reachability::IsReachable()) throw IOException("The network is not reachable.");
    co_return co_await OnPool([host, port] { return Find(host, port); });
}

Task<Bytes> ExchangeDatagram(DatagramPeer peer, Bytes question, double timeoutSeconds,
                             CancellationToken token) {
    std::stop_source stop;
    const Subscription canceling = token.Register([&stop] { stop.request_stop(); });
    const Subscription abandoning([&stop] { stop.request_stop(); });
    co_return co_await OnPool(
        [peer = std::move(peer), question = std::move(question), timeoutSeconds, stopped = stop.get_token()] {
            return Exchange(peer, question, timeoutSeconds, stopped);
        });
}

}  // namespace Engine
