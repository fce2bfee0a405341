/*
 * Recognizes a byte-order mark, removes it and converts the rest to UTF-8. Both converters build a
 * string of code points first, with U+FFFD in place of anything that is no valid character. Input
 * without a mark is treated as UTF-8.
 */
#include "packages/table/text_decoding.h"

#include "engine/core/strings.h"

namespace Korvin::Table {
namespace {

std::string FromUtf16(Engine::ByteView bytes, bool bigEndian) {
    const auto isHighHalf = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLowHalf = [](char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
    std::u32string text;
    // An odd byte at the end is dropped.
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const char32_t unit =
            static_cast<unsigned char>(bytes[!bigEndian]) << 8 | static_cast<unsigned char>(bytes[bigEndian]);
        if (isLowHalf(unit) && !text.empty() && isHighHalf(text.back())) {
            // Joins two halves into one character: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            text.back() = 0x10000 + ((text.back() - 0xD800) << 10) + (unit - 0xDC00);
        } else {
            text += unit;
        }
    }
    // Halves left alone are replaced only now, since during the loop a high half may still meet
    // its partner.
    for (char32_t& point : text) {
        if (isHighHalf(point) || isLowHalf(point)) point = U'\uFFFD';
    }
    return Engine::EncodeUtf8(text);
}

std::string FromUtf32(Engine::ByteView bytes, bool bigEndian) {
    std::u32string text;
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        char32_t point = 0;
        for (int i = 0; i < 4; ++i)
            point = point << 8 | static_cast<unsigned char>(bytes[bigEndian ? i : 3 - i]);
        const bool isCharacter = point < 0xD800 || (point >= 0xE000 && point <= 0x10FFFF);
        text += isCharacter ? point : U'\uFFFD';
    }
    return Engine::EncodeUtf8(text);
}

}  // namespace

std::string DecodeText(Engine::ByteView bytes) {
    using namespace std::string_view_literals;
    // The UTF-32 mark has to be tested before the UTF-16 one, which is its first two bytes. The sv
    // suffix keeps the zero bytes in the literal.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return FromUtf32(bytes.substr(4), false);
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return Engine::ValidUtf8(std::string(bytes));
}

}  // namespace Korvin::Table
