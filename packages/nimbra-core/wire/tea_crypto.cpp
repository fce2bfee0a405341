/*
 * Encrypting lays the payload out as a frame, reads it as words, runs them through XXTEA and turns
 * them back into bytes. Decrypting undoes the cipher first, then checks the marker before it cuts
 * the payload out. The text overloads put Base64 around this, and those with a text key first turn
 * it into four words. The built-in key and the marker come from one settings object, loaded at
 * first use and shared from then on.
 */
#include "packages/nimbra-core/wire/tea_crypto.h"

#include "engine/core/encoding.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "packages/nimbra-core/wire/str_convert.h"
#include "packages/settings-assets/zombie_object.h"

namespace Nimbra::V2::Core {
using namespace Engine;
using TEACrypto::Key;

struct TEACryptoSetting : Korvin::ZombieObject<TEACryptoSetting> {
    Key _teakeyArr{};
    std::array<std::uint8_t, 4> _magicNumber{};
};
BOOST_DESCRIBE_STRUCT(TEACryptoSetting, (), (_teakeyArr, _magicNumber))

namespace {

using Block = std::vector<std::uint32_t>;

constexpr std::uint32_t Delta = 0x9E3779B9;
// The marker and the count of zeros.
constexpr std::size_t TrailerLength = 5;
constexpr int KeyLength = 16;

// An empty result of the load is kept as well, so later calls throw again without another attempt.
const TEACryptoSetting& Setting() {
    static const auto setting = TEACryptoSetting::Load();
    if (!setting) throw FileNotFoundException("The settings file TEACryptoSetting.json is missing.");
    return *setting;
}

Bytes Marker() {
    return {Setting()._magicNumber.begin(), Setting()._magicNumber.end()};
}

// Short blocks get more rounds: 2 words give 6 + 26 = 32, 13 give 10, and 53 or more give 6. The
// block must not be empty, and the frame sizes below ensure at least 2 words.
std::uint32_t Rounds(const Block& v) {
    return static_cast<std::uint32_t>(6 + 52 / v.size());
}

// What word p takes from its two neighbours in the round with that sum.
std::uint32_t Mix(const Block& v, std::size_t p, std::uint32_t sum, const Key& k) {
    // The words form a ring: the first one's left neighbour is the last, and the last one's right
    // neighbour is the first.
    const std::uint32_t z = v[(p == 0 ? v.size() : p) - 1];
    const std::uint32_t y = v[p + 1 == v.size() ? 0 : p + 1];
    const std::uint32_t e = (sum >> 2) & 3;
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

Block Encipher(Block v, const Key& k) {
    for (std::uint32_t round = 1; round <= Rounds(v); ++round) {
        for (std::size_t p = 0; p < v.size(); ++p) v[p] += Mix(v, p, round * Delta, k);
    }
    return v;
}

Block Decipher(Block v, const Key& k) {
    for (std::uint32_t round = Rounds(v); round > 0; --round) {
        // Runs from the last word to the first, so that each Mix sees the same neighbours as when
        // the word was enciphered: the left one still changed by this round, the right one already
        // restored.
        for (std::size_t p = v.size(); p-- > 0;) v[p] -= Mix(v, p, round * Delta, k);
    }
    return v;
}

std::optional<Key> KeyOf(std::string_view teaKey) {
    // Counts UTF-16 units, while the key takes bytes. UTF-8 never has fewer bytes than units, so
    // 16 bytes are there; what follows them has no effect on the key.
    if (Utf16Length(teaKey) < KeyLength) return std::nullopt;
    const Block words = StrConvert::StrToLongs(teaKey, 0, KeyLength);
    return Key{words[0], words[1], words[2], words[3]};
}

}  // namespace

const Key& TEACrypto::BuiltInKey() {
    return Setting()._teakeyArr;
}

Bytes TEACrypto::EncryptBytes(ByteView bytes, const Key& k) {
    // A payload of 10 bytes makes 15 with the trailer and gets 1 zero; one of 3 bytes makes 8 and
    // gets none.
    const std::size_t padding = (8 - (bytes.size() + TrailerLength) % 8) % 8;
    const Bytes frame = Bytes(bytes) + Bytes(padding, '\0') + Marker() + static_cast<char>(padding);
    return StrConvert::LongsToStr(Encipher(StrConvert::StrToLongs(frame), k));
}

Bytes TEACrypto::DecryptBytes(ByteView bytes, const Key& k) {
    // Also keeps the subtraction for markerStart from wrapping around.
    if (bytes.size() < TrailerLength)
        throw CryptographicException(Format("A frame of {0} bytes is too short.", bytes.size()));
    Bytes frame = StrConvert::LongsToStr(Decipher(StrConvert::StrToLongs(bytes), k));
    const std::size_t markerStart = frame.size() - TrailerLength;
    if (!ByteView(frame).substr(markerStart).starts_with(Marker()))
        throw CryptographicException("MissMatched.");
    // Through an unsigned byte, since a negative char would become a huge size. In a frame of 16
    // bytes the marker starts at 11, so a count of 1 leaves a payload of 10.
    const std::size_t padding = static_cast<std::uint8_t>(frame.back());
    if (padding > markerStart) throw CryptographicException("The frame has more padding than bytes.");
    frame.resize(markerStart - padding);
    return frame;
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view plainText, const Key& k) {
    if (plainText.empty()) return std::nullopt;
    return ToBase64(EncryptBytes(plainText, k));
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view cipherText, const Key& k) {
    if (cipherText.empty()) return std::nullopt;
    const auto bytes = FromBase64(cipherText);
    if (!bytes) throw FormatException("The cipher text is not Base64.");
    return ValidUtf8(DecryptBytes(*bytes, k));
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view plainText, std::string_view teaKey) {
    const auto key = KeyOf(teaKey);
    return key ? Encrypt(plainText, *key) : std::nullopt;
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view cipherText, std::string_view teaKey) {
    const auto key = KeyOf(teaKey);
    return key ? Decrypt(cipherText, *key) : std::nullopt;
}

std::string TEACrypto::GenerateTeaKey() {
    return ToText(DateTime::UtcNow().ToUnixMilliseconds() * Random().Next(65536), "D16");
}

}  // namespace Nimbra::V2::Core
