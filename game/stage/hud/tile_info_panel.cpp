/*
 * Fills the panel that describes a tile: its picture, name and description, and a row of up to
 * three stats. Build makes one well for each stat and files it under a key, and Show and DrawStat
 * reach the wells by the same keys. The panel starts hidden and appears once Show has found
 * something to describe.
 */
#include "game/stage/hud/tile_info_panel.h"

#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_controller.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

TileInfoPanel& TileInfoPanel::Build(Node& parent) {
    Node& root = Kit::Panel(parent, "panelTileInfo", Kit::Surface::Cream)
                     .GetRect()
                     .StretchAcross(Alignment::Top, -24, 360, 24)
                     .GetNode();
    TileInfoPanel& panel = root.Add<TileInfoPanel>();
    panel.imageCharacter = &Kit::FittedImage(root, "imageCharacter", {-390, 46}, {180, 180});
    panel.textCharacterName = &Kit::Label(root, "textCharacterName", 50, Theme::Gold);
    panel.textCharacterName->GetRect().Stretch({240, 266, 36, 22});
    panel.textDescription = &Kit::Body(root, "textDescription", 36);
    panel.textDescription->GetRect().Stretch({240, 116, 36, 96});

    Node& stats = AddRow(root, "statSlot", 16).GetRect().StretchAcross(Alignment::Bottom, 36, 72).GetNode();
    panel.statSlot = &stats.Add<UISlot>();
    // These keys are repeated in Show; one that differs there would not reach the well made here.
    for (const char* part : {"Hp", "Ally", "Enemy"}) {
        Node& well =
            Kit::Panel(stats, part, Kit::Surface::Inset).GetRect().Place({0, 0}, {310, 72}).GetNode();
        panel.statSlot->Objects[part] = &well;
        panel.statSlot->Texts[part] = &Kit::Body(well, "text", 34);
        panel.statSlot->Texts[part]->GetRect().Stretch(Edges::Axes(16, 6));
    }
    root.SetActive(false);
    return panel;
}

void TileInfoPanel::Show(const TileController& controller) {
    const Tile* const tile = controller.GetTileData();
    // Returning here, or for a missing style below, does not hide the panel: it keeps what it
    // showed before.
    if (!tile || tile->TileKind() < 0 || FieldManager::IsEnterOrExitTile(tile->TileKind())) return;
    const Data::TileStyle* const style =
        Data::TableDataManager::Instance().GetTileStyle(FieldStyle, tile->TileKind());
    if (!style) return;

    imageCharacter->SetSprite(controller.GetSprite());
    textCharacterName->SetText(Localize(style->NameId));
    textDescription->SetText(Localize(style->DescriptionId));

    const auto mark = [&](bool allowed) {
        // The whole "or" is the condition of the choice. A broken rock gives O even without a
        // skill; otherwise the skill must allow it and the tile must not be waiting for a wave, so
        // an allowed tile that still waits gives X.
        return tile->HasBrokenRock() || (allowed && !tile->IsWaitingForWave()) ? "O" : "X";
    };
    // A tile without a rock hides this well, and its old text stays unseen until a tile with a
    // rock fills it again.
    statSlot->SetObject("Hp", tile->Rock.has_value());
    if (tile->Rock) DrawStat("Hp", "Tile_Stat_HP", ToText(tile->Rock->Hp, "G7"));
    const Data::TileSkill* const skill = tile->TileSkillData;
    // A tile may have no skill data, which counts as not allowed.
    DrawStat("Ally", "Tile_Stat_Place", mark(skill && skill->IsPlace));
    DrawStat("Enemy", "Tile_Stat_Move", mark(skill && skill->IsMove));
    GetNode().SetActive(true);
}

void TileInfoPanel::DrawStat(const char* part, const char* key, const std::string& value) {
    statSlot->SetText(part, Localize(key) + " : " + value);
}

}  // namespace Brackmoor::Game
