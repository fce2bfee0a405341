// Bytes as text: hexadecimal, Base64 and percent-encoding. Malformed input decodes to nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace Engine {

// In lower case.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

// The alphabet of tokens and addresses, written without padding and read with or without it.
std::string ToBase64Url(ByteView bytes);
std::optional<Bytes> FromBase64Url(std::string_view text);

// Everything but letters, digits and "-._~" is escaped. Decoding leaves a broken escape as it stands.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

}  // namespace Engine
