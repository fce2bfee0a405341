/*
 * Owns the single AdManager and, through it, the adapter. Initialize stores the manager before it
 * starts the adapter, so a report made during the start already finds an instance. Until the SDK
 * has reported, Exists() is true and Instance() works, but IsInitialized() is false.
 */
#include "packages/ads/ad_manager.h"

#include "engine/core/errors.h"
#include "engine/scene/frame_loop.h"
#include "packages/ads/ad_callbacks.h"
#include "packages/ads/korvin_ads_klog.h"

namespace Korvin::Ads {
namespace {
std::unique_ptr<AdManager> instance;
}

void AdManager::Initialize(std::unique_ptr<IAdMediation> adMediation) {
    if (IsInitialized()) return KorvinAdsKLog::Warning("Already Initialized");
    if (!adMediation) throw Engine::ArgumentNullException("adMediation");

    // A function static, so further Initialize calls do not subscribe again; the manager and its
    // adapter are released when the frame loop stops.
    static const Engine::Subscription releaseAtExit =
        Engine::FrameLoop::Stopped().Subscribe([] { instance.reset(); });
    // Plain new, because make_unique cannot reach the private constructor.
    instance.reset(new AdManager(std::move(adMediation)));
    instance->adMediation->Initialize();
}

bool AdManager::Exists() {
    return instance != nullptr;
}

bool AdManager::IsInitialized() {
    return instance && instance->adMediation->IsInitialized();
}

AdManager& AdManager::Instance() {
    if (instance) return *instance;
    throw KorvinAdsKLog::Fatal(Engine::InvalidOperationException(
        "Please call 'AdManager.Initialize()' First!, Can not access the Instance before initialized"));
}

void AdManager::SetViewLockEvents(Action lockEvent, Action unlockEvent) {
    AdCallbacks::SetViewLockEvents(std::move(lockEvent), std::move(unlockEvent));
}

void AdManager::SetUserPrivacyCollection(bool, const std::string&) {
    KorvinAdsKLog::Warning("Deprecated, Please don't call SetUserPrivacyCollection.");
}

}  // namespace Korvin::Ads
