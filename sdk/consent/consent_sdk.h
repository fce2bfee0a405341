// The platform's consent SDK for the GDPR. Its stand-in takes the law to apply whenever it is asked, shows
// the modal "PlatformConsentForm", and keeps the answer in the preferences.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>

#include "sdk/replaceable.h"

namespace Sdk {

enum class ConsentStatus { UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED };
BOOST_DESCRIBE_ENUM(ConsentStatus, UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED)

// Each callback is called once, on the main thread.
class ConsentSdk : public Replaceable<ConsentSdk> {
public:
    static std::unique_ptr<ConsentSdk> CreateStandIn();

    std::function<void(ConsentStatus)> OnStatusChanged;

    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void Initialize(std::function<void(ConsentStatus)> onComplete) = 0;
    virtual bool IsGdprApplicable() const = 0;
    virtual bool CanShowAds() const = 0;
    virtual bool CanShowPersonalizedAds() const = 0;
    virtual bool IsFormRequired() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void ShowForm(std::function<void()> onClosed) = 0;
    virtual void ShowFormIfRequired(std::function<void(bool shown)> onComplete) = 0;
};

}  // namespace Sdk
