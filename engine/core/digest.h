// SHA-256 digests, their keyed form, and random bytes fit for keys and tokens. Any thread may call them.
#pragma once

#include <cstddef>

#include "engine/core/bytes.h"

namespace Engine {

// The 32 raw bytes of the digest.
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);

// Unguessable, unlike Random. Throws CryptographicException when the system has none to give.
Bytes SecureRandomBytes(std::size_t count);

}  // namespace Engine
