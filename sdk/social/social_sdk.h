// The social network's SDK, which is only told that the app is in use. Its stand-in records the calls.
#pragma once

#include <functional>

#include "sdk/analytics/call_record.h"
#include "sdk/replaceable.h"

namespace Sdk {

class SocialSdk : public Replaceable<SocialSdk> {
public:
    static std::unique_ptr<SocialSdk> CreateStandIn();

    // `onComplete` is called whether or not it succeeded.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

class SocialStandIn final : public SocialSdk, public CallRecord {
public:
    void Initialize(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { Record("ActivateApp"); }

private:
    bool initialized = false;
};

}  // namespace Sdk
