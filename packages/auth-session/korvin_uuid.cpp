#include "packages/auth-session/korvin_uuid.h"

#include <mutex>

#include "sdk/device/device_id.h"

namespace Korvin {

std::string KorvinUuidProviderImpl::GetKorvinUuid() const {
    return Sdk::DeviceUniqueIdentifier();
}

std::string KorvinUUID::GetUniqueId() {
    static std::mutex mutex;
    static std::string uniqueId;
    const std::lock_guard lock(mutex);
    if (uniqueId.empty()) uniqueId = KorvinUuidProviderImpl().GetKorvinUuid();
    return uniqueId;
}

}  // namespace Korvin
