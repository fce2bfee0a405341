/*
 * Runs the list of languages: a row passes its press to the popup, which sets the language and
 * closes. Show collects and wires the rows through Init, then marks the current language through
 * Refresh. The rows must already be among the popup's children by then.
 */
#include "game/ui/settings/language_popup.h"

#include "game/common/localization/localization_manager.h"

namespace Brackmoor::Game {

void LanguageSlotUI::Awake() {
    button->OnClick.Add([this] { OnClicked(); });
}

void LanguageSlotUI::Set(std::function<void()> callback) {
    button->SetText(LocalizationManager::Instance().GetLocalizationByLanguage("Language", Language));
    // The font follows the row's own language, not the one in use, since the label is written in
    // that language.
    const Font font = Font::ForLanguage(LocalizationManager::GetLanguageCode(Language));
    button->Label->Style.Change([&](TextStyle& style) { style.Font = font; });
    eventClicked = std::move(callback);
}

void LanguageSlotUI::Selected(bool value) {
    button->SetInteractable(!value);
    ObjectSelected->SetActive(value);
}

void LanguageSlotUI::OnClicked() {
    if (eventClicked) eventClicked();
}

void LanguagePopup::Show() {
    Init();
    Refresh(LocalizationManager::Instance().CurrentLanguage);
}

void LanguagePopup::Init() {
    // Rows once found are kept, so later calls skip both the search and the wiring.
    if (!languageSlots.empty()) return;
    languageSlots = GetNode().GetAllInChildren<LanguageSlotUI>();
    for (LanguageSlotUI* slot : languageSlots) slot->Set([this, slot] { OnClickLanguage(slot->Language); });
}

void LanguagePopup::Refresh(LocalizationLanguage language) {
    for (LanguageSlotUI* slot : languageSlots) slot->Selected(slot->Language == language);
}

void LanguagePopup::OnClickLanguage(LocalizationLanguage language) {
    LocalizationManager::Instance().SetLanguage(language);
    OnClickClose();
}

}  // namespace Brackmoor::Game
