/*
 * Shows cards for a list of new units: one separate card for a unit with a high id, and two rows
 * for the others. Build prepares the rows from a single card template, and Show deals the units
 * out in list order.
 */
#include "game/ui/units/new_unit_popup.h"

#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// The comparison is strict: 4000 still goes to a row, 4001 to the separate card.
constexpr int LastOrdinaryUnit = 4000, CardsInUpperRow = 3;

}  // namespace

void NewUnitPopup::Build(Node& root) {
    NewUnitPopup& popup = root.Add<NewUnitPopup>();
    Node& content = Kit::Backdrop(popup, Theme::DeepDim);
    Kit::Spotlight(content, {0, 0}, 1300);
    Kit::Banner(content, "Unit_New").GetRect().Place({0, 620}, Theme::BannerSize);

    const Template card{"card", [](Node& node) {
                            UICharacter::BuildPlain(node);
                            Kit::AddPopIn(node, 0.4f);
                        }};
    Node& rows = AddColumn(content, "rows", 16).GetNode();
    popup.uiLegendCharacter = card.InstantiateInactive(&rows).Get<UICharacter>();
    const auto addRow = [&](std::string name) {
        LinearLayout& row = AddRow(rows, std::move(name), 12);
        row.GetRect().Place({0, 0}, {1080, 0});
        // The row is placed with height 0 and takes its height from its cards.
        row.FitHeight = true;
        return Copies<UICharacter>(row.GetNode(), card);
    };
    popup.upperRow = addRow("transformUp");
    popup.lowerRow = addRow("transformDown");

    popup.ButtonClose = &Kit::TouchArea(content, "buttonClose");
    Kit::TouchPrompt(content, "textTouch");
}

void NewUnitPopup::Show(const std::vector<int>& newUnits) {
    GetNode().SetActive(true);
    for (int position = 0; const int unitId : newUnits) {
        // Positions count from 0, so of five ordinary units the first three go to the upper row
        // and the last two to the lower.
        Copies<UICharacter>& row = position++ < CardsInUpperRow ? upperRow : lowerRow;
        // Take is called only for an ordinary unit, so the separate card leaves no empty card in a
        // row.
        UICharacter& card = unitId > LastOrdinaryUnit ? *uiLegendCharacter : row.Take();
        card.GetNode().SetActive(true);
        card.SetCharacter(unitId);
    }
}

}  // namespace Brackmoor::Game
