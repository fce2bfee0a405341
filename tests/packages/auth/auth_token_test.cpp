/*
 * Checks how AuthToken reads the claims of a JWT and how AuthTokenStorage keeps tokens in the
 * preferences. The token tests build their input with Jwt and expect unreadable text to yield
 * empty claims, not an exception, from the accessors. The storage test follows one record from
 * plain JSON through its protected form to a damaged copy.
 */
#include <gmock/gmock.h>

#include "engine/core/encoding.h"
#include "engine/core/json.h"
#include "engine/host/data_folder.h"
#include "engine/host/preferences.h"
#include "packages/auth/tokens/auth_token_storage.h"

namespace Korvin::Auth {
namespace {

using namespace Engine;

// The last segment is an ordinary word, so the claims are read without the signature being
// verified.
std::string Jwt(std::string_view payload) {
    return "e30." + ToBase64Url(payload) + ".signature";
}

TEST(AuthToken, ReadsItsClaims) {
    // The second value is the refresh token, and a blank one counts as missing.
    const AuthToken token{Jwt(R"({"sub":"ann","iat":1000,"exp":4600,"other":[]})"), " "};
    EXPECT_EQ(token.AccountId(), "ann");
    EXPECT_FALSE(token.CanReissue());
    const DateTime now = DateTime::FromUnixSeconds(4000);
    // At 4000 exactly 600 seconds remain until 4600, and the limit itself counts as expiring. One
    // tick earlier slightly more than 600 seconds remain.
    EXPECT_TRUE(token.IsAccessTokenExpiringWithin(now, TimeSpan::FromSeconds(600)));
    EXPECT_FALSE(token.IsAccessTokenExpiringWithin(now - TimeSpan{1}, TimeSpan::FromSeconds(600)));
}

TEST(AuthToken, ASegmentDecodesInEitherAlphabet) {
    const std::string payload = R"({"sub":"~~~?"})";
    // Makes sure the payload uses a character in which the two alphabets differ, as otherwise the
    // loop would try the same segment twice.
    ASSERT_THAT(ToBase64(payload), testing::ContainsRegex("[+/]"));
    for (const std::string& segment : {ToBase64Url(payload), ToBase64(payload)}) {
        EXPECT_EQ(AuthToken{"e30." + segment + ".s"}.AccountId(), "~~~?") << segment;
    }
    // Five characters leave one over after a group of four, and its six bits cannot make a byte.
    EXPECT_THROW(AuthToken::DecodeBase64("abcde"), FormatException);
}

TEST(AuthToken, AnUnreadableExpiryNeverComes) {
    // In turn: no text, two segments, a segment that is not Base64, four segments, broken JSON, a
    // zero expiry, and an expiry beyond the range of DateTime.
    for (const std::string& text : {std::string(), std::string("a.b"), std::string("a.*.c"), Jwt("{}") + ".d",
                                    Jwt("{"), Jwt(R"({"exp":0})"), Jwt(R"({"exp":9000000000000000})")}) {
        const AuthToken token{text};
        EXPECT_EQ(token.AccountId(), "") << text;
        EXPECT_FALSE(token.IsAccessTokenExpiringWithin(DateTime::MaxValue(), TimeSpan::FromHours(1))) << text;
    }
    EXPECT_THROW(AuthToken::ExtractJwtPayload("a.b"), InvalidJwtFormatException);
}

TEST(AuthTokenStorage, ProtectsAPlainRecordAndRefusesAChangedOne) {
    const std::string key = AuthTokenStorage::DefaultStorageKey;
    const AuthToken tokens{"access", "refresh", "id"};
    // Writes the record as plain JSON. Reading it through the storage returns the tokens and also
    // replaces the record with a protected one, which the next steps inspect.
    Preferences::SetString(key, ToJsonText(tokens));
    EXPECT_EQ(AuthTokenStorage::Create("")->Get(), tokens);

    Preferences::Reload();
    Bytes record = FromBase64(Preferences::GetString(key)).value();
    EXPECT_THAT(record, testing::Not(testing::HasSubstr("refresh")));
    EXPECT_EQ(AuthTokenStorage::Create(" ")->Get(), tokens);
    using std::filesystem::perms;
    EXPECT_EQ(status(DataFolder::Path() / "keystore/record-key").permissions(),
              perms::owner_read | perms::owner_write);

    // Flipping one bit is enough for the whole record to be refused, and the caller gets an empty
    // token instead of an exception.
    record[record.size() - 3] ^= 1;
    Preferences::SetString(key, ToBase64(record));
    EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken());
}

}  // namespace
}  // namespace Korvin::Auth
