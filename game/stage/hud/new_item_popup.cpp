/*
 * Shows a list of entries one at a time, each with icon, name and description, and waits for a
 * touch between them. Show and ShowItem turn ids into entries, and Begin replaces a running
 * sequence with a new one. The sequence is a coroutine that sleeps on the touch list, which
 * OnClickClose wakes; once it has ended, the same click closes the popup.
 */
#include "game/stage/hud/new_item_popup.h"

#include "engine/core/waits.h"
#include "game/battle/field/tile.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

// An entry stays this long before a touch may move on from it.
constexpr double EntryBeforeTouch = 1;

}  // namespace

void NewItemPopup::Build(Node& root) {
    NewItemPopup& popup = root.Add<NewItemPopup>();
    Node& content = Kit::Backdrop(popup, Theme::Outline.WithAlpha(0.86f));
    Kit::Rays(content, "rays").GetRect().Place({0, 240}, {900, 900});
    Kit::Localized(Kit::Label(content, "textNew", 84, Theme::Gold), "Game_New")
        .GetRect()
        .Place({0, 600}, {900, 120});
    popup.imageIcon = &Kit::Icon(content, "imageIcon");
    popup.imageIcon->GetRect().Place({0, 240}, {300, 300});
    popup.textName = &Kit::Label(content, "textName", 72);
    popup.textName->GetRect().Place({0, -60}, {940, 110});
    popup.textDes = &Kit::Body(
        Kit::Panel(content, "plate", Kit::Surface::Cream).GetRect().Place({0, -300}, {920, 300}).GetNode(),
        "textDes", 44);
    popup.textDes->GetRect().Stretch({48, 44, 48, 28});
    popup.objectTouch = &Kit::TouchPrompt(content, "objectTouch").GetNode();
    popup.ButtonClose = &Kit::TouchArea(root, "buttonClose");
}

void NewItemPopup::Show(const std::vector<int>& tileKinds) {
    std::vector<Entry> entries;
    for (const int kind : tileKinds) {
        // A kind without a style is left out. If none remains, the sequence ends with nothing
        // presented and the next touch closes the popup.
        if (const Data::TileStyle* style =
                Data::TableDataManager::Instance().GetTileStyle(FieldStyle, kind)) {
            entries.push_back(
                {Data::ResourceManager::Instance().GetSprite(style->TileAtlasUI, style->TileSpriteUI),
                 style->NameId, style->DescriptionId});
        }
    }
    Begin(std::move(entries));
}

void NewItemPopup::ShowItem(int itemId) {
    std::vector<Entry> entries;
    if (const Data::Item* item = Data::TableDataManager::Instance().GetItem(itemId)) {
        entries.push_back(
            {Data::ResourceManager::Instance().GetItemSprite(itemId), item->NameId, item->DescriptionId});
    }
    Begin(std::move(entries));
}

// The prompt of an earlier showing goes, also when no entry of this one is shown.
void NewItemPopup::Begin(std::vector<Entry> entries) {
    // An earlier sequence must end first, or two of them would write to the same icon and texts
    // and wake on the same touch.
    Stop(showing);
    StartTasking();
    objectTouch->SetActive(false);
    showing = StartRoutine(ShowEntries(std::move(entries)));
}

// Takes the entries by value: the coroutine outlives the call that started it, and the loop refers
// to them across its waits.
Task<> NewItemPopup::ShowEntries(std::vector<Entry> entries) {
    for (const Entry& entry : entries) {
        objectTouch->SetActive(false);
        co_await WithFailureLogged([&] { return Present(entry); }, "NewItemPopup");
        objectTouch->SetActive(true);
        // Waiting begins after Present has finished, so a touch during the entry's first second
        // finds no sequence waiting here and does not skip ahead.
        co_await touch.Wait();
    }
}

Task<> NewItemPopup::Present(Entry entry) {
    imageIcon->Sprite = entry.Icon;
    textName->SetText(Localize(entry.NameId));
    textDes->SetText(Localize(entry.DescriptionId));
    ani->Play("Show");
    SoundManager::Instance().PlayEffect("sfx_ingame_get_item");
    co_await DelayReal(EntryBeforeTouch);
}

void NewItemPopup::OnClickClose() {
    // With two entries, the first touch brings the second entry, the second touch ends the
    // sequence, and the third gets to Choose. The last entry therefore stays on screen until that
    // extra touch.
    if (IsRunning(showing)) {
        touch.ResumeAll();
    } else {
        Choose(true);
    }
}

}  // namespace Brackmoor::Game
