// Random texts and digests for the accounts and tokens the services hand out.
#pragma once

#include <string>
#include <string_view>

namespace Services {

// Unguessable: two hexadecimal digits for each of `bytes` random bytes.
std::string RandomHex(std::size_t bytes);
std::string Sha256Hex(std::string_view data);
// Takes the same time wherever the texts differ.
bool SecretsEqual(std::string_view left, std::string_view right);

}  // namespace Services
