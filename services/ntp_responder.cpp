/*
 * Binds a UDP socket in the constructor and answers from one background thread until destruction.
 * For each request Run takes the time from the clock, has ReplyTo build the whole packet, and then
 * lets the service's condition decide how much of it is sent. The thread and the destructor share
 * the descriptor, so the destructor must ask for the stop, wake the receive and join before it
 * closes the socket.
 */
#include "services/ntp_responder.h"

#include "services/clock.h"
#include "services/conditions.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace Services {
namespace {

using Packet = std::array<unsigned char, 48>;

constexpr std::size_t OriginOffset = 24;
constexpr std::size_t ReceiveOffset = 32;
constexpr std::size_t TransmitOffset = 40;
constexpr std::size_t NonsenseLength = 7;

// Writes eight bytes in network order: whole seconds since 1900, then the rest as a fraction of
// 2^32. For 1500 ms the words are 2208988801 and 500 * 2^32 / 1000 = 2147483648, which is half a
// second. The remainder is 64 bits wide, so the shift does not overflow.
void WriteTimestamp(Packet& packet, std::size_t offset, std::int64_t unixMilliseconds) {
    constexpr std::int64_t SecondsFrom1900To1970 = 2'208'988'800;
    const std::array<std::uint32_t, 2> words = {
        htonl(static_cast<std::uint32_t>(unixMilliseconds / 1000 + SecondsFrom1900To1970)),
        htonl(static_cast<std::uint32_t>((unixMilliseconds % 1000 << 32) / 1000)),
    };
    std::memcpy(&packet[offset], words.data(), sizeof words);
}

// Bytes not set here stay zero. The client's transmit time comes back as the origin time, by which
// a client matches a reply to its request.
Packet ReplyTo(const Packet& request, std::int64_t unixMilliseconds) {
    constexpr unsigned char Version3Server = 0x1C;
    constexpr unsigned char Stratum = 2;
    Packet reply{Version3Server, Stratum};
    std::copy_n(&request[TransmitOffset], 8, &reply[OriginOffset]);
    WriteTimestamp(reply, ReceiveOffset, unixMilliseconds);
    WriteTimestamp(reply, TransmitOffset, unixMilliseconds);
    return reply;
}

}  // namespace

NtpResponder::NtpResponder(int wanted, const Clock& clock, const Conditions& conditions)
    : clock(clock), conditions(conditions), descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(wanted));
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // getsockname replaces the wanted port in the address with the bound one, which is how port 0
    // becomes a real number below.
    if (bind(descriptor, generic, length) != 0 || getsockname(descriptor, generic, &length) != 0) {
        // The text is taken before close, which may change errno. The destructor does not run when
        // a constructor throws, so the socket is closed here.
        const std::string reason = std::strerror(errno);
        close(descriptor);
        throw std::runtime_error(fmt::format("cannot answer NTP on 127.0.0.1:{}: {}", wanted, reason));
    }
    port = ntohs(address.sin_port);
    // Started last, once the socket is bound and the other members are set.
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

NtpResponder::~NtpResponder() {
    thread.request_stop();
    // Wakes the blocked receive, although the socket is not connected.
    shutdown(descriptor, SHUT_RDWR);
    // Closing before the join could let the system reuse the number while Run still receives on
    // it.
    thread.join();
    close(descriptor);
}

void NtpResponder::Run(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
        Packet request{};
        sockaddr_in client{};
        socklen_t length = sizeof client;
        auto* from = reinterpret_cast<sockaddr*>(&client);
        // A datagram shorter than 48 bytes gets no answer. The wake from the destructor also lands
        // here, and the loop condition then sees the stop.
        if (recvfrom(descriptor, request.data(), request.size(), 0, from, &length) != std::ssize(request)) {
            continue;
        }
        const Packet reply = ReplyTo(request, clock.UnixMilliseconds());
        // Looked up for each request, so a changed condition applies from the next datagram on.
        switch (conditions.Get(ServiceName)) {
            case Condition::Up: sendto(descriptor, reply.data(), reply.size(), 0, from, length); break;
            case Condition::Nonsense:
                sendto(descriptor, reply.data(), NonsenseLength, 0, from, length);
                break;
            case Condition::Down:
            case Condition::Failing:
                // There is no connection to hang up on. An empty datagram fails the client just as quickly.
                sendto(descriptor, reply.data(), 0, 0, from, length);
                break;
            case Condition::Silent: break;
        }
    }
}

}  // namespace Services
