// Where an adapter reports what its SDK did. Handlers run later, from the action queue.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "packages/ads/action_manager.h"

namespace Korvin::Ads::AdCallbacks {

template <class... Args>
class Hub {
public:
    // A handler is known by its owner and key. Adding it again moves it to the end.
    void Add(const Engine::Object& owner, std::function<void(Args...)> handler, std::string_view key = {}) {
        chain.Remove(owner, key);
        chain.Add(owner, std::move(handler), key);
    }
    void Remove(const Engine::Object& owner, std::string_view key = {}) { chain.Remove(owner, key); }

    // Reaches the handlers of this moment, but for those that are removed before their turn.
    void Raise(Args... args) const {
        ActionManager::Instance().Enqueue([handlers = chain, args...] { handlers.Raise(args...); }, true);
    }

private:
    Engine::Event<Args...> chain;
};

// A flag tells success from failure.
struct BannerHubs {
    Hub<bool> OnLoadedEvent;
    Hub<> OnClickedEvent;
};
struct InterstitialHubs : BannerHubs {
    Hub<bool> OnDisplayedEvent;
    Hub<> OnDismissedEvent;
};
struct RewardVideoHubs : InterstitialHubs {
    Hub<> OnReceivedRewardEvent;
};

inline Hub<bool> OnInitializedEvent;
inline BannerHubs Banner;
inline InterstitialHubs Interstitial;
inline RewardVideoHubs RewardVideo;

// Hooks that are called, at once, when a full-screen show starts and when it ends.
void SetViewLockEvents(Action lockEvent, Action unlockEvent);
void OnLockView();
void OnUnlockView();

}  // namespace Korvin::Ads::AdCallbacks
