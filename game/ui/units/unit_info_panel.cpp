/*
 * Builds and fills a panel with a unit's name, description and stats, in two forms. Build makes a
 * fixed panel with picture, level and lock, and BuildToolTip a bubble without them; both share
 * BuildWords. Members that only one form has stay null in the other, and the methods test these
 * pointers to tell the forms apart.
 */
#include "game/ui/units/unit_info_panel.h"

#include "game/common/localization/localization_manager.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

UnitInfoPanel& UnitInfoPanel::Build(Node& parent, std::string name) {
    Node& root = Kit::Panel(parent, std::move(name), Kit::Surface::Cream)
                     .GetRect()
                     .Place({0, 0}, {1020, 360})
                     .GetNode();
    root.SetActive(false);
    // Lets touches through to whatever lies under the panel.
    root.Add<CanvasGroup>().BlocksRaycasts = false;
    UnitInfoPanel& panel = root.Add<UnitInfoPanel>();

    Node& well = Kit::Panel(root, "well", Kit::Surface::Inset)
                     .GetRect()
                     .Place(Alignment::TopLeft, {26, -26}, {236, 294})
                     .GetNode();
    panel.imageCharacter = &Kit::FittedImage(well, "imageCharacter", {0, 22}, {216, 216});
    panel.textCharacterLevel = &Kit::Label(well, "textCharacterLevel", 36);
    panel.textCharacterLevel->GetRect().StretchAcross(Alignment::Bottom, 10, 52, 12);
    panel.objectLock = &Kit::Icon(well, "objectLock", "icon_lock")
                            .GetRect()
                            .Place(Alignment::TopRight, {-8, -10}, {60, 60})
                            .GetNode();
    // The left margin of 278 clears the well, whose right edge is at 262 (26 + 236), by 16.
    panel.BuildWords(AddRect(root, "words").Stretch({278, 40, 26, 16}).GetNode());
    return panel;
}

UnitInfoPanel& UnitInfoPanel::BuildToolTip(Node& parent, std::string name) {
    // The root has no size, so it stands for a single point from which the bubble is placed.
    Node& root = AddRect(parent, std::move(name)).Place({0, 0}, {0, 0}).GetNode();
    root.SetActive(false);
    UnitInfoPanel& panel = root.Add<UnitInfoPanel>();
    panel.toolTip = &root.Add<ToolTip>();
    Node& words = panel.toolTip->BuildBubble({720, 380});
    panel.BuildWords(AddRect(words, "inside").Stretch({26, 42, 26, 18}).GetNode());
    return panel;
}

void UnitInfoPanel::BuildWords(Node& area) {
    textCharacterName = &Kit::Label(area, "textCharacterName", 46, Theme::Gold);
    textCharacterName->GetRect().StretchAcross(Alignment::Top, 0, 64, 10);
    textDescription = &Kit::Body(area, "textDescription", 34);
    // The bottom margin of 110 clears the stats strip of 104, and the top margin of 64 is the
    // height of the name.
    textDescription->GetRect().Stretch({10, 110, 10, 64});
    slots = &UnitStatsView::Build(area);
    Kit::RectOf(*slots).StretchAcross(Alignment::Bottom, 0, 104);
}

// Leaves the stats as they were; DrawStats sets them separately.
void UnitInfoPanel::Show(const Data::Unit& row, int level, bool isActivate) {
    textCharacterName->SetText(Localize(row.NameId));
    textDescription->SetText(Localize(row.DescriptionId));
    // One test covers all three parts, since Build sets them together.
    if (imageCharacter) {
        imageCharacter->SetSprite(UnitPicture(row));
        textCharacterLevel->SetText(Localize("Common_Level", level));
        objectLock->SetActive(!isActivate);
    }
    Appear();
}

void UnitInfoPanel::Show(std::string name, std::string des, float atk, float spd, float range) {
    textCharacterName->SetText(std::move(name));
    textDescription->SetText(std::move(des));
    slots->DrawExact(atk, spd, range);
    Appear();
}

// The sound plays at each call, even if the panel is already open.
void UnitInfoPanel::Appear() {
    SoundManager::Instance().PlayPopupOpen();
    GetNode().SetActive(true);
}

void UnitInfoPanel::DrawStats(float atk, float spd, float range, int buffValues, int debuffValues) {
    slots->DrawExact(atk, spd, range);
    slots->Mark(buffValues, debuffValues);
}

void UnitInfoPanel::DrawCount(const std::string& des, int count, int total) {
    // The text's {0} and {2} are the total and {1} is the count: "{1}/{2}" with 3 left of 5 gives
    // "3/5".
    textDescription->SetText(Format(des, total, count, total));
}

void UnitInfoPanel::SetPosition(Vec2 pos, Vec2 addLocalPos) {
    if (toolTip) {
        toolTip->SetPosition(pos);
    } else {
        GetNode().SetPosition(pos);
    }
    // The offset is applied after the world position, in the parent's local units.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + addLocalPos);
}

void UnitInfoPanel::Hide() {
    // A panel that is already hidden makes no closing sound.
    if (!GetNode().ActiveSelf()) return;
    SoundManager::Instance().PlayPopupClose();
    GetNode().SetActive(false);
}

}  // namespace Brackmoor::Game
