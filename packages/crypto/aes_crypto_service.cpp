#include "packages/crypto/aes_crypto_service.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Korvin::AesCryptoService {
namespace {

using namespace Engine;

constexpr int BlockSize = 16;
constexpr const char* NothingToDecrypt = "복호화할 내용물이 존재하지 않거나 비어있습니다.";
constexpr const char* NothingToEncrypt = "암호화할 내용물이 존재하지 않거나 비어있습니다.";

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(ByteView key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptographicException("An AES key has 16, 24 or 32 bytes.");
    }
}

Bytes RunCipher(Direction direction, ByteView input, ByteView key, ByteView iv) {
    if (input.size() > INT_MAX - BlockSize) throw CryptographicException("The data is too large.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, UnsignedData(key), UnsignedData(iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), WritableUnsignedData(output), &body, UnsignedData(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), WritableUnsignedData(output) + body, &tail)) {
        throw CryptographicException("The key is wrong or the data is damaged.");
    }
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

NativeAlloc<char> BufferOf(ByteView bytes) {
    NativeAlloc<char> buffer(static_cast<int>(bytes.size()));
    bytes.copy(buffer.ToPointer(), bytes.size());
    return buffer;
}

// The version picks the scheme before anything else is looked at.
bool IsV2(Version version) {
    if (version != Version::V1 && version != Version::V2) throw NotImplementedException();
    return version == Version::V2;
}

// The AES key made from a key text, wiped before its memory goes back.
class AesKey {
public:
    AesKey(ByteView key, bool isV2) : bytes(isV2 ? V2::GenerateKeyToBytes(key) : Bytes(key)) {}
    AesKey(const AesKey&) = delete;
    AesKey& operator=(const AesKey&) = delete;
    ~AesKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }

    ByteView View() const { return bytes; }

private:
    Bytes bytes;
};

void RequireKey(std::string_view key) {
    if (IsBlank(key)) throw ArgumentNullException("key", "키 값이 비었습니다.");
}

void ValidateKeyLength(std::string_view key, bool isV2) {
    (isV2 ? V2::ValidateKeyLength : V1::ValidateKeyLength)(Utf16Length(key));
}

}  // namespace

std::optional<std::string> DecryptBase64String(std::string_view source, std::string_view key,
                                               Version version) {
    const bool isV2 = IsV2(version);
    if (IsBlank(source)) throw ArgumentNullException("source", NothingToDecrypt);
    RequireKey(key);
    if (source.size() % 4 != 0) throw ArgumentException("Base64 형식이 아닙니다.", "source");
    ValidateKeyLength(key, isV2);
    const std::optional<Bytes> data = FromBase64(source);
    if (!data) return std::nullopt;
    return ValidUtf8(Decrypt(*data, AesKey(key, isV2).View()));
}

// Only empty bytes are nothing to encrypt: blanks are data like any other.
std::string EncryptBase64String(ByteView source, std::string_view key, Version version) {
    const bool isV2 = IsV2(version);
    if (source.empty()) throw ArgumentNullException("source", NothingToEncrypt);
    RequireKey(key);
    ValidateKeyLength(key, isV2);
    return ToBase64(Encrypt(source, AesKey(key, isV2).View()));
}

NativeAlloc<char> NonAllocDecryptBytes(ByteView source, ByteView key, Version version) {
    const bool isV2 = IsV2(version);
    if (source.empty()) throw ArgumentNullException("source", NothingToDecrypt);
    return BufferOf(Decrypt(source, AesKey(key, isV2).View()));
}

NativeAlloc<char> NonAllocEncryptBytes(ByteView source, ByteView key, Version version) {
    const bool isV2 = IsV2(version);
    if (source.empty()) throw ArgumentNullException("source", NothingToEncrypt);
    return BufferOf(Encrypt(source, AesKey(key, isV2).View()));
}

Bytes Decrypt(ByteView source, ByteView keyBytes) {
    if (source.size() < BlockSize)
        throw ArgumentOutOfRangeException("source", "The data is shorter than its initialisation vector.");
    const ByteView iv = source.substr(0, BlockSize), cipherText = source.substr(BlockSize);
    Bytes plain = cipherText.empty() ? Bytes() : RunCipher(Direction::Decrypt, cipherText, keyBytes, iv);
    if (plain.empty()) throw ArgumentNullException("size", "The data holds nothing.");
    return plain;
}

Bytes Encrypt(ByteView source, ByteView keyBytes) {
    const Bytes iv = SecureRandomBytes(BlockSize);
    return iv + EncryptWithIv(source, keyBytes, iv);
}

Bytes EncryptWithIv(ByteView source, ByteView keyBytes, ByteView iv) {
    if (iv.size() != BlockSize) throw ArgumentOutOfRangeException("iv");
    return RunCipher(Direction::Encrypt, source, keyBytes, iv);
}

void V1::ValidateKeyLength(std::size_t length) {
    if (length != 16 && length != 24 && length != 32)
        throw ArgumentException("키값의 크기가 16, 24, 32 이여야 합니다.", "length");
}

void V2::ValidateKeyLength(std::size_t length) {
    if (length < 8)
        throw ArgumentException("키 값의 크기가 너무 작습니다. 최소 크기는 8 이상이여야 합니다.", "length");
}

Bytes V2::GenerateKeyToBytes(ByteView key, int byteCount) {
    const Bytes salt = Sha256(key);
    Bytes derived(static_cast<std::size_t>(byteCount), '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(key.data(), static_cast<int>(key.size()), UnsignedData(salt),
                                static_cast<int>(salt.size()), IterationCount, byteCount,
                                WritableUnsignedData(derived))) {
        throw CryptographicException("The key cannot be derived.");
    }
    return derived;
}

}  // namespace Korvin::AesCryptoService
