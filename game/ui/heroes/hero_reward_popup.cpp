/*
 * Puts a hero's idling picture and name on a darkened, spotlit backdrop. Build stores the pointers
 * that Show writes through, so it has to run first.
 */
#include "game/ui/heroes/hero_reward_popup.h"

#include "game/common/localization/localization_manager.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void HeroRewardPopup::Build(Node& root) {
    HeroRewardPopup& popup = root.Add<HeroRewardPopup>();
    Node& content = Kit::Backdrop(popup, Theme::DeepDim);
    Kit::Spotlight(content, {0, 80}, 1300);
    Kit::Banner(content, "Hero_New").GetRect().Place({0, 620}, Theme::BannerSize);
    popup.spriteAnimation = &AddIdlingUnit(content, "spriteAnimation", {0, 110}, {576, 624});
    // This takes longer than the backdrop's own 0.22 seconds, so the unit is still springing up
    // when the screen already stands.
    Kit::AddPopIn(popup.spriteAnimation->GetNode(), 0.5f);
    popup.textName = &Kit::Label(content, "textName", 88, Theme::Gold);
    popup.textName->GetRect().Place({0, -330}, {960, 130});
    popup.BuildTouchArea(content);
}

void HeroRewardPopup::Show(int unitId) {
    if (const Data::Unit* const row = UnitRowOf(unitId)) {
        textName->SetText(Localize(row->NameId));
        ShowIdling(*spriteAnimation, *row);
    }
    // An id without a unit row keeps the former name and picture, but the sound still plays.
    SoundManager::Instance().PlayEffect("sfx_outgame_get_hero");
    HoldOpenFor(1);
}

}  // namespace Brackmoor::Game
