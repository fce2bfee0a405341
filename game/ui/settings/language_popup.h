// Lets the player choose the game's language. Each row names its language in that language.
#pragma once

#include <functional>
#include <vector>

#include "game/common/localization/localization_language.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

// One row. It sits on the node of its button.
class LanguageSlotUI : public Component {
public:
    LanguageSlotUI(UIButton& button, LocalizationLanguage language) : Language(language), button(&button) {}

    const LocalizationLanguage Language;

    void Set(std::function<void()> callback);
    // The row of the language in use cannot be pressed.
    void Selected(bool value);
    void OnClicked();

    // Set by the layout: shown while the row is selected.
    Node* ObjectSelected = nullptr;

protected:
    void Awake() override;

private:
    UIButton* button;
    std::function<void()> eventClicked;
};

class LanguagePopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show();
    void Refresh(LocalizationLanguage language);
    void OnClickLanguage(LocalizationLanguage language);

private:
    void Init();

    std::vector<LanguageSlotUI*> languageSlots;
};

}  // namespace Brackmoor::Game
