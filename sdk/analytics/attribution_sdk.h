// The attribution SDK, which tells where players came from. Its stand-in only records the calls.
#pragma once

#include <string>

#include "engine/net/uri.h"
#include "sdk/analytics/call_record.h"
#include "sdk/replaceable.h"

namespace Sdk {

// Everything starts out false, which describes a user outside the GDPR, for whom the two consents
// have no say.
struct AttributionConsent {
    bool IsUserSubjectToGdpr = false;
    // These two count only for such a user.
    bool HasConsentForDataUsage = false;
    bool HasConsentForAdsPersonalization = false;
};

class AttributionSdk : public Replaceable<AttributionSdk> {
public:
    static std::unique_ptr<AttributionSdk> CreateStandIn();

    virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDebug(bool enabled) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetConsentData(AttributionConsent consent) = 0;
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Engine::TextPairs& values) = 0;
};

// Imposes no order on its calls: an event sent before Initialize or Start is recorded like any
// other.
class AttributionStandIn final : public AttributionSdk, public CallRecord {
public:
    void Initialize(const std::string& devKey, const std::string& appId) override;
    // Turns true with the first Initialize and stays true for the life of the object, since
    // nothing resets it.
    bool IsInitialized() const override { return initialized; }
    // The single-argument calls record the bare value, here a boolean, while SendEvent and
    // SetConsentData record objects.
    void SetDebug(bool enabled) override { Record("SetDebug", enabled); }
    void SetCustomerUserId(const std::string& userId) override { Record("SetCustomerUserId", userId); }
    void SetConsentData(AttributionConsent consent) override;
    void EnableTcfDataCollection(bool enabled) override { Record("EnableTcfDataCollection", enabled); }
    // Without arguments the record holds a JSON null.
    void Start() override { Record("Start"); }
    void SendEvent(const std::string& name, const Engine::TextPairs& values) override;

private:
    bool initialized = false;
};

}  // namespace Sdk
