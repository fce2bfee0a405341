/*
 * Walks through consent as a player meets it: starting up in a locale, seeing a form, tapping it,
 * and asking again later. The locale decides both the language and whether the GDPR applies; where
 * it does, the platform's form governs, elsewhere the game's own terms. A form is shown by a task
 * that stays pending until it closes, so tests keep the task, tap, and only then await it. StartIn
 * initializes the manager, and the consent services can be reached only after that has succeeded.
 */
#include <cstdlib>

#include "engine/core/scheduler.h"
#include "engine/host/desktop.h"
#include "engine/host/preferences.h"
#include "engine/net/reachability.h"
#include "engine/net/web_request.h"
#include "engine/ui/text.h"
#include "packages/user-agreement/korvin_consent_form.h"
#include "packages/user-agreement/task_extensions.h"
#include "packages/user-agreement/user_agreement_config_asset.h"
#include "packages/user-agreement/user_agreement_manager.h"
#include "sdk/consent/consent_sdk.h"
#include "sdk/consent/tracking_permission.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::Policies::UserAgreement {
namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
namespace Manager = UserAgreementManager;

class Consent : public EngineTest {
protected:
    // The locale has to be in place before initialization, which depends on it, and the templates
    // must be registered or the terms form cannot be made.
    static ErrorCode StartIn(const char* locale, CancellationToken token = {}) {
        setenv("LC_ALL", locale, 1);
        RegisterTemplates();
        return Await(Manager::InitializeAsync(token)).ErrorCode;
    }
    // The task is returned without being awaited, since the caller has to tap the form while it is
    // pending. Its result tells whether a form was shown, not whether the player agreed.
    static Task<bool> AskForTerms() {
        return Manager::KorvinConsentService().ShowConsentFormIfRequiredAsync();
    }

    LocalServices services;
    std::vector<std::string> opened;
    // Declared after opened because the handler writes to it: members are destroyed in reverse
    // order, so the subscription ends first.
    Subscription browser =
        Desktop::UrlOpened().Subscribe([this](const std::string& url) { opened.push_back(url); });
};

TEST_F(Consent, OutsideTheGdprTheTermsShowUntilTheyAreAgreed) {
    // Outside the GDPR start-up must work without a network. The damaged state stored next has to
    // count as no consent, without an error in the log.
    Reachability::SetReachable(false);
    Preferences::SetString(KorvinConsentStateStorage::KorvinConsentStateStorageKey, "{damaged");
    ASSERT_EQ(StartIn("en_US"), ErrorCode::None);
    EXPECT_FALSE(Await(Manager::UmpService().ShowConsentFormIfRequiredAsync()));
    EXPECT_EQ(Manager::UmpService().ConsentResult(), (ConsentResult{true, true}));

    auto refused = AskForTerms();
    // This tap goes to a bare point and not to a named button, so the form needs frames to appear
    // first.
    RunFrames(2);
    TapAt({20, 20});
    EXPECT_TRUE(Await(std::move(refused)));
    EXPECT_FALSE(Manager::IsPrivacyCollectionAuthorized());

    // As after a reload of the title.
    ASSERT_EQ(StartIn("en_US"), ErrorCode::None);
    auto agreed = AskForTerms();
    Tap("KorvinConsentForm", "consentBtn");
    EXPECT_TRUE(Await(std::move(agreed)));
    // Reloading the preferences makes sure the agreement outlasts what was held before.
    Preferences::Reload();
    EXPECT_TRUE(Manager::IsPrivacyCollectionAuthorized());
    EXPECT_FALSE(Await(AskForTerms()));

    Manager::KorvinConsentService().ClearAll();
    EXPECT_TRUE(Manager::KorvinConsentService().IsConsentFormRequired());
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Consent, TheTermsShowAgainAfterTheirFormHasGone) {
    ASSERT_EQ(StartIn("en_US"), ErrorCode::None);
    KorvinConsentForm::Instance()->GetNode().Destroy();
    RunFrames();
    // The manager depends on its form: once that is destroyed it counts as uninitialized and its
    // getter throws, until the next start makes a new form.
    EXPECT_FALSE(Manager::IsInitialized());
    EXPECT_THROW(Manager::KorvinConsentService(), InvalidOperationException);

    ASSERT_EQ(StartIn("en_US"), ErrorCode::None);
    auto agreed = AskForTerms();
    Tap("KorvinConsentForm", "consentBtn");
    EXPECT_TRUE(Await(std::move(agreed)));
    EXPECT_TRUE(Manager::KorvinConsentService().IsAuthorized());
}

