/*
 * Hexadecimal and both Base64 alphabets share one pair of routines, Encode and Decode, which move
 * bits through a small buffer and differ only in the alphabet and the bits per digit. The public
 * functions add what is special to each form: letter case, padding or the length check.
 * Percent-decoding reads its two digits through FromHex.
 */
#include "engine/core/encoding.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UrlDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Encode(ByteView bytes, std::string_view digits, int digitBits) {
    std::string text;
    unsigned buffer = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        // At most 5 bits wait here before a byte arrives, so 13 are in use at most and the 16-bit
        // mask cuts off only bits already written.
        buffer = (buffer << 8 | byte) & 0xFFFF;
        for (held += 8; held >= digitBits;) text += digits[(buffer >> (held -= digitBits)) % digits.size()];
    }
    // The last bits are filled up with zeros on the right. The byte 0x4D gives "T" for 010011,
    // then 01 becomes 010000, which is "Q".
    if (held > 0) text += digits[(buffer << (digitBits - held)) % digits.size()];
    return text;
}

std::optional<Bytes> Decode(std::string_view text, std::string_view digits, int digitBits) {
    Bytes bytes;
    unsigned buffer = 0;
    int held = 0;
    for (const char digit : text) {
        const std::size_t value = digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << digitBits | value) & 0xFFFF;
        held += digitBits;
        if (held >= 8) bytes += static_cast<char>(buffer >> (held -= 8));
    }
    // A whole digit left over means the text has an impossible length, such as "abc" in
    // hexadecimal or a single Base64 digit. Fewer bits are only filling and are dropped.
    return held < digitBits ? std::optional(bytes) : std::nullopt;
}

std::string_view WithoutPadding(std::string_view text) {
    // Base64 needs two padding signs at most; a third stays and makes Decode fail, as it is in no
    // alphabet.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ToHex(ByteView bytes) {
    return Encode(bytes, HexDigits, 4);
}

std::optional<Bytes> FromHex(std::string_view text) {
    return Decode(ToLower(text), HexDigits, 4);
}

std::string ToBase64(ByteView bytes) {
    std::string text = Encode(bytes, Base64Digits, 6);
    // The length is rounded up to a multiple of four, so "TQ" becomes "TQ==".
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    return text.size() % 4 == 0 ? Decode(WithoutPadding(text), Base64Digits, 6) : std::nullopt;
}

std::string ToBase64Url(ByteView bytes) {
    return Encode(bytes, UrlDigits, 6);
}

std::optional<Bytes> FromBase64Url(std::string_view text) {
    return Decode(WithoutPadding(text), UrlDigits, 6);
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = c == '.' || c == '~' || UrlDigits.find(c) != std::string_view::npos;
        // The cast keeps bytes above 0x7F from being formatted as negative numbers.
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // If the two characters are not hexadecimal, only the percent sign is copied and reading
        // goes on right after it.
        const auto byte = text.size() >= 3 && text[0] == '%' ? FromHex(text.substr(1, 2)) : std::nullopt;
        decoded += byte ? std::string_view(*byte) : text.substr(0, 1);
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

}  // namespace Engine
