/*
 * Draws a chapter's card and its stage buttons, and passes clicks on as table ids. SetChapter has
 * to come before the owner takes buttons, because it hides them all. A click on a button runs the
 * callback given to that button's SetStage; it reaches the chapter's own callback only if that one
 * calls OnClickStage.
 */
#include "game/stage/list/ui_chapter.h"

#include "engine/core/format.h"
#include "game/data/assets/resource_manager.h"

namespace Brackmoor::Game {

void UIStage::Build(Node& root) {
    RectTransform::Of(root);
    UIStage& self = root.Add<UIStage>();
    self.button = &Kit::TextButton(root, "button", Kit::Tone::Blue);
    Kit::RectOf(*self.button).Stretch();
    // The handler is added once and reads the callback at the time of the click, so a reused
    // button never fires twice.
    self.button->OnClick.Add([&self] { self.OnClicked(); });
}

void UIStage::SetStage(const Data::Stage& row, bool isLock, StageClicked onClicked) {
    stage = row.StageNumber;
    tableId = row.Id;
    onClickedStageEvent = std::move(onClicked);
    button->SetText(ToText(stage));
    SetInteractive(isLock);
}

// The flag means locked, so true switches the button off.
void UIStage::SetInteractive(bool isLock) {
    button->SetInteractable(!isLock);
    button->SetGrayScale(isLock);
}

void UIStage::OnClicked() const {
    // Calling an empty std::function would throw.
    if (onClickedStageEvent) onClickedStageEvent(tableId);
}

UIChapter& UIChapter::Build(Node& parent, std::string name) {
    Node& root = Kit::Panel(parent, std::move(name), Kit::Surface::Cream).GetNode();
    UIChapter& card = root.Add<UIChapter>();
    card.textChapter = &Kit::Label(root, "textChapter", 56);
    card.textChapter->GetRect().StretchAcross(Alignment::Top, -24, 80, 40);
    card.imageChapter = &Kit::Icon(root, "imageChapter");
    card.imageChapter->GetRect().StretchAcross(Alignment::Top, -110, 240, 40);
    // Room for a chapter of 48 stages, in rows of eight.
    GridLayout& grid = AddGrid(root, "stages", {104, 88}, {12, 12});
    // Eight columns take 8 * 104 + 7 * 12 = 916 across and six rows 6 * 88 + 5 * 12 = 588 down.
    // The 360 on top clears the picture, which ends at 350.
    grid.GetRect().Stretch({40, 40, 40, 360});
    card.stages = {grid.GetNode(), Template{"UIStage", UIStage::Build}};
    card.objectLock =
        &Kit::Icon(root, "objectLock", "icon_lock").GetRect().Place({0, 0}, {160, 160}).GetNode();
    // IsLock reads this node's active flag, so a new card counts as unlocked.
    card.objectLock->SetActive(false);
    return card;
}

void UIChapter::SetChapter(int number, const Data::Rows<Data::Stage>&, StageClicked onClicked) {
    chapter = number;
    textChapter->SetText(Format("{0} Chapter", number));
    imageChapter->Sprite =
        Data::ResourceManager::Instance().GetSpriteChapter(Format("chapter_st{0}", number));
    onClickedStageEvent = std::move(onClicked);
    stages.HideAll();
}

void UIChapter::OnClickStage(int tableId) const {
    if (onClickedStageEvent) onClickedStageEvent(tableId);
}

}  // namespace Brackmoor::Game
