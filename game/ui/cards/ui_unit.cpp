#include "game/ui/cards/ui_unit.h"

#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/kit/kit.h"
#include "packages/localization/localization_text.h"

namespace Brackmoor::Game {
namespace {

// The card's name, which follows a change of language as the lobby's other texts do.
class UnitName : public Korvin::Table::Extension::Localization::BaseTMPFont {
public:
    std::string NameId;

    void Refresh() override {
        BaseTMPFont::Refresh();
        if (!NameId.empty()) Text().SetText(Constant::STR_HASH + Localize(NameId));
    }
};

}  // namespace

void UIUnit::BuildCard(Node& root) {
    UIUnit& card = root.Add<UIUnit>();
    RectTransform::Of(root).Place({0, 0}, Size);
    Kit::Panel(root, "tile", Kit::Surface::Card);
    card.uiAnimation = &AddIdlingUnit(root, "uiAnimation", {0, 0}, {0, 0});
    Kit::RectOf(*card.uiAnimation).SetAnchors({0.04f, 0.24f}, {0.96f, 1});
    card.textName = &Kit::Body(root, "textName", 28);
    card.textName->GetRect().Stretch().SetAnchors({0.08f, 0.09f}, {0.92f, 0.28f});
    card.textName->GetNode().Add<UnitName>();
    Kit::MakeButton(root).OnClick.Add([&card] { card.OnClick.Raise(card.unitId); });
}

UIUnit& UIUnit::Build(Node& parent, std::string name) {
    return *Node::Build(std::move(name), &parent, BuildCard).Get<UIUnit>();
}

void UIUnit::Show(int id) {
    unitId = id;
    const Data::Unit* const row = UnitRowOf(id);
    GetNode().SetActive(row != nullptr);
    if (!row) return;
    UnitName& name = *textName->GetNode().Get<UnitName>();
    name.NameId = row->NameId;
    name.Refresh();
    ShowIdling(*uiAnimation, *row);
}

}  // namespace Brackmoor::Game
