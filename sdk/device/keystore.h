// The stand-in for the platform's keystore: random secrets in a folder of their own that only the user can
// read, and AES-GCM under one of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Sdk::Keystore {

// The same random bytes at every call. A damaged file is an InvalidDataException that names it: replacing it
// would lose whatever the secret guards.
std::string GetOrCreateSecret(const std::string& name, std::size_t bytes);

// Gives printable text that only this device can read, and only under the same label.
std::string Protect(std::string_view label, std::string_view plain);
// Throws CryptographicException for text that was changed or protected elsewhere.
std::string Unprotect(std::string_view label, std::string_view text);

}  // namespace Sdk::Keystore
