// The key that the AES service keeps for its callers. A secret: never log it.
#pragma once

#include <string>

#include "packages/settings-assets/zombie_object.h"

namespace Korvin::AesCryptoService {

struct AesCryptoSettings : ZombieObject<AesCryptoSettings> {
    std::string PublicKey;
};
BOOST_DESCRIBE_STRUCT(AesCryptoSettings, (), (PublicKey))

// 32 letters and digits. Main thread only, like every setting.
inline std::string PublicKey() {
    return AesCryptoSettings::Required().PublicKey;
}

}  // namespace Korvin::AesCryptoService
