/*
 * Shows the terms form and holds the player's answer until the caller reads it. Initialize must
 * come before ShowAsync, since it supplies the fonts and the localization service. ShowAsync then
 * waits on a completion source that OnSubmit completes and OnClickBackground cancels. The presence
 * of that source also marks a show in progress, and the outcome is left in consentState.
 */
#include "packages/user-agreement/korvin_consent_form.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/auth-session/korvin_native.h"
#include "packages/user-agreement/user_agreement_config_asset.h"
#include "packages/user-agreement/user_agreement_klog.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;
using namespace KorvinConsentConst;

namespace {

Handle<KorvinConsentForm> instance;

std::string Highlighted(const std::string& text) {
    return Format("<color={0}>{1}</color>", HighlightColor, text);
}

std::string Link(const std::string& uri, const std::string& text) {
    // The word joiner keeps the icon on the line of its text.
    return Format("<link=\"{0}\"><sprite=0 color={1}>\u2060{2}</link>", uri, HighlightColor,
                  Highlighted(text));
}

}  // namespace

KorvinConsentForm* KorvinConsentForm::Instance() {
    return instance.Get();
}

void KorvinConsentForm::Awake() {
    GetNode().SetActive(false);
    // A second form removes itself, so the first one stays the instance.
    if (instance) return GetNode().Destroy();
    instance = this;
    GetNode().KeepAcrossScenes();
    UserAgreementKLog::Debug("Instantiated KorvinConsentForm");
}

void KorvinConsentForm::Initialize(std::unique_ptr<IFontAssetProvider> fonts,
                                   const ILocalizationService& service) {
    fontAssetProvider = std::move(fonts);
    // Only the address is kept: the service must outlive the form.
    localizationService = &service;
    UpdateLocalizationUi();
}

void KorvinConsentForm::UpdateLocalizationUi() {
    const UserAgreementConfigAsset& config = UserAgreementConfigAsset::Required();
    curLocalizationCode = localizationService->GetLocalizationCode();
    const KorvinConsentLocalizationText& texts = config.ConsentTexts(curLocalizationCode);
    // Without a font for this language the four texts keep the one they have.
    if (const std::optional<Font> font = fontAssetProvider->GetFontAsset(curLocalizationCode)) {
        for (Text* text : {title, primaryDesc, secondaryDesc, consentBtnText})
            text->Style.Change([&](TextStyle& style) { style.Font = font; });
    }

    // Each marker in the translated sentence becomes a complete link, so a translation may put the
    // two links in either order.
    const std::string withTerms = ReplaceAll(texts.primaryDesc, TermsOfServiceTempValue,
                                             Link(config.TermsOfServiceUri(), texts.termsOfService));
    title->SetText(texts.title);
    primaryDesc->SetText(
        ReplaceAll(withTerms, PrivacyPolicyTempValue, Link(config.PrivacyPolicyUri(), texts.privacyPolicy)));
    secondaryDesc->SetText(texts.secondaryDesc);
    consentBtnText->SetText(Highlighted(texts.consentButton));
}

Task<> KorvinConsentForm::ShowAsync(CancellationToken token) {
    // A second call returns at once; it neither replaces the source nor waits for the first show.
    if (answer) co_return UserAgreementKLog::Debug("KorvinConsentForm is already in show process");
    answer.emplace();
    // Runs when ShowAsync is left, whether by an answer, a cancellation or another exception. The
    // handle covers a form destroyed during the wait, whose members must not be touched.
    const Subscription hiding([self = Handle(*this)] {
        if (!self) return;
        self->GetNode().SetActive(false);
        self->answer.reset();
    });
    // The language may have changed while the form was hidden. Refreshing before activation keeps
    // the old texts from appearing.
    if (curLocalizationCode != localizationService->GetLocalizationCode()) UpdateLocalizationUi();
    GetNode().SetActive(true);
    try {
        co_await answer->Wait(token);
    } catch (const OperationCanceledException&) {
        // A background tap and a cancelled token both arrive here, and the time recorded is that
        // of backing out.
        consentState = {false, DateTime::Now()};
    }
}

void KorvinConsentForm::OnSubmit() {
    // Set before the wait is completed, because the caller reads ConsentState as soon as ShowAsync
    // ends.
    consentState = {true, DateTime::Now()};
    if (answer) answer->TrySetResult();
}

void KorvinConsentForm::OnClickBackground() {
    UserAgreementKLog::Debug("clicked background");
    // A tap outside a show has no source to cancel and does nothing more.
    if (answer) answer->TrySetCanceled();
}

void RichTextLinkOpener::OnPointerClick(PointerEvent& event) {
    if (const auto link = GetNode().Get<Text>()->LinkAt(event.WorldPosition)) KorvinNative::OpenURL(*link);
}

}  // namespace Korvin::Policies::UserAgreement
