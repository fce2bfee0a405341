/*
 * Asks the player for consent to personalised adverts and keeps the answer in the preferences,
 * from which the ad queries read it afresh at each call. Initialize has to come before the form
 * counts as required or available. An answer from an earlier start is found again, so
 * ShowFormIfRequired then skips the form.
 */
#include "sdk/consent/consent_sdk.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/task_scope.h"
#include "engine/host/preferences.h"
#include "sdk/widgets/question.h"

namespace Sdk {

using namespace Engine;

namespace {

// Missing until the player has answered; then 1 for consent and 0 for refusal.
constexpr const char* AnswerKey = "Sdk.Consent.PersonalizedAds";

class ConsentStandIn final : public ConsentSdk {
public:
    void SetDebugLogging(bool enabled) override { logs = enabled; }

    void Initialize(std::function<void(ConsentStatus)> onComplete) override {
        initialized = true;
        const ConsentStatus status = IsAnswered() ? ConsentStatus::OBTAINED : ConsentStatus::REQUIRED;
        // Posted, not called directly, with the status as it was at the time of the call.
        Post([onComplete = std::move(onComplete), status] { onComplete(status); });
    }

    bool IsGdprApplicable() const override { return true; }
    // Any answer will do, a refusal too: that rules out personalised adverts, not adverts.
    bool CanShowAds() const override { return IsAnswered(); }
    bool CanShowPersonalizedAds() const override { return Preferences::GetInt(AnswerKey) == 1; }
    bool IsFormRequired() const override { return initialized && !IsAnswered(); }
    bool IsFormAvailable() const override { return initialized; }

    // Does not look for an earlier answer, so it can be used to change one; the new answer
    // overwrites the old.
    void ShowForm(std::function<void()> onClosed) override {
        ApplicationTasks().Start(RunForm(std::move(onClosed)));
    }

    void ShowFormIfRequired(std::function<void(bool)> onComplete) override {
        // Before Initialize, or once answered, the callback runs inside this call with false,
        // meaning that no form was shown.
        if (!IsFormRequired()) return onComplete(false);
        ShowForm([onComplete = std::move(onComplete)] { onComplete(true); });
    }

private:
    static bool IsAnswered() { return Preferences::HasKey(AnswerKey); }

    Task<> RunForm(std::function<void()> onClosed) {
        const Question form{
            "Your privacy",
            "May the game use this device's data to personalise its adverts?\n\n"
            "You can change your answer under Privacy Policy in the settings.",
            {{"buttonConsent", "Consent", Palette::Green}, {"buttonRefuse", "Do not consent"}}};
        // The result is compared with the position of the consent button, so the buttons' order
        // above matters. Index 0 stores 1; any other result stores 0.
        const bool consents = co_await Ask("PlatformConsentForm", form) == 0;
        Preferences::SetInt(AnswerKey, consents);
        Preferences::Save();
        if (logs)
            Log::Info(consents ? "Consent stand-in: consent given" : "Consent stand-in: consent refused");
        // Reported after a refusal as well, since the status says that an answer exists, not
        // which. The answer is stored by now, so both callbacks can query it.
        if (OnStatusChanged) OnStatusChanged(ConsentStatus::OBTAINED);
        onClosed();
    }

    bool logs = false;
    bool initialized = false;
};

}  // namespace

std::unique_ptr<ConsentSdk> ConsentSdk::CreateStandIn() {
    return std::make_unique<ConsentStandIn>();
}

}  // namespace Sdk
