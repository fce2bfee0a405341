#include "services/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace Services {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("the system gives no random bytes");
    }
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string Sha256Hex(std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(data), data.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(),
              WritableBytes(digest), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return digest;
}

bool SecretsEqual(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string EncodeBase64Url(std::string_view data) {
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(data), static_cast<int>(data.size())));
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
    const std::size_t padding = (4 - text.size() % 4) % 4;
    std::string padded = std::string(text).append(padding, '=');
    std::ranges::replace(padded, '-', '+');
    std::ranges::replace(padded, '_', '/');
    std::string data(padded.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(data), Bytes(padded), static_cast<int>(padded.size())) < 0) {
        return std::nullopt;
    }
    data.resize(data.size() - padding);
    return data;
}

}  // namespace Services
