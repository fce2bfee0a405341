/*
 * Checks the AES functions against data written by openssl and against their own output, together
 * with the errors for bad input. V1 takes the key as it is and V2 takes a passphrase, and most
 * tests name the version they mean. The functions come in a Base64 form that returns text and a
 * byte form that returns a NativeAlloc buffer, whose own bounds and disposal are tested last.
 */
#include "packages/crypto/aes_crypto_service.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "packages/crypto/aes_crypto_settings.h"

namespace Korvin::AesCryptoService {
namespace {

// Made with the openssl program.
constexpr const char* Hello = "MDEyMzQ1Njc4OWFiY2RlZikATiwPih/N8fKgUHxJMDU=";

TEST(Aes, ReadsWhatAnotherToolWrote) {
    EXPECT_EQ(DecryptBase64String(Hello, "passphrase", Version::V2), "hello");
    // A wrong passphrase shows up as an exception and not as garbled text.
    EXPECT_THROW(DecryptBase64String(Hello, "another phrase", Version::V2), Engine::CryptographicException);
}

TEST(Aes, APlainKeyMayHaveAnyOfTheThreeSizes) {
    // Made with `openssl enc`, each with the key's first letters.
    const std::string key = "abcdefghijklmnopqrstuvwxyz012345";
    const std::pair<std::size_t, const char*> cases[] = {
        {16, "MDEyMzQ1Njc4OWFiY2RlZiD1XXPwHGGF3oWmbttlFYA="},
        {24, "MDEyMzQ1Njc4OWFiY2RlZv/O4vomgEZb0sNjRbtscXM="},
        {32, "MDEyMzQ1Njc4OWFiY2RlZqEGBRg3tPtaHLsphwqr03k="}};
    for (const auto& [size, data] : cases)
        EXPECT_EQ(DecryptBase64String(data, key.substr(0, size), Version::V1), "hello");
}

TEST(Aes, AnEmptyTextCannotBeDecrypted) {
    const std::string key(16, 'k');
    // Encrypting an empty text works, but its result is refused on the way back. A record of 16
    // arbitrary bytes fails in the same way.
    EXPECT_THROW(Decrypt(Encrypt("", key), key), Engine::ArgumentNullException);
    EXPECT_THROW(Decrypt(std::string(16, 'v'), key), Engine::ArgumentNullException);
}

TEST(Aes, EachEncryptionDiffersAndReadsBack) {
    for (const Version version : {Version::V1, Version::V2}) {
        // 24 characters suit both versions, as a plain key for V1 and as a passphrase for V2.
        const std::string key(24, 'k');
        const std::string first = NonAllocEncryptBytes("text", key, version).ToArray();
        // The same text under the same key must give different bytes each time, so equal texts
        // cannot be recognized by their encrypted form.
        EXPECT_NE(first, NonAllocEncryptBytes("text", key, version).ToArray());
        EXPECT_EQ(NonAllocDecryptBytes(first, key, version).ToArray(), "text");
    }
}

TEST(Aes, RefusesBadInput) {
    // Fifteen characters are no AES key size for V1, and the seven characters on the next line are
    // too few for a V2 passphrase.
    EXPECT_THROW(DecryptBase64String(Hello, std::string(15, 'k'), Version::V1), Engine::ArgumentException);
    EXPECT_THROW(DecryptBase64String(Hello, "7 chars", Version::V2), Engine::ArgumentException);
    // Two kinds of bad Base64 differ here: three characters are a wrong length and throw, while
    // the last check has a proper length with a foreign character and returns nullopt.
    EXPECT_THROW(DecryptBase64String("abc", "passphrase", Version::V2), Engine::ArgumentException);
    EXPECT_THROW(NonAllocDecryptBytes("short", "passphrase", Version::V2),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(NonAllocDecryptBytes(Hello, "passphrase", Version(2)), Engine::NotImplementedException);
    EXPECT_EQ(DecryptBase64String("ab!d", "passphrase", Version::V2), std::nullopt);
}

TEST(Aes, AnUnknownVersionIsRefusedBeforeTheSourceIsLookedAt) {
    const std::string key(16, 'k');
    const auto unknown = Version(2);
    // Each source here is blank or empty, which could be refused for its own sake. Getting
    // NotImplementedException proves that the version is checked first.
    EXPECT_THROW(DecryptBase64String(" ", key, unknown), Engine::NotImplementedException);
    EXPECT_THROW(EncryptBase64String("", key, unknown), Engine::NotImplementedException);
    EXPECT_THROW(NonAllocDecryptBytes("", key, unknown), Engine::NotImplementedException);
    EXPECT_THROW(NonAllocEncryptBytes("", key, unknown), Engine::NotImplementedException);
}

TEST(Aes, BytesAreRefusedOnlyWhenEmptyAndTextComesBackAsUtf8) {
    const std::string key(16, 'k');
    EXPECT_THROW(EncryptBase64String("", key, Version::V1), Engine::ArgumentNullException);
    // Two spaces are data like any other and come back unchanged.
    EXPECT_EQ(DecryptBase64String(EncryptBase64String("  ", key, Version::V1), key, Version::V1), "  ");
    // A malformed byte reads as U+FFFD in the text, and stays as it is in the bytes.
    const std::string malformed = "\xFFok";
    EXPECT_EQ(DecryptBase64String(EncryptBase64String(malformed, key, Version::V1), key, Version::V1),
              "\xEF\xBF\xBDok");
    // Encrypt is called without a version and read back as V1, so V1 must remain its default.
    EXPECT_EQ(NonAllocDecryptBytes(Encrypt(malformed, key), key, Version::V1).ToArray(), malformed);
}

TEST(Aes, TheShippedKeyIsAValidOne) {
    EXPECT_EQ(
        DecryptBase64String(EncryptBase64String("text", PublicKey(), Version::V1), PublicKey(), Version::V1),
        "text");
}

TEST(NativeAlloc, GuardsItsBoundsAndItsDisposal) {
    NativeAlloc<int> buffer(2);
    buffer[0] = 7;
    buffer[1] = 8;
    EXPECT_EQ(buffer.ToArray(), (std::vector{7, 8}));
    // With two elements the last index is 1, so 2 is the first one outside.
    EXPECT_THROW(buffer[2], Engine::ArgumentOutOfRangeException);
    buffer.Dispose();
    // A second disposal does nothing. Afterwards ToArray reports the disposal, while indexing
    // reports a range error, even for index 0.
    buffer.Dispose();
    EXPECT_THROW(buffer.ToArray(), Engine::ObjectDisposedException);
    EXPECT_THROW(buffer[0], Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(NativeAlloc<int>(0), Engine::ArgumentNullException);
}

}  // namespace
}  // namespace Korvin::AesCryptoService
