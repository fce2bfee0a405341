#include "packages/event-logging/storage/game_event_data_serializer.h"

#include <zlib.h>

#include "engine/core/subscription.h"
#include "packages/crypto/aes_crypto_service.h"
#include "packages/event-logging/event_logging_klog.h"
#include "packages/event-logging/event_logging_settings.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

namespace {

constexpr int GzipWindowBits = 16 + MAX_WBITS;

// Runs deflate or inflate over the whole input.
Bytes Pump(z_stream& stream, int (*step)(z_streamp, int), ByteView input) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[4096];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, stream.avail_in == 0 && step == deflate ? Z_FINISH : Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw InvalidDataException("The gzip stream is not valid.");
        output.append(chunk, sizeof chunk - stream.avail_out);
    }
    return output;
}

Bytes Gzip(ByteView plain) {
    constexpr int DefaultMemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    const Subscription ending([&stream] { deflateEnd(&stream); });
    return Pump(stream, deflate, plain);
}

Bytes Gunzip(ByteView compressed) {
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    const Subscription ending([&stream] { inflateEnd(&stream); });
    return Pump(stream, inflate, compressed);
}

}  // namespace

GameEventDataSerializer::GameEventDataSerializer()
    : key(EventLoggingSettings::Required().EncryptionKey),
      initializationVector(EventLoggingSettings::Required().InitializationVector) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw EventLoggingKLog::Fatal(
            ArgumentException("Invalid key length. Key must be 128, 192, or 256 bits long."));
    }
    if (initializationVector.size() != 16) {
        throw EventLoggingKLog::Fatal(ArgumentException("Invalid IV length. IV must be 128 bits long."));
    }
}

Bytes GameEventDataSerializer::Serialize(const GameEventLogData& event) const {
    return AesCryptoService::EncryptWithIv(Gzip(ToJsonText(event)), key, initializationVector);
}

GameEventLogData GameEventDataSerializer::Deserialize(ByteView data) const {
    try {
        return FromJsonText<GameEventLogData>(
            Gunzip(AesCryptoService::Decrypt(initializationVector + Bytes(data), key)));
    } catch (const Exception& error) {
        throw InvalidDataException("A stored event is damaged: " + ErrorTypeName(error));
    }
}

}  // namespace Korvin::Analytics::EventLogging