TEST_F(Consent, TheFormSpeaksTheDevicesLanguageAndItsLinksOpenThePages) {
    ASSERT_EQ(StartIn("en_US"), ErrorCode::None);
    // Both Chinese locales share a title, and Brazilian Portuguese shows the English one.
    const std::pair<const char*, const char*> titles[] = {
        {"ko_KR", "알림"}, {"ja_JP", "お知らせ"}, {"zh_CN", "提醒"}, {"zh_HK", "提醒"}, {"pt_BR", "Notice"}};
    for (const auto& [locale, title] : titles) {
        SCOPED_TRACE(locale);
        // The manager is not started again, so the form has to pick its language each time it is
        // shown.
        setenv("LC_ALL", locale, 1);
        const auto showing = AskForTerms();
        RunFrames(2);
        Shot(std::string("terms-") + locale);
        EXPECT_EQ(Shown("KorvinConsentForm", "textTitle")->Get<Text>()->GetText(), title);

        const Text& text = *Shown("KorvinConsentForm", "primaryDesc")->Get<Text>();
        const Rect box = text.GetRect().ScreenRect();
        std::map<std::string, Vec2> links;
        // Where the links lie depends on how each language's text is laid out, so the box is
        // probed every 20 units. The map keeps one point for each link and orders them by name,
        // which fixes the order of the taps and of the opened pages.
        for (Vec2 point = box.Min; point.y < box.Max.y; point.y += 20) {
            for (point.x = box.Min.x; point.x < box.Max.x; point.x += 20) {
                if (const auto link = text.LinkAt(point)) links[*link] = point;
            }
        }
        opened.clear();
        for (const auto& [link, point] : links) TapAt(point);
        const std::string page = services.Url() + "/base-policy/index.html?category=";
        EXPECT_EQ(opened, (std::vector{page + "privacy-policy", page + "terms-of-service"}));
    }
    Manager::ShowTermsOfService();
    EXPECT_THAT(Await(SendWebRequest({.Url = opened.back()})).Body, HasSubstr("Terms of Use"));
}

