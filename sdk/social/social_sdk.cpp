#include "sdk/social/social_sdk.h"

namespace Sdk {

std::unique_ptr<SocialSdk> SocialSdk::CreateStandIn() {
    return std::make_unique<SocialStandIn>();
}

void SocialStandIn::Initialize(std::function<void()> onComplete) {
    Record("Initialize");
    initialized = true;
    if (onComplete) onComplete();
}

}  // namespace Sdk
