// Conversions between bytes, little-endian words and hexadecimal digits.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/bytes.h"

namespace Nimbra::V2::Core::StrConvert {

// Anything but a hexadecimal digit counts as 0.
std::uint8_t HexToByte(char ch);
std::uint8_t HexToByte(char hch, char lch);
// Of an odd number of digits, the first is a byte by itself.
Engine::Bytes HexToByteArray(std::string_view hexString);
std::string ByteArrayToHex(Engine::ByteView byteArray);

// Takes all that follows the start when the length is 0 or less, and fills the last word up with zeros.
std::vector<std::uint32_t> StrToLongs(Engine::ByteView s, int startIdx = 0, int length = 0);
Engine::Bytes LongsToStr(std::span<const std::uint32_t> l);

}  // namespace Nimbra::V2::Core::StrConvert
