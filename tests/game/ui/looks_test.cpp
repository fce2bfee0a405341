// Opens every screen in every language. With TOVRENHAL_SHOTS naming a folder, it also saves their pictures.
#include <cstdlib>
#include <regex>

#include "engine/core/enum_names.h"
#include "engine/render/scene_drawing.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/account/platform_link_popup.h"
#include "game/ui/cards/ui_unit.h"
#include "game/ui/heroes/hero_popup.h"
#include "game/ui/heroes/hero_reward_popup.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/simple_popup.h"
#include "game/ui/rewards/event_popup.h"
#include "game/ui/rewards/gacha_box_popup.h"
#include "game/ui/rewards/game_start_popup.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/settings/language_popup.h"
#include "game/ui/settings/review_popup.h"
#include "game/ui/settings/setting_popup.h"
#include "game/ui/store/charge_stamina.h"
#include "game/ui/store/purchase_popup.h"
#include "game/ui/store/remove_ads_popup.h"
#include "game/ui/store/store_popup.h"
#include "game/ui/top_bar/top_resource_ui.h"
#include "game/ui/tutorial/out_tutorial_popup.h"
#include "game/ui/tutorial/tutorial_hero_popup.h"
#include "game/ui/units/new_unit_popup.h"
#include "game/ui/units/unit_info_panel.h"
#include "game/ui/units/unit_list_popup.h"
#include "game/ui/units/unit_popup.h"
#include "tests/support/ui/ui_test.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;

// Each test opens one popup after another and calls Look for each. Look checks the whole screen,
// saves a picture if asked, and closes the popups for the next one.
class Looks : public Testing::UiTest, public testing::WithParamInterface<LocalizationLanguage> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The language is set before anything is built, so that the texts are made in it from the
        // start.
        LocalizationManager::Instance().SetLanguage(GetParam());
        screen = &AddScreen();
        AddImage(*screen, "backdrop", RequireSprite("backdrop"));
        GameDataManager::InitUserData();
        GameDataManager::AddItem(1, 1250, false);
        GameDataManager::UseItem(Data::ItemKind::Stamina, 1, false);
        GameDataManager::AddNewUnit(4001, false);
    }

    // The id must be in the product table, as the row is used without a check for null.
    static const Data::ShopProductList& Product(std::string_view id) {
        return *Data::TableDataManager::Instance().GetShopProductList(id);
    }

    // The longest text of the units in this language.
    static const Data::Unit& WordiestUnit() {
        // Compares sizes in bytes and not drawn widths. It looks up the current language at each
        // call, so it is only of use after SetUp has set it, and the table must not be empty.
        return *std::ranges::max(Data::TableDataManager::Instance().Units(), {},
                                 [](const Data::Unit* row) { return Localize(row->DescriptionId).size(); });
    }

    // Checks what is on the screen, and then clears it.
    static void Look(const std::string& name, double afterSeconds = 0.5) {
        // Lets the entrance finish, so that the texts are measured at rest. Popups whose content
        // comes in later are given a longer wait by their callers.
        Testing::RunSeconds(afterSeconds);
        // Finds a key that was never translated, or a placeholder that was never filled.
        // "Common_No" is caught as a whole text of words joined by underscores, and "{0" anywhere
        // in a text; a plain word without an underscore passes.
        static const std::regex rawKey(R"(^[A-Za-z]+(_\w+)+$|\{\d)");
        // Goes through every top node and not just the popup, so bars, tips and toasts are checked
        // as well.
        for (const Node* top : Node::TopLevel()) {
            for (const Text* text : top->GetAllInChildren<Text>()) {
                const std::string where = name + ": " + text->GetNode().Path() + " = " + text->GetText();
                EXPECT_FALSE(std::regex_search(text->GetText(), rawKey)) << where;
                // How far the drawn text goes beyond its box; negative while it fits. Up to 2 is
                // let pass in width, and a quarter of the font size in height, so text of size 40
                // may be 10 too tall.
                const Vec2 overflow = text->TextBounds().Size() - text->Box().Size();
                // The bounds include the font's own blank margin above and below the lines.
                EXPECT_TRUE(overflow.x <= 2 && overflow.y <= text->Style->Size / 4) << where;
            }
        }
        // Taken before the popups close. The language is part of the name, as in EN-heroes.png, so
        // the runs do not overwrite each other's pictures.
        if (const char* folder = std::getenv("TOVRENHAL_SHOTS"))
            TakeScreenshot().SavePng(Format("{0}/{1}-{2}.png", folder, EnumName(GetParam()), name));
        // Closes popups only. What a test has put on the screen itself stays, and later looks
        // check it again.
        Popups().CloseAllPopup();
        Settle();
    }

    // Made anew by SetUp for each test and language; the fixture only points to it.
    Node* screen = nullptr;
};

