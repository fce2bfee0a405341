// Brotli for the long messages of the realtime connection. What it writes is flushed but has no end marker,
// as the backend's is, so only a streaming decoder reads it.
#pragma once

#include "engine/core/bytes.h"
#include "engine/core/task.h"

namespace Nimbra::V2::Core {

enum class CompressionLevel { Optimal, Fastest, NoCompression };

namespace KorCompressor {

// A few bytes of Brotli can stand for gigabytes.
inline constexpr std::size_t MaxPayloadLength = 64 << 20;

Engine::Bytes Compress(std::string_view payload, CompressionLevel compressionLevel);
// With or without an end marker. Throws InvalidDataException; malformed UTF-8 is replaced.
std::string Decompress(Engine::ByteView bytes);

// The same on a pooled thread.
Engine::Task<Engine::Bytes> CompressAsync(std::string payload, CompressionLevel compressionLevel);
Engine::Task<std::string> DecompressAsync(Engine::Bytes bytes);

}  // namespace KorCompressor
}  // namespace Nimbra::V2::Core
