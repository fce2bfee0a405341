/*
 * Shows a stage's units as a grid of unlocked cards, three to a row, in a window whose height
 * follows the list. A tap on a card opens the unit screen, whose arrows lead back here to find the
 * neighbouring card.
 */
#include "game/ui/units/unit_list_popup.h"

#include "game/ui/kit/kit.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/units/unit_popup.h"

namespace Brackmoor::Game {

void UnitListPopup::Build(Node& root) {
    UnitListPopup& popup = root.Add<UnitListPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {940, 1204}, "Unit_List_Title");
    GridLayout& grid = AddGrid(window.Body, "cards", UICharacter::PlainSize, {24, 24}, 3);
    grid.AlignLastRow = true;
    popup.unitSlots = {grid.GetNode(), {"card", UICharacter::BuildPlain}};
    popup.frame = &RectTransform::Of(window.Frame);
}

void UnitListPopup::Show(const std::vector<int>& useUnits) {
    GetNode().SetActive(true);
    unitSlots.HideAll();
    for (const int unitId : useUnits) {
        UICharacter& card = unitSlots.Take();
        card.OnClickedEvent = [this](const UICharacter& slot) { OnClickedSlot(slot); };
        card.SetCharacter(unitId);
        card.SetLock(false);
    }
    // Rounds up to whole rows: 7 units give (7 + 2) / 3 = 3. An empty list gives 0 rows and a
    // height of 156.
    const std::size_t rows = (useUnits.size() + 2) / 3;
    frame->SetHeight(static_cast<float>(rows) * (UICharacter::PlainSize.y + 24) + 156);
}

void UnitListPopup::OnClickedSlot(const UICharacter& slot) {
    UnitPopup& popup = PopupManager::Instance().OpenPopup<UnitPopup>();
    popup.ShowForViewer(slot.UnitId());
    // The unit screen keeps these actions, so they hold a handle to the list and do nothing once
    // it is gone.
    const auto browse = [list = Handle(*this)](int step, int unitId) {
        if (list) list->Browse(unitId, step);
    };
    popup.OnPrev = std::bind_front(browse, -1);
    popup.OnNext = std::bind_front(browse, 1);
}

void UnitListPopup::Browse(int unitId, int step) {
    // Goes through OnClickedSlot again, which sets both arrows anew. Without a neighbour the
    // screen stays as it is.
    if (const UICharacter* card = NeighbourCard(unitSlots.All(), unitId, step)) OnClickedSlot(*card);
}

}  // namespace Brackmoor::Game
