#include "packages/localization/localization_text.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/node.h"
#include "packages/localization/k_localization.h"
#include "packages/localization/localization_data.h"

namespace Korvin::Table::Extension::Localization {
namespace {

std::string OrCurrent(const std::string& isoCode) {
    return isoCode.empty() ? KLocalization::CurrentLanguage() : isoCode;
}

}  // namespace

Engine::TextRenderer& BaseTMPFont::Text() const {
    if (auto* text = GetNode().Get<Engine::TextRenderer>()) return *text;
    throw Engine::InvalidOperationException(GetNode().Path() + " has no text to localize.");
}

void BaseTMPFont::SetFont(const std::string& isoCode) {
    if (IsPreserve) return;
    const Engine::Font font = KLocalization::GetFontAsset(OrCurrent(isoCode));
    Text().Style.Change([&](Engine::TextStyle& style) { style.Font = font; });
}

void BaseTMPFont::SetMaterial(const std::string& isoCode) {
    if (IsPreserve || !IsCustomMaterial) return;
    if (const auto material = KLocalization::GetFontMaterial(selectMaterialNames, OrCurrent(isoCode)))
        Text().Style.Change([&](Engine::TextStyle& style) { style.Outline = *material; });
}

void BaseTMPFont::Refresh() {
    SetFont();
    SetMaterial();
}

void BaseTMPFont::Start() {
    BaseTMPFont::Refresh();
}

void LocalizationText::SetText() {
    if (LocalizationData::Instance().FontAsset.empty()) return;
    lookedUp = Engine::ReplaceAll(KLocalization::GetCurrentLanguageString(StringId), "\\n", "\n");
    Text().SetText(lookedUp.empty() ? StringId : lookedUp);
    if (std::exchange(IsOtherLanguage, false)) BaseTMPFont::Refresh();
}

void LocalizationText::SetText(std::string stringId) {
    StringId = std::move(stringId);
    SetText();
}

void LocalizationText::SetText(std::string stringId, const std::string& isoCode) {
    StringId = std::move(stringId);
    const std::string text = KLocalization::GetLanguageString(StringId, isoCode);
    SetFont(isoCode);
    SetMaterial(isoCode);
    Text().SetText(text.empty() ? StringId : text);
    IsOtherLanguage = true;
}

bool LocalizationText::IsNullOrEmpty() const {
    const auto* text = GetNode().Get<Engine::TextRenderer>();
    return !text || text->GetText().empty();
}

void LocalizationText::Refresh() {
    if (IsOtherLanguage) return;
    BaseTMPFont::Refresh();
    SetText();
}

void LocalizationText::Start() {
    if (IsOtherLanguage) return;
    BaseTMPFont::Start();
    if (!IsTextSet()) SetText();
}

// A text with placeholders is left as it is: its owner will have filled them in.
bool LocalizationText::IsTextSet() const {
    if (lookedUp.empty()) return false;
    return lookedUp == Text().GetText() || Engine::Contains(lookedUp, "{0}") ||
           Engine::Contains(lookedUp, "{1}");
}

}  // namespace Korvin::Table::Extension::Localization
