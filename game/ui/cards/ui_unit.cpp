#include "game/ui/cards/ui_unit.h"

#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// As fractions of the card: the figure, and below it a name, with room for a long one on two close lines.
constexpr Rect FigureArea{{0.04f, 0.3f}, {0.96f, 1}}, NameArea{{0, 0.07f}, {1, 0.33f}};
// Keeps the name clear of the card's frame, however narrow a crowded row makes the card.
constexpr float NameSide = 11;
constexpr float NameLineHeight = 1.05f;
// A row of more cards than fit at their own width narrows them: a name then gets smaller, down to this,
// rather than break inside a word.
constexpr float NameInCrowd = 16;

}  // namespace

void UIUnit::BuildCard(Node& root) {
    UIUnit& card = root.Add<UIUnit>();
    RectTransform::Of(root).Place({0, 0}, Size);
    Kit::Panel(root, "tile", Kit::Surface::Card);
    card.uiAnimation = &AddIdlingUnit(root, "uiAnimation", {0, 0}, {0, 0});
    Kit::RectOf(*card.uiAnimation).SetAnchors(FigureArea.Min, FigureArea.Max);
    card.textName = &Kit::Body(root, "textName", 28);
    card.textName->Style.Change([](TextStyle& style) {
        style.LineHeight = NameLineHeight;
        style.MinSize = NameInCrowd;
    });
    card.textName->GetRect().Stretch({NameSide, 0, NameSide, 0}).SetAnchors(NameArea.Min, NameArea.Max);
    Kit::MakeButton(root).OnClick.Add([&card] { card.OnClick.Raise(card.unitId); });
    // A card is often filled while its panel is off the screen, so it listens from the start.
    LocalizationManager::RedrawOnLanguageChange(card, [&card] { card.DrawName(); });
}

UIUnit& UIUnit::Build(Node& parent, std::string name) {
    return *Node::Build(std::move(name), &parent, BuildCard).Get<UIUnit>();
}

void UIUnit::Show(int id) {
    unitId = id;
    const Data::Unit* const row = UnitRowOf(id);
    GetNode().SetActive(row != nullptr);
    if (!row) return;
    DrawName();
    ShowIdling(*uiAnimation, *row);
}

void UIUnit::DrawName() {
    const Data::Unit* const row = Data::TableDataManager::Instance().GetUnit(unitId);
    if (row && GetNode().ActiveSelf()) textName->SetText(Constant::STR_HASH + Localize(row->NameId));
}

}  // namespace Brackmoor::Game
