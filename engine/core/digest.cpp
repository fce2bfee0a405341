/*
 * Hashes, keys and random bytes come from single OpenSSL calls that write straight into a buffer
 * made at its full size beforehand. No state is kept between calls, and a failed keyed digest or
 * random draw ends in a CryptographicException instead of a buffer of zeros.
 */
#include "engine/core/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/errors.h"

namespace Engine {

Bytes Sha256(ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(UnsignedData(data), data.size(), WritableUnsignedData(digest));
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), UnsignedData(data), data.size(),
              WritableUnsignedData(digest), nullptr)) {
        throw CryptographicException("The keyed digest cannot be made.");
    }
    return digest;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count, '\0');
    // Only 1 means success; OpenSSL reports failure as 0 or as a negative number.
    if (RAND_bytes(WritableUnsignedData(bytes), static_cast<int>(count)) != 1) {
        throw CryptographicException("The system gives no random bytes.");
    }
    return bytes;
}

}  // namespace Engine
