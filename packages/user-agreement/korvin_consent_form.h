// The terms form: a text with links to the two policy pages, and a button to agree. A tap beside it backs
// out. The process has one, kept across scenes and hidden between shows.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/completion_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "packages/user-agreement/font_asset_provider.h"
#include "packages/user-agreement/korvin_consent_service.h"

namespace Korvin::Policies::UserAgreement {

class KorvinConsentForm final : public Engine::Component, public IKorvinConsentForm {
public:
    static constexpr const char* TemplatePath = "KorvinConsentForm";

    static KorvinConsentForm* Instance();
    static void BuildLayout(Engine::Node& root);

    void Initialize(std::unique_ptr<IFontAssetProvider> fontAssetProvider,
                    const ILocalizationService& localizationService);
    bool IsInShowProcess() const { return answer.has_value(); }
    Engine::Task<> ShowAsync(Engine::CancellationToken token = {}) override;
    KorvinConsentState ConsentState() const override { return consentState; }
    void OnSubmit() override;
    void OnClickBackground();
    void UpdateLocalizationUi();

private:
    void Awake() override;

    Engine::Text *title = nullptr, *primaryDesc = nullptr, *secondaryDesc = nullptr,
                 *consentBtnText = nullptr;
    const ILocalizationService* localizationService = nullptr;
    std::unique_ptr<IFontAssetProvider> fontAssetProvider;
    std::string curLocalizationCode = LocalizationCodeConst::En;
    KorvinConsentState consentState;
    std::optional<Engine::CompletionSource<>> answer;
};

// Beside a text: opens the address of the link that is tapped.
class RichTextLinkOpener final : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerClick(Engine::PointerEvent& event) override;
};

}  // namespace Korvin::Policies::UserAgreement
