#include "packages/auth/providers/sign_in_providers.h"

#include "packages/auth/providers/mobile_providers.h"
#include "packages/auth/providers/standalone_providers.h"
#include "packages/configuration/runtime_platform.h"

namespace Korvin::Auth {

std::unique_ptr<IAuthProvider> PlatformAuthCreateFactory::Create(const std::string& platformType) {
    if (platformType == PlatformTypeConst::SignInWithGoogle)
        return std::make_unique<MobileGoogleAuthProvider>();
    if (platformType != PlatformTypeConst::SignInWithApple) return nullptr;

    const RuntimePlatform platform = CurrentRuntimePlatform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) {
        return std::make_unique<MobileAppleAuthProvider>();
    }
    return std::make_unique<StandaloneAppleAuthProvider>();
}

}  // namespace Korvin::Auth
