#include "packages/nimbra-core/common/utils.h"

#include "engine/core/encoding.h"
#include "engine/core/uuid.h"

namespace Nimbra::V2::Core {
using namespace Engine;

const Nil Nil::Default;

std::string Utils::MakeGuid() {
    return ReplaceAll(NewUuid(), "-", "");
}

Bytes Utils::Base64Decode(std::string_view data) {
    std::string standard = ReplaceAll(ReplaceAll(data, "-", "+"), "_", "/");
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    if (auto bytes = FromBase64(standard)) return std::move(*bytes);
    throw FormatException("The text is not Base64.");
}

std::int32_t FNV1A32::GetHashCode(ByteView bytes) {
    std::uint32_t hash = 0x811C9DC5;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x01000193;
    return static_cast<std::int32_t>(hash);
}

}  // namespace Nimbra::V2::Core
