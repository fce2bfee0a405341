#include "packages/nimbra-core/wire/str_convert.h"

#include <algorithm>
#include <charconv>

#include "engine/core/encoding.h"

namespace Nimbra::V2::Core {
using namespace Engine;

std::uint8_t StrConvert::HexToByte(char ch) {
    std::uint8_t value = 0;
    std::from_chars(&ch, &ch + 1, value, 16);
    return value;
}

std::uint8_t StrConvert::HexToByte(char hch, char lch) {
    return static_cast<std::uint8_t>(HexToByte(hch) << 4 | HexToByte(lch));
}

Bytes StrConvert::HexToByteArray(std::string_view hexString) {
    const std::string pairs = std::string(hexString.size() % 2, '0').append(hexString);
    Bytes bytes;
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        bytes += static_cast<char>(HexToByte(pairs[i], pairs[i + 1]));
    return bytes;
}

std::string StrConvert::ByteArrayToHex(ByteView byteArray) {
    return ToHex(byteArray);
}

std::vector<std::uint32_t> StrConvert::StrToLongs(ByteView s, int startIdx, int length) {
    s.remove_prefix(std::min<std::size_t>(std::max(startIdx, 0), s.size()));
    if (length > 0) s = s.substr(0, length);
    std::vector<std::uint32_t> words((s.size() + 3) / 4);
    for (std::size_t i = 0; i < s.size(); ++i)
        words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(s[i])} << (i % 4 * 8);
    return words;
}

Bytes StrConvert::LongsToStr(std::span<const std::uint32_t> l) {
    Bytes bytes(l.size() * 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(l[i / 4] >> (i % 4 * 8));
    return bytes;
}

}  // namespace Nimbra::V2::Core
