#include "sdk/device/keystore.h"

#include <openssl/evp.h>

#include <filesystem>
#include <memory>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/host/data_folder.h"

namespace Sdk::Keystore {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr int KeyBytes = 32, NonceBytes = 12, TagBytes = 16;

void Check(bool succeeded) {
    if (!succeeded) throw CryptographicException("The protected record is damaged, or is not this device's.");
}

enum class Direction { Decrypt, Encrypt };

// Encrypting writes the tag; decrypting checks it.
std::string RunCipher(Direction direction, std::string_view nonce, std::string_view label,
                      std::string_view input, std::string& tag) {
    const bool encrypts = direction == Direction::Encrypt;
    const std::string key = GetOrCreateSecret("record-key", KeyBytes);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const cipher = owner.get();
    std::string output(input.size(), '\0');
    int length = 0;
    Check(cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, UnsignedData(key),
                                      UnsignedData(nonce), encrypts));
    Check(EVP_CipherUpdate(cipher, nullptr, &length, UnsignedData(label), static_cast<int>(label.size())));
    Check(EVP_CipherUpdate(cipher, WritableUnsignedData(output), &length, UnsignedData(input),
                           static_cast<int>(input.size())));
    if (!encrypts) Check(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data()) > 0);
    Check(EVP_CipherFinal_ex(cipher, WritableUnsignedData(output) + length, &length) > 0);
    if (encrypts) Check(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagBytes, tag.data()) > 0);
    return output;
}

}  // namespace

std::string GetOrCreateSecret(const std::string& name, std::size_t bytes) {
    const fs::path file = DataFolder::Path() / "keystore" / name;
    if (!fs::exists(file)) {
        fs::create_directories(file.parent_path());
        fs::permissions(file.parent_path(), fs::perms::owner_all);
        WriteFileAtomically(file, SecureRandomBytes(bytes));
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    std::string secret = ReadFile(file);
    if (secret.size() != bytes) throw InvalidDataException("The keystore file is damaged: " + file.string());
    return secret;
}

std::string Protect(std::string_view label, std::string_view plain) {
    const std::string nonce = SecureRandomBytes(NonceBytes);
    std::string tag(TagBytes, '\0');
    const std::string encrypted = RunCipher(Direction::Encrypt, nonce, label, plain, tag);
    return ToBase64(nonce + tag + encrypted);
}

std::string Unprotect(std::string_view label, std::string_view text) {
    const std::string record = FromBase64(text).value_or("");
    Check(record.size() >= NonceBytes + TagBytes);
    std::string tag = record.substr(NonceBytes, TagBytes);
    return RunCipher(Direction::Decrypt, record.substr(0, NonceBytes), label,
                     record.substr(NonceBytes + TagBytes), tag);
}

}  // namespace Sdk::Keystore
