#include "sdk/device/device_id.h"

#include "engine/core/encoding.h"
#include "sdk/device/keystore.h"

namespace Sdk {

std::string DeviceUniqueIdentifier() {
    return Engine::ToHex(Keystore::GetOrCreateSecret("device-id", 16));
}

}  // namespace Sdk
