// AES in CBC mode with PKCS#7 padding; encrypted data begins with its 16-byte initialisation vector. Any
// thread may call it. A wrong key or damaged data is a CryptographicException.
#pragma once

#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "packages/crypto/native_alloc.h"

namespace Korvin::AesCryptoService {

enum class Version {
    V1 = 0,  // the key is the AES key itself: 16, 24 or 32 bytes
    V2 = 1,  // the key is a passphrase
};

// Nothing when the source is not Base64. These two also insist on a passphrase of 8 characters or more.
std::optional<std::string> DecryptBase64String(std::string_view source, std::string_view key,
                                               Version version);
std::string EncryptBase64String(Engine::ByteView source, std::string_view key, Version version);

NativeAlloc<char> NonAllocDecryptBytes(Engine::ByteView source, Engine::ByteView key, Version version);
NativeAlloc<char> NonAllocEncryptBytes(Engine::ByteView source, Engine::ByteView key, Version version);

// The cipher alone, with an AES key. Data that holds nothing is an ArgumentNullException to decrypt.
Engine::Bytes Decrypt(Engine::ByteView source, Engine::ByteView keyBytes);
Engine::Bytes Encrypt(Engine::ByteView source, Engine::ByteView keyBytes);
// For a format that fixes its initialisation vector: the result does not begin with it.
Engine::Bytes EncryptWithIv(Engine::ByteView source, Engine::ByteView keyBytes, Engine::ByteView iv);

namespace V1 {
void ValidateKeyLength(std::size_t length);
}

namespace V2 {
inline constexpr int Bit256 = 32;
inline constexpr int IterationCount = 4096;

void ValidateKeyLength(std::size_t length);
// PBKDF2 with HMAC-SHA1, salted with the passphrase's own SHA-256.
Engine::Bytes GenerateKeyToBytes(Engine::ByteView key, int byteCount = Bit256);
}  // namespace V2

}  // namespace Korvin::AesCryptoService
