// The cipher of the realtime connection: XXTEA over a frame of the payload, zeros up to a multiple of 8, a
// marker of 4 bytes and the number of zeros. Equal payloads give equal frames, as the backend expects. Any
// thread may call it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/bytes.h"

namespace Nimbra::V2::Core::TEACrypto {

using Key = std::array<std::uint32_t, 4>;

// The key that the backend shares. It and the marker are read once, from TEACryptoSetting.
const Key& BuiltInKey();

Engine::Bytes EncryptBytes(Engine::ByteView bytes, const Key& k = BuiltInKey());
// A wrong key or a damaged frame is a CryptographicException.
Engine::Bytes DecryptBytes(Engine::ByteView bytes, const Key& k = BuiltInKey());

// The frame in Base64. An empty text gives nothing, and one that is not Base64 a FormatException.
std::optional<std::string> Encrypt(std::string_view plainText, const Key& k = BuiltInKey());
std::optional<std::string> Decrypt(std::string_view cipherText, const Key& k = BuiltInKey());

// The key is the first 16 bytes of a text. One of fewer than 16 characters gives nothing.
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view teaKey);
std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view teaKey);
std::string GenerateTeaKey();

}  // namespace Nimbra::V2::Core::TEACrypto
