// The wire format itself is checked against an independent peer, under the label "realtime".

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "packages/nimbra-core/wire/kor_compressor.h"
#include "packages/nimbra-core/wire/str_convert.h"
#include "packages/nimbra-core/wire/tea_crypto.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;
using namespace TEACrypto;

TEST(FrameCipher, PadsToWholeBlocksAndGivesThePayloadBack) {
    // A frame is the payload and at least five more bytes, rounded up to a multiple of eight: 3 +
    // 5 fits in 8, 4 + 5 needs 16, and 1000 + 5 needs 1008.
    for (const auto& [length, frame] : {std::pair(0u, 8u), {3, 8}, {4, 16}, {11, 16}, {1000, 1008}}) {
        const Bytes payload(length, '\xE9');
        EXPECT_EQ(EncryptBytes(payload).size(), frame);
        EXPECT_EQ(DecryptBytes(EncryptBytes(payload)), payload);
    }
}

TEST(FrameCipher, RefusesWhatItDidNotWrite) {
    Bytes flipped = EncryptBytes("payload");
    flipped[2] ^= 1;
    // A changed bit, a frame made with another key and a length that is no multiple of eight all
    // give the same message, so a caller cannot tell them apart.
    for (const Bytes& frame : {flipped, EncryptBytes("payload", {1, 2, 3, 4}), Bytes("12345")})
        EXPECT_THAT([&] { DecryptBytes(frame); },
                    testing::ThrowsMessage<CryptographicException>("MissMatched."));
    EXPECT_THROW(DecryptBytes("1234"), CryptographicException);
    EXPECT_THROW(Decrypt("not Base64!"), FormatException);
    // Empty text has no encrypted form here, whereas EncryptBytes turns an empty payload into a
    // frame of eight bytes.
    EXPECT_EQ(Encrypt(""), std::nullopt);
}

TEST(FrameCipher, TakesAKeyFromSixteenCharacters) {
    // Fifteen characters are one too few for a key, which gives no result instead of an exception.
    EXPECT_EQ(Encrypt("text", "abcdabcdabcdabc"), std::nullopt);
    // Characters after the sixteenth are ignored. Each four make one word with the first in the
    // lowest byte, so "abcd" is 0x64636261. Comparing the outputs works because equal text and key
    // give equal output.
    EXPECT_EQ(Encrypt("text", "abcdabcdabcdabcdignored"),
              Encrypt("text", Key{0x64636261, 0x64636261, 0x64636261, 0x64636261}));
    const std::string key = GenerateTeaKey();
    EXPECT_EQ(Decrypt(Encrypt("한글", key).value(), key), "한글");
}

TEST(StrConvert, IsLenientAndStaysInsideItsInput) {
    // An odd number of digits is read as if a zero stood in front: 0A, BC.
    EXPECT_EQ(StrConvert::HexToByteArray("abC"), "\x0A\xBC");
    // A character that is no hex digit counts as zero.
    EXPECT_EQ(StrConvert::HexToByteArray("G1"), "\x01");
    // The fifth byte starts a second word, whose missing bytes are zero.
    EXPECT_THAT(StrConvert::StrToLongs("\1\2\3\4\5"), testing::ElementsAre(0x04030201, 5));
    // Sixteen bytes are asked for from offset 2, but only one is left, and reading must stop
    // there.
    EXPECT_THAT(StrConvert::StrToLongs("\1\2\3", 2, 16), testing::ElementsAre(3));
}

TEST(Compressor, ReadsItsOwnUnfinishedStreamsAndNoOthers) {
    using enum CompressionLevel;
    using namespace KorCompressor;
    for (const std::string& payload : {std::string(), std::string("한글 😀")}) {
        for (const CompressionLevel level : {Optimal, Fastest, NoCompression})
            EXPECT_EQ(Testing::Await(DecompressAsync(Testing::Await(CompressAsync(payload, level)))),
                      payload);
    }
    const std::string longerThanTheWindow(5 << 20, 'x');
    // EXPECT_TRUE keeps a failure from printing two texts of 5,242,880 bytes.
    EXPECT_TRUE(Decompress(Compress(longerThanTheWindow, Fastest)) == longerThanTheWindow);
    // The payload is treated as UTF-8 text: FF can never occur in it and comes back as the
    // replacement character, so arbitrary bytes do not survive the trip.
    EXPECT_EQ(Decompress(Compress("a\xFF", Fastest)), "a\uFFFD");
    EXPECT_THROW(Decompress("\x11\xFF\xFF\xFF"), InvalidDataException);
    // The limit applies to the plain payload: one byte too many is refused, however small a run of
    // one letter becomes when compressed.
    EXPECT_THROW(Decompress(Compress(std::string(MaxPayloadLength + 1, 'x'), Fastest)), InvalidDataException);
}

}  // namespace
}  // namespace Nimbra::V2::Core
