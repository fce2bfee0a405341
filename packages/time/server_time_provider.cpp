/*
 * Asks an NTP server for the time and, if that gives no usable answer, an HTTP address. Both paths
 * pass their result through ValidateDateTime and turn an exception derived from std::exception
 * into a failed answer, so the caller checks IsServerTime rather than catching those. The
 * constructor settles host, port and address once from the settings, and the fetches then use
 * those fields.
 */
#include "packages/time/server_time_provider.h"

#include "engine/core/format.h"
#include "engine/net/datagram.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"
#include "packages/settings-assets/zombie_object.h"
#include "packages/time/korvin_time_log.h"

namespace Korvin::Time {

using namespace Engine;

namespace {

constexpr double TimeoutSeconds = 5;
constexpr std::size_t NtpPacketBytes = 48;

// The addresses as the settings hold them; the ServerTimeProvider constructor expands and splits
// them before use.
struct KorvinTimeSettings : ZombieObject<KorvinTimeSettings> {
    // A host name; or a full address, whose host and port are then used.
    std::string NtpServerUrl;
    int NtpPort = 123;
    std::string HttpServerUrl;
};
// Boost.Describe sees only the members listed here, so a new setting has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(KorvinTimeSettings, (), (NtpServerUrl, NtpPort, HttpServerUrl))

DateTime ValidateDateTime(DateTime time) {
    // The first day of 2024 is accepted and the first day of 2124 is not. The exception ends in
    // the fetching method's handler and counts as a failed fetch.
    if (time < DateTime(2024, 1, 1) || time >= DateTime(2124, 1, 1))
        throw InvalidDataException("Invalid server time");
    // Keeps the ticks as they are and marks them as UTC; no zone shift takes place.
    return DateTime(time.Ticks, DateTimeKind::Utc);
}

DateTime ReadTransmitTime(const Bytes& reply) {
    // The reads below reach up to byte 47, so a shorter reply is refused first.
    if (reply.size() < NtpPacketBytes)
        throw InvalidDataException(Format("The reply has only {0} bytes.", reply.size()));
    const auto word = [&](std::size_t offset) {
        std::uint64_t value = 0;
        // Network order puts the highest byte first: bytes 00 00 01 02 give 258. The unsigned type
        // keeps bytes above 0x7F from turning negative.
        for (const unsigned char byte : reply.substr(offset, 4)) value = value << 8 | byte;
        return value;
    };
    // The transmit timestamp holds whole seconds at byte 40 and a 32-bit binary fraction at byte
    // 44. A fraction of 0x80000000 is half of 2^32, so times 1000 and shifted right by 32 it gives
    // 500 ms. The 64-bit words leave room for the multiplication.
    const std::uint64_t milliseconds = word(40) * 1000 + (word(44) * 1000 >> 32);
    // NTP counts its seconds from the start of 1900.
    return DateTime(1900, 1, 1) +
           TimeSpan{static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond};
}

}  // namespace

ServerTimeProvider::ServerTimeProvider() {
    const KorvinTimeSettings& settings = KorvinTimeSettings::Required();
    // A bare host name does not parse as an absolute address, so it is used as written together
    // with NtpPort from the settings.
    const std::optional<Uri> ntp = Uri::TryParseAbsolute(ServicesAddress::Expand(settings.NtpServerUrl));
    NtpServerUrl = ntp ? ntp->Host() : settings.NtpServerUrl;
    NtpPort = ntp ? ntp->Port() : settings.NtpPort;
    HttpServerUrl = ServicesAddress::Expand(settings.HttpServerUrl);
}

Task<ServerTimeDto> ServerTimeProvider::FetchServerTimeAsync(CancellationToken token) {
    const ServerTimeDto fromNtp = co_await FetchTimeFromNtpAsync(token);
    // The HTTP request is made only after NTP has failed, so a full failure can take both timeouts
    // in turn.
    if (fromNtp.IsServerTime) co_return fromNtp;
    co_return co_await FetchTimeFromCloudFuncAsync(token);
}

Task<ServerTimeDto> ServerTimeProvider::FetchTimeFromNtpAsync(CancellationToken token) const {
    constexpr char Version3Client = 0x1B;
    Bytes request(NtpPacketBytes, '\0');
    // 0x1B is 00 011 011 in binary: no leap warning, version 3, mode 3 for a client. The other 47
    // bytes stay zero.
    request[0] = Version3Client;
    std::string failure;
    try {
        DatagramPeer server = co_await FindDatagramPeer(NtpServerUrl, NtpPort);
        KorvinTimeLog::Verbose("Fetching time from NTP...");
        const Bytes reply = co_await ExchangeDatagram(std::move(server), request, TimeoutSeconds, token);
        const DateTime time = ValidateDateTime(ReadTransmitTime(reply));
        KorvinTimeLog::Verbose("Fetched time from NTP");
        co_return {time, true};
    } catch (const KeyNotFoundException&) {
        failure = "No NTP server found.";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    KorvinTimeLog::Verbose("Failed to fetch time from NTP, " + failure);
    co_return ServerTimeDto::CreateFailed();
}

Task<ServerTimeDto> ServerTimeProvider::FetchTimeFromCloudFuncAsync(CancellationToken token) const {
    try {
        KorvinTimeLog::Verbose("Fetching time from CloudFunction...");
        const WebResponse response = co_await SendWebRequest(
            {.Url = HttpServerUrl, .Limits = {.TotalSeconds = TimeoutSeconds}}, token);
        if (!response.IsSuccess()) throw IOException("Failed to get server time from HTTP server");
        KorvinTimeLog::Verbose("Fetched time from CloudFunction");
        const auto answer = FromJsonText<ServerTimeDto>(response.Body);
        // The function's own flag is passed on, so a well-formed reply that says false still
        // counts as a failure.
        co_return {ValidateDateTime(answer.Datetime), answer.IsServerTime};
    } catch (const std::exception& error) {
        KorvinTimeLog::Verbose(Format("Failed to fetch time from CloudFunction, {0}", error.what()));
        co_return ServerTimeDto::CreateFailed();
    }
}

}  // namespace Korvin::Time
