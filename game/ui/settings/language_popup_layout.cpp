/*
 * Builds the language window with one button for each member of LocalizationLanguage, so a new
 * member gets its row from the loop. Rows are 132 high and start 152 apart, which leaves 20
 * between them, while the window's height is fixed.
 */
#include "engine/core/enum_names.h"
#include "game/ui/kit/kit.h"
#include "game/ui/settings/language_popup.h"

namespace Brackmoor::Game {

void LanguagePopup::Build(Node& root) {
    constexpr float rowHeight = 132, rowPitch = 152;
    const Kit::Window window = Kit::AddWindow(root.Add<LanguagePopup>(), {800, 1220}, "Language_Title");

    float top = 0;
    for (const auto& [name, language] : EnumMembersOf<LocalizationLanguage>()) {
        UIButton& button = Kit::TextButton(window.Body, "button" + std::string(name), Kit::Tone::Blue);
        Kit::RectOf(button).StretchAcross(Alignment::Top, top, rowHeight);
        Image& tick = Kit::Icon(Kit::FaceOf(button), "ObjectSelected", "icon_check");
        tick.GetRect().Place(Alignment::Left, {36, 6}, {76, 76});
        // The tick can be set after Add because Awake uses only the button, which the constructor
        // has already stored.
        button.GetNode().Add<LanguageSlotUI>(button, language).ObjectSelected = &tick.GetNode();
        top -= rowPitch;
    }
}

}  // namespace Brackmoor::Game