TEST_P(Looks, Messages) {
    // Already translated, while the other arguments are keys. Show must leave the one as it is and
    // translate the others, or Look finds a raw key.
    const std::string longest =
        Localize("Common_Delete_Account_Des") + "\n" + Localize("Common_Delete_Account_Warning");
    Open<SimplePopup>().Show("Common_DeleteAccount", longest, "Common_No", "Common_DeleteAccount");
    Look("message-two");
    Open<SimplePopup>().ShowConfirm("Hero_Title", "Hero_Tutorial", "Common_Confirm");
    Look("message-one");
    Open<SimplePopup>().ShowCost("Store_Title", "Duplicate_Account_Question", {1, 1500}, "Common_No");
    Look("message-cost");
    Open<SimplePopup>().ShowProgress("Common_Update", "Update_Des_Download2", 0.4f, "40%");
    Look("message-progress");

    // Serves both the panel and the tip below, so each is measured with the longest description
    // that the language has.
    const Data::Unit& unit = WordiestUnit();
    TopResourceUI::BuildBar(*screen, "topBar");
    UnitInfoPanel& info = UnitInfoPanel::Build(*screen, "info");
    Kit::RectOf(info).SetAnchoredPosition({0, 660});
    info.Show(unit, 1, false);
    info.DrawStats(12.5f, 0.8f, 3, 1, 3);
    UnitInfoPanel& unitTip = UnitInfoPanel::BuildToolTip(*screen, "unitTip");
    unitTip.Show(Localize(unit.NameId), Localize(unit.DescriptionId), 12, 1, 3);
    unitTip.SetPosition(screen->World().Point({380, -420}), {0, 50});
    Kit::RectOf(UIUnit::Build(*screen, "unit")).SetAnchoredPosition({380, -460});
    screen->Find("unit")->Get<UIUnit>()->Show(unit.Id);
    ToolTipPanel& tip = ToolTipPanel::Build(*screen, "tip");
    tip.Show(Localize("Item_Name_22"), Localize("Item_Des_22"), RequireSprite("icon_no_ads_premium"));
    tip.SetPosition(screen->World().Point({-420, -900}));
    Popups().ShowToast(Localize("Game_Toast_01"));
    // One look covers the bar, both panels, the tips and the toast, since all of them are up at
    // the same time.
    Look("panels");
}

TEST_P(Looks, HeroesAndUnits) {
    Open<HeroPopup>().Show();
    Look("heroes");
    // Unit 4001 was given to the player in SetUp, so the popup is also seen for a unit that the
    // player holds.
    for (const int unitId : {4001, 4002, 4003, 4004, 4007}) {
        Open<UnitPopup>().Show(unitId, false);
        Look(Format("unit-{0}", unitId));
    }
    Open<HeroRewardPopup>().Show(4008);
    Look("hero-reward", 1.2);
    Open<UnitListPopup>().Show({1001, 1002, 1003, 2001, 2002, 3001, 3002});
    Look("unit-list");
    const std::vector<int> units{1001, 1002, 2001, 3001, 4001};
    std::vector<int> added;
    GameDataManager::AddNewUnits(units, added);
    Open<NewUnitPopup>().Show(units);
    Look("unit-new");
    Open<TutorialHeroPopup>().Show({4001, 4005}, nullptr);
    Look("tutorial-hero", 1.2);
    Open<OutTutorialPopup>().Show();
    Look("tutorial-out", 2.2);
}

TEST_P(Looks, RewardsAndStore) {
    Open<GachaBoxPopup>().Show(152);
    Look("box", 1.4);
    // Each pair is an item's id and its count.
    Open<ItemRewardPopup>().Show(
        std::vector<Data::DBItem>{{1, 38000}, {101, 3}, {102, 3}, {12, 1}, {4008, 1}});
    Look("rewards", 2);
    Open<EventPopup>().ShowStart({.EventId = 1});
    Look("event-start");
    Open<EventPopup>().ShowWarning({.EventId = 1});
    Look("event-warning");
    Open<GameStartPopup>().Show({});
    Look("game-start");
    Open<StorePopup>().Show();
    Look("store");
    // Look has closed the store, so it is opened again. It must settle before it is scrolled, as
    // the scroll area has to be on the screen to be found.
    Open<StorePopup>().Show();
    Settle();
    Shown("StorePopup/scroll")->Get<ScrollRect>()->SetVerticalNormalizedPosition(0);
    Look("store-end");
    Open<StoreNoticePopup>();
    Look("store-notice");
    for (const char* product : {"Removeads_1", "Removeads_2", "Removeads_3"}) {
        // The product's id also names the look, so a failure or a picture tells which product it
        // was.
        Open<RemoveAdsPopup>().Show(Product(product));
        Look(product);
    }
    Open<PurchasePopup>().Show(Product("Item_03"), {});
    Look("purchase");
    Util::ShowChargeStamina();
    Look("stamina");
}

TEST_P(Looks, Settings) {
    Open<SettingPopup>().Show();
    Tap("btnBGM");
    Look("settings");
    Open<LanguagePopup>().Show();
    Look("language");
    Open<ReviewPopup>().Show();
    Tap("star4");
    Look("review");

    Open<PlatformLinkPopup>().Show();
    Look("account-guest");
    // These views are brought up by hand, with no account linked: the view for guests is hidden
    // and the wanted one switched on. The popup is opened afresh each time, because Look has
    // closed it.
    for (const char* view : {"contentsPlatformLinked", "contentsDuplicated"}) {
        PlatformLinkPopup& popup = Open<PlatformLinkPopup>();
        popup.Show();
        Shown("contentsPlatformLinks")->SetActive(false);
        // Searched from the popup's own node, as the view is not on the screen yet.
        Node& shown = *popup.GetNode().Find(view);
        shown.SetActive(true);
        // Only the view of a duplicate account has contents to fill in. Its Show returns a task,
        // which the popup runs while Look waits.
        if (auto* duplicate = shown.Get<DuplicateAccountView>()) popup.Run(duplicate->Show(Noon));
        Look(view);
    }
}

// Runs every test above once for each language listed, under names such as In/Looks.Settings/KO. A
// language that is not in this list is not looked at, so a new one has to be added here.
INSTANTIATE_TEST_SUITE_P(In, Looks,
                         testing::Values(LocalizationLanguage::EN, LocalizationLanguage::KO,
                                         LocalizationLanguage::PT, LocalizationLanguage::ES,
                                         LocalizationLanguage::JA, LocalizationLanguage::ZH_CN,
                                         LocalizationLanguage::ZH_TW),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace Brackmoor::Game
