/*
 * Checks the text helpers: number and item formatting, splitting and parsing, UTF-8 and UTF-16
 * lengths, Base64, hex and URL encodings, digests and the description of nested errors. Most tests
 * are tables of input and expected output, with the edge cases beside the plain ones. Malformed
 * input is expected to give an empty result or to come back as it stands, rather than to throw.
 */
#include <gtest/gtest.h>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

// The gap between the values leaves numbers such as 2 that have no name, which the formatting test
// needs.
enum class Fruit { Apple, Pear = 5 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

TEST(Format, WritesNumbers) {
    // Halves round away from zero, as 2.5 to 3, and a carry may add a digit, as 99.96 to 100.0. A
    // negative number that rounds to zero loses its sign. The last row is the one value whose
    // negation does not fit in 64 bits, so its digits cannot be had by simply flipping the sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {{7, "00", "07"},
                                                                     {-7, "D2", "-07"},
                                                                     {1234567, "#,0", "1,234,567"},
                                                                     {0, "#,##0", "0"},
                                                                     {-1000, "N0", "-1,000"},
                                                                     {2.5f, "F0", "3"},
                                                                     {0.15f, "F1", "0.2"},
                                                                     {99.96, "F1", "100.0"},
                                                                     {-0.04, "F1", "0.0"},
                                                                     {0.1f, "", "0.1"},
                                                                     {3.0, "", "3"},
                                                                     {1e-7, "F2", "0.00"},
                                                                     {1.5, "0.##", "1.5"},
                                                                     {0.256, "0.#%", "25.6%"},
                                                                     {10, "X2", "0A"},
                                                                     {-1, "X8", "FFFFFFFF"},
                                                                     {0.26f, "G1", "0.3"},
                                                                     {0, "#", ""},
                                                                     {INT64_MIN, "", "-9223372036854775808"}};
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, FillsItems) {
    // Doubled braces stand for one, so "{{{2}}}" is a brace, an item and a brace. Fruit{2} has no
    // name and is written as its number, and an empty optional writes nothing.
    EXPECT_EQ(Format("{1} {0} {{{2}}} {3}{4}", "a", true, Fruit::Pear, Fruit{2}, std::optional<int>()),
              "True a {Pear} 2");
    // A positive width pads on the left and a negative one on the right. What follows the colon is
    // handed to the date as its own format.
    EXPECT_EQ(Format("[{0,3}|{0,-3}] {1:HH:mm}", 1, DateTime(2025, 3, 7, 16, 5)), "[  1|1  ] 16:05");
}

TEST(Format, ReturnsABadPatternAsItStands) {
    // One argument is given, so "{1}" is out of range. The huge precision and width must be turned
    // down before that much text is made.
    for (const char* pattern :
         {"{1}", "{", "a}", "{x}", "{}", "{-1}", "{0", "{0:Q}", "{0:D999999999999}", "{0,99999999}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
}

TEST(Strings, SplitsAndTrims) {
    // A separator at the end is followed by one more empty piece.
    EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split(",a,,", ',', SplitOptions::RemoveEmptyEntries), std::vector<std::string>{"a"});
    EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
}

TEST(Strings, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInteger(" +12 "), 12);
    // The last text is one more than an int holds. Groups such as "1,000" are refused here, though
    // ParseFloat takes them.
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "1,000", "2147483648"})
        EXPECT_FALSE(ParseInteger(text)) << text;
    EXPECT_EQ(ParseFloat("1,000.5"), 1000.5f);
    EXPECT_FALSE(ParseFloat("1.5f"));
    EXPECT_EQ(ParseEnum<Fruit>("pear", true), Fruit::Pear);
    // Case counts unless the second argument says otherwise.
    EXPECT_FALSE(ParseEnum<Fruit>("pear"));
}

TEST(Strings, CountsUtf16Units) {
    // The letter and the syllable take one unit each and the emoji takes two, a surrogate pair,
    // which makes four.
    EXPECT_EQ(Utf16Length("a한😀"), 4u);
    // Three units would cut the emoji's pair in half, so the prefix stops after two.
    EXPECT_EQ(Utf16Prefix("a한😀", 3), "a한");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀\xFF")), "aé한😀\uFFFD");
    // In turn: an overlong form, an encoded surrogate, a sequence cut short and a continuation
    // byte with nothing before it.
    for (const char* text : {"\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\x80"}) EXPECT_FALSE(IsValidUtf8(text));
}

TEST(Encoding, MatchesKnownTextsAndRefusesMalformedOnes) {
    // The lengths cover both amounts of padding and none.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding left out, too much of it, a letter after it and a sign outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"}) EXPECT_FALSE(FromBase64(text)) << text;
    EXPECT_EQ(ToBase64Url("\xFB\xFF"), "-_8");
    EXPECT_EQ(FromHex("fF01"), "\xFF\x01");
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_EQ(UrlEncode("a b/é~"), "a%20b%2F%C3%A9~");
    // An escape that is malformed or cut off stays as it was written.
    EXPECT_EQ(UrlDecode("a%20b%zz%2"), "a b%zz%2");
}

TEST(Digest, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Two fair draws of 16 bytes agree with a chance of 1 in 2 to the 128th, so equality would
    // mean that the source repeats itself.
    const Bytes first = SecureRandomBytes(16), second = SecureRandomBytes(16);
    EXPECT_EQ(first.size(), 16U);
    EXPECT_NE(first, second);
}

TEST(Errors, DescribeTheirCauses) {
    // The cause travels as an exception_ptr, so the description has to rethrow it to learn its
    // type and message.
    const InvalidOperationException error("outer", std::make_exception_ptr(ArgumentException("bad", "id")));
    EXPECT_EQ(DescribeError(error),
              "InvalidOperationException: outer ---> ArgumentException: bad (Parameter 'id')");
}

}  // namespace
}  // namespace Engine
