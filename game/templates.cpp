/*
 * Registers the game scene's templates and then one template for each popup class listed. It runs
 * in Launch before the title is requested, because the start-up can already need popups from this
 * list. A new popup class that is opened through PopupManager needs its line here.
 */
#include "game/templates.h"

#include "game/stage/game_scene.h"
#include "game/ui/account/platform_link_popup.h"
#include "game/ui/heroes/hero_popup.h"
#include "game/ui/heroes/hero_reward_popup.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "game/ui/popups/toast_message.h"
#include "game/ui/rewards/event_popup.h"
#include "game/ui/rewards/gacha_box_popup.h"
#include "game/ui/rewards/game_start_popup.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/settings/language_popup.h"
#include "game/ui/settings/review_popup.h"
#include "game/ui/settings/setting_popup.h"
#include "game/ui/store/purchase_popup.h"
#include "game/ui/store/remove_ads_popup.h"
#include "game/ui/store/store_popup.h"
#include "game/ui/tutorial/out_tutorial_popup.h"
#include "game/ui/tutorial/tutorial_hero_popup.h"
#include "game/ui/units/new_unit_popup.h"
#include "game/ui/units/unit_list_popup.h"
#include "game/ui/units/unit_popup.h"

namespace Brackmoor::Game {

void RegisterGameTemplates() {
    RegisterGameScene();
    PopupManager::Register<BlockPopup>();
    PopupManager::Register<LanguagePopup>();
    // SceneController opens this one during a scene change and the title's Start closes it, so it
    // belongs to no single scene.
    PopupManager::Register<LoadingPopup>();
    // The start-up's failure messages are shown with this popup, and a failed sign-in on the title
    // uses a toast.
    PopupManager::Register<SimplePopup>();
    PopupManager::Register<ToastMessage>();

    PopupManager::Register<EventPopup>();
    PopupManager::Register<GachaBoxPopup>();
    PopupManager::Register<GameStartPopup>();
    PopupManager::Register<HeroPopup>();
    PopupManager::Register<HeroRewardPopup>();
    PopupManager::Register<ItemRewardPopup>();
    PopupManager::Register<NewUnitPopup>();
    PopupManager::Register<OutTutorialPopup>();
    // DuplicateAccountView has no line, as it is a component built into a parent node by its own
    // Build.
    PopupManager::Register<PlatformLinkPopup>();
    PopupManager::Register<PurchasePopup>();
    PopupManager::Register<RemoveAdsPopup>();
    PopupManager::Register<ReviewPopup>();
    PopupManager::Register<SettingPopup>();
    // No include above carries this class's name, nor that of LoadingPopup; both come in through
    // other headers, so take care when removing one.
    PopupManager::Register<StoreNoticePopup>();
    PopupManager::Register<StorePopup>();
    PopupManager::Register<TutorialHeroPopup>();
    PopupManager::Register<UnitListPopup>();
    PopupManager::Register<UnitPopup>();
}

}  // namespace Brackmoor::Game
