// The one identifier of this device, which every service sends as "uuid". It is never logged.
#pragma once

#include <string>

namespace Korvin {

class IKorvinUuidProvider {
public:
    virtual ~IKorvinUuidProvider() = default;
    virtual std::string GetKorvinUuid() const = 0;
};

class KorvinUuidProviderImpl final : public IKorvinUuidProvider {
public:
    std::string GetKorvinUuid() const override;
};

namespace KorvinUUID {
// Asks the platform once. Any thread may call it.
std::string GetUniqueId();
}  // namespace KorvinUUID

}  // namespace Korvin
