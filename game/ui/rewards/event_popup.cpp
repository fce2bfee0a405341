/*
 * Fills one reusable window from a table row, in a start, warning or success form. Show starts the
 * result, records the form and sets the buttons before it looks up the row, then draws the reward
 * and the texts. The buttons answer through Choose; a showing that ends without them takes its
 * result from `shownForm`, which therefore has to match the pending result.
 */
#include "game/ui/rewards/event_popup.h"

#include "engine/core/log.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void EventPopup::Build(Node& root) {
    EventPopup& popup = root.Add<EventPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 980}, {}, Kit::Close::None);
    popup.textTitle = &window.Title;

    Node& stage = Kit::Panel(window.Body, "stage", Kit::Surface::Inset)
                      .GetRect()
                      .StretchAcross(Alignment::Top, 0, 360)
                      .GetNode();
    Kit::Icon(stage, "king", "face_king").GetRect().Place({-190, 0}, {270, 270});
    Kit::Rays(stage, "rays").GetRect().Place({190, 0}, {380, 380});
    popup.reward = &UIItem::Build(stage, "reward");
    Kit::RectOf(*popup.reward).Place({190, 0}, {210, 220});

    popup.textMessage = &Kit::Body(window.Body, "textMessage", 44);
    // The 380 leaves a gap of 20 below the stage, which is 360 high.
    popup.textMessage->GetRect().Stretch({0, 150, 0, 380});
    Node& buttons = Kit::ButtonRow(window.Body);
    popup.buttonNegative = &Kit::TextButton(buttons, "buttonNegative", Kit::Tone::Red);
    popup.buttonConfirm = &Kit::TextButton(buttons, "buttonConfirm", Kit::Tone::Green);
}

void EventPopup::Awake() {
    BasePopup::Awake();
    buttonConfirm->OnClick.Add([this] { OnClickConfirm(); });
    buttonNegative->OnClick.Add([this] { OnClickNegative(); });
}

void EventPopup::Show(const Data::EventData& event, Form form) {
    // A result that this replaces ends as its own form has it.
    StartTasking();
    // Must follow StartTasking: when a start notice replaces a pending warning, the old waiter
    // still gets the warning's true.
    shownForm = form;
    buttonNegative->GetNode().SetActive(form == Form::Warning);

    const Data::GameEvent* const row = Data::TableDataManager::Instance().GetGameEvent(event.EventId);
    // The buttons are already set, so even without a row the player can confirm and close; the
    // texts and the reward stay as they were.
    if (!row) return Log::ErrorOnce(Format("There is no GameEvent row {0}", event.EventId));
    textTitle->SetText(Localize(row->NameId));
    const std::vector<Data::DBItem> rewards = Util::GetRequireItems(row->RewardId, row->RewardValue);
    // An event without rewards hides the item, and one with several shows the first alone.
    reward->GetNode().SetActive(!rewards.empty());
    if (!rewards.empty()) reward->SetItem(rewards[0].Id, rewards[0].Count);

    if (form == Form::Start) return DrawTexts(row->StartDesId, row->StartBtnId);
    if (form == Form::Success) return DrawTexts(row->SuccessDesId, row->SuccessBtnId);
    // Only the warning form comes this far. It reads keys 0 and 1, so a shorter list is logged and
    // the old texts stay.
    if (row->WarningBtnId.size() < 2)
        return Log::ErrorOnce("The GameEvent row " + row->StringId + " needs two WarningBtnId keys");
    DrawTexts(row->WarningDesId, row->WarningBtnId[0], row->WarningBtnId[1]);
}

void EventPopup::DrawTexts(const std::string& message, const std::string& confirm,
                           const std::string& negative) {
    textMessage->SetText(Localize(message));
    buttonConfirm->SetText(Localize(confirm));
    // The start and success forms pass no key here, and their negative button is hidden.
    buttonNegative->SetText(Localize(negative));
}

}  // namespace Brackmoor::Game