TEST_F(Consent, InTheGdprThePlatformFormGoverns) {
    ASSERT_EQ(StartIn("fr_FR"), ErrorCode::None);
    IUserMessagingPlatformService& ump = Manager::UmpService();
    std::vector<ConsentResult> changes;
    const Subscription watching =
        ump.ConsentChanged().Subscribe([&](ConsentResult now) { changes.push_back(now); });

    auto form = ump.ShowConsentFormIfRequiredAsync();
    Tap("PlatformConsentForm", "buttonRefuse");
    EXPECT_TRUE(Await(std::move(form)));
    EXPECT_FALSE(Await(ump.ShowConsentFormIfRequiredAsync()));
    // Where the platform form governs, the game's own terms are not shown and count as authorized,
    // even though the player has just refused personalized consent.
    EXPECT_FALSE(Await(AskForTerms()));
    EXPECT_TRUE(Manager::KorvinConsentService().IsAuthorized());

    Manager::ShowPrivacyPolicy();
    Tap("PlatformConsentForm", "buttonConsent");
    // Refusing clears only the second flag, and consenting later sets it again. The later form
    // came from ShowPrivacyPolicy, which opens no web page here.
    EXPECT_EQ(changes, (std::vector<ConsentResult>{{true, false}, {true, true}}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(Consent, EachFailureHasItsCodeAndCanBeRetried) {
    // Never calls back from Initialize, so a start that waits for it can end only by timing out.
    struct Mute final : Sdk::ConsentSdk {
        void SetDebugLogging(bool) override {}
        void Initialize(std::function<void(Sdk::ConsentStatus)>) override {}
        bool IsGdprApplicable() const override { return true; }
        bool CanShowAds() const override { return false; }
        bool CanShowPersonalizedAds() const override { return false; }
        bool IsFormRequired() const override { return false; }
        bool IsFormAvailable() const override { return false; }
        void ShowForm(std::function<void()>) override {}
        void ShowFormIfRequired(std::function<void(bool)>) override {}
    };
    EXPECT_THROW(Manager::UmpService(), InvalidOperationException);
    // Called directly and not through StartIn, so no templates are registered and the form cannot
    // be made.
    EXPECT_EQ(Await(Manager::InitializeAsync()).ToString(), "Success: False, ErrorCode: Fatal");
    EXPECT_THAT(log.Errors(), HasSubstr("KorvinConsentForm"));

    Reachability::SetReachable(false);
    EXPECT_EQ(StartIn("de_DE"), ErrorCode::NetworkNotConnected);
    Reachability::SetReachable(true);
    CancellationTokenSource canceled;
    canceled.Cancel();
    EXPECT_EQ(StartIn("de_DE", canceled.Token()), ErrorCode::Cancelled);
    Sdk::ConsentSdk::Install(std::make_unique<Mute>());
    EXPECT_EQ(StartIn("de_DE"), ErrorCode::Timeout);
    EXPECT_FALSE(Manager::IsInitialized());
    Sdk::ConsentSdk::Install(nullptr);
    // The same process now starts cleanly, so none of the failures before it leaves the manager
    // stuck.
    EXPECT_EQ(StartIn("de_DE"), ErrorCode::None);
}

TEST_F(Consent, TrackingIsAskedForOnceWhereThePlatformHasThePermission) {
    struct Prompt final : Sdk::TrackingPermission {
        bool Granted = false;

        bool IsSupported() const override { return true; }
        bool IsAuthorized() const override { return Granted; }
        bool IsRequestRequired() const override { return !Granted; }
        Task<> RequestAsync() override {
            // The pause keeps the first request open long enough for a second one to be made
            // meanwhile.
            co_await NextFrame();
            Granted = true;
        }
    };
    AppTrackingTransparencyService& tracking = Manager::AttService();
    // Where the platform has no such permission, tracking counts as authorized.
    EXPECT_TRUE(tracking.IsTrackingAuthorized());

    Sdk::TrackingPermission::Install(std::make_unique<Prompt>());
    AppTrackingTransparencyService::Initialize();
    int changes = 0;
    const Subscription counting = tracking.TrackingAuthorizationChanged.Subscribe([&](bool) { ++changes; });
    // An owner's handler is there once, however often it is added.
    const Object listener;
    int heard = 0;
    for (int time = 0; time < 2; ++time)
        tracking.TrackingAuthorizationChanged.Add(listener, [&](bool) { ++heard; });
    auto first = tracking.RequestAttIfRequiredAsync();
    // A request made while another is pending finishes at once and does not prompt again; after
    // the grant none is needed, so the change is reported a single time.
    EXPECT_TRUE(tracking.RequestAttIfRequiredAsync().IsDone());
    Await(std::move(first));
    Await(tracking.RequestAttIfRequiredAsync());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(heard, 1);
}

Task<int> AfterAFrame(bool fails) {
    // Waiting a frame first makes the exception arise after the caller has let go of the task.
    co_await NextFrame();
    if (fails) throw IOException("the form broke");
    co_return 1;
}

TEST_F(Consent, AForgottenTaskThatFailsIsOnlyWarnedOf) {
    TaskExtensions::ForgetAsync(AfterAFrame(true));
    TaskExtensions::ForgetAsync(AfterAFrame(false));
    // Forgotten tasks still belong to the application, which is idle only when both have ended.
    EXPECT_FALSE(ApplicationTasks().IsIdle());
    RunFrames(2);
    EXPECT_TRUE(ApplicationTasks().IsIdle());
    EXPECT_THAT(log.Text(Log::Severity::Warning), HasSubstr("the form broke"));
    EXPECT_EQ(log.Errors(), "");
}

TEST(ConsentFoundations, CodesAndAddresses) {
    // The script outranks the region, so zh-Hant-CN is traditional. Of the regions tried without a
    // script, Hong Kong is traditional and Macau simplified, as is plain zh.
    for (const auto& [culture, code] : {std::pair{"zh-Hant-CN", "zh-tw"},
                                        {"zh-HK", "zh-tw"},
                                        {"zh-MO", "zh-cn"},
                                        {"zh", "zh-cn"},
                                        {"pt-BR", "pt"}}) {
        EXPECT_EQ(LocalizationUtils::LocalizationCodeOf(culture), code);
    }
    EXPECT_TRUE(LocalizationUtils::IsGdprCountry("Uk"));

    UserAgreementConfigAsset config;
    // Only the scheme and host are used: the path and query of this address do not appear in the
    // page built below.
    config.TarnelBaseUrl = "https://tarnel.example/old?x=1";
    config._privacyPolicyUri = "typed";
    // With a custom company the typed address is kept; with the other, FillOutUri overwrites it.
    config._company = UserAgreementConfigAsset::Company::Custom;
    config.FillOutUri();
    EXPECT_EQ(config.PrivacyPolicyUri(), "typed");
    config._company = UserAgreementConfigAsset::Company::Tarnel;
    config.FillOutUri();
    EXPECT_EQ(config.PrivacyPolicyUri(),
              "https://tarnel.example/base-policy/index.html?category=privacy-policy");
}

}  // namespace
}  // namespace Korvin::Policies::UserAgreement
