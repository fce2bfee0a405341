// Random texts, digests and the URL-safe Base64 that tokens are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Services {

// Unguessable: two hexadecimal digits for each of `bytes` random bytes.
std::string RandomHex(std::size_t bytes);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
// Takes the same time wherever the texts differ.
bool SecretsEqual(std::string_view left, std::string_view right);
std::string EncodeBase64Url(std::string_view data);
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace Services
