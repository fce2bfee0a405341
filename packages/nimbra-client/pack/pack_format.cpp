/*
 * Names packs in the object storage, derives their keys, and wraps the cipher and the hash. The
 * version ties these together: it gives the file its name and is part of the key, so a reader
 * needs the version that the pack was made with. Publisher and loader both take their keys from
 * here, which keeps them in step.
 */
#include "packages/nimbra-client/pack/pack_format.h"

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "packages/crypto/aes_crypto_service.h"
#include "packages/nimbra-client/pack/nimbra_config_asset.h"

namespace Nimbra::AppSetting {
using namespace Engine;
namespace Aes = Korvin::AesCryptoService;

namespace Resource::ResourceCommon {

std::string GetBucketName(const std::string& gcpProjectId) {
    return "nimbra-" + gcpProjectId;
}

std::string GetBucketUrl(const std::string& gcpProjectId) {
    return "gs://" + GetBucketName(gcpProjectId);
}

// The loader can read the version back from this name, since 12 gives "12.zip".
std::string GetFileName(std::int64_t version) {
    return std::to_string(version) + ".zip";
}

std::string GetRemotePath(const std::string& category, std::int64_t version) {
    return "Resources/encrypt/" + category + "/" + GetFileName(version);
}

}  // namespace Resource::ResourceCommon

// For project "demo" and version "12" the key is "demo.12" followed directly by the base from the
// settings. Load throws if there are no settings, and then no key is made.
std::string Encryption::MakeKey(const std::string& gcpProjectId, const std::string& version) {
    return gcpProjectId + "." + version + V2::Client::NimbraConfigAsset::Load()->PackKeyBase();
}

std::function<Bytes(ByteView)> Encryption::GetFileDecrypter(const std::string& gcpProjectId,
                                                            std::int64_t version) {
    // The key is made now, on the calling thread, and the closure keeps it, so later calls do not
    // touch the settings.
    return [key = MakeKey(gcpProjectId, std::to_string(version))](ByteView source) {
        return Decrypt(source, key);
    };
}

Bytes Encryption::Decrypt(ByteView source, const std::string& key) {
    return Aes::NonAllocDecryptBytes(source, key, Aes::Version::V2).ToArray();
}

Bytes Encryption::Encrypt(ByteView source, const std::string& key) {
    return Aes::NonAllocEncryptBytes(source, key, Aes::Version::V2).ToArray();
}

Bytes Hashing::ComputeHash(ByteView source) {
    return Sha256(source);
}

std::string Hashing::ToString(ByteView hash) {
    return ToBase64(hash);
}

std::string Hashing::ComputeHashString(ByteView source) {
    return ToString(ComputeHash(source));
}

}  // namespace Nimbra::AppSetting
