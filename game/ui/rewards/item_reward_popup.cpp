/*
 * Fills a grid with reward slots one after another, with a pause after each. Both Show overloads
 * end in Reveal and differ in the sound and in the clock they wait on. Build hands BuildRewardSlot
 * to rewardSlots, which supplies the slots that Reveal takes. OnClickClose ignores a press while
 * the popup is busy.
 */
#include "game/ui/rewards/item_reward_popup.h"

#include "engine/core/format.h"
#include "engine/core/waits.h"
#include "game/common/constant.h"
#include "game/data/assets/resource_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/gacha_box_popup.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

// The pause before the next reward shows: shorter in real time, which a paused play uses.
constexpr double RealTimeStep = 0.3, GameTimeStep = 0.5;

// The keys "Icon" and "Value" must match those that Reveal uses to fill the slot.
void BuildRewardSlot(Node& root) {
    UISlot& slot = root.Add<UISlot>();
    RectTransform::Of(root);
    Kit::Panel(root, "tile", Kit::Surface::Card);
    Image& icon = *(slot.Images["Icon"] = &Kit::Icon(root, "Icon"));
    icon.GetRect().Stretch({30, 78, 30, 24});
    Text& count = *(slot.Texts["Value"] = &Kit::Label(root, "Value", 54));
    count.GetRect().StretchAcross(Alignment::Bottom, 22, 70, 14);
    Kit::AddPopIn(root);
    Kit::Sparks(root, "sparks", 130).Settings.PlayOnEnable = true;
}

}  // namespace

void ItemRewardPopup::Build(Node& root) {
    ItemRewardPopup& popup = root.Add<ItemRewardPopup>();
    // It hides the screen it opens over, whose buttons would show through its prompt.
    Node& content = Kit::Backdrop(popup, Theme::Outline);
    Kit::Spotlight(content, {0, 0}, 1100);
    Kit::Banner(content, "Reward_Title").GetRect().Place({0, 620}, Theme::BannerSize);
    GridLayout& grid = AddGrid(content, "rewards", {226, 256}, {20, 20}, 4);
    grid.AlignLastRow = true;
    popup.rewardSlots = {grid.GetNode(), {"rewardSlot", BuildRewardSlot}};
    popup.BuildTouchArea(content);
}

void ItemRewardPopup::Show(std::vector<Data::DBItem> rewards) {
    // The lambda refers to the parameter, so it has to be called before Show returns.
    HoldOpenDuring([&] {
        SoundManager::Instance().PlayEffect("sfx_outgame_get_reward");
        return Reveal(std::move(rewards), true);
    });
}

void ItemRewardPopup::Show(const RewardMap& rewards) {
    std::vector<Data::DBItem> items;
    // A repeated id is not merged: each pair gets a slot of its own.
    for (const auto& [id, count] : rewards) items.push_back({.Id = id, .Count = count});
    HoldOpenDuring([&] { return Reveal(std::move(items), false); });
}

// The list comes by value because the coroutine goes on using it after Show has returned. The
// pause also follows the last reward, so five rewards take 1.5 seconds in real time or 2.5 in game
// time. An empty list only hides the old slots.
Task<> ItemRewardPopup::Reveal(std::vector<Data::DBItem> rewards, bool inRealTime) {
    rewardSlots.HideAll();
    for (const Data::DBItem& reward : rewards) {
        UISlot& slot = rewardSlots.Take();
        slot.SetText("Value", Format(Constant::STR_COUNT, reward.Count));
        slot.GetImage("Icon")->Sprite = Data::ResourceManager::Instance().GetItemSprite(reward.Id);
        co_await (inRealTime ? DelayReal(RealTimeStep) : DelayGame(GameTimeStep));
    }
}

// The box goes first, since whoever awaits this popup may open the next one.
void ItemRewardPopup::OnClickClose() {
    if (IsBusy()) return;
    PopupManager::Instance().ClosePopup<GachaBoxPopup>();
    TapToClosePopup::OnClickClose();
}

}  // namespace Brackmoor::Game
