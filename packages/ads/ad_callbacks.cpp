/*
 * Keeps one pair of lock hooks: setting them replaces both, and an empty hook is skipped when its
 * moment comes.
 */
#include "packages/ads/ad_callbacks.h"

namespace Korvin::Ads::AdCallbacks {
namespace {
Action onLockView, onUnlockView;
}

void SetViewLockEvents(Action lockEvent, Action unlockEvent) {
    onLockView = std::move(lockEvent);
    onUnlockView = std::move(unlockEvent);
}

void OnLockView() {
    if (onLockView) onLockView();
}

void OnUnlockView() {
    if (onUnlockView) onUnlockView();
}

}  // namespace Korvin::Ads::AdCallbacks
