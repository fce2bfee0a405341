/*
 * Turns random bytes and SHA-256 digests into hexadecimal text, and compares secrets.
 */
#include "services/secrets.h"

#include <openssl/crypto.h>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"

namespace Services {

std::string RandomHex(std::size_t bytes) {
    return Engine::ToHex(Engine::SecureRandomBytes(bytes));
}

std::string Sha256Hex(std::string_view data) {
    return Engine::ToHex(Engine::Sha256(data));
}

// The lengths are compared first, because CRYPTO_memcmp reads the same number of bytes from both
// sides.
bool SecretsEqual(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace Services
