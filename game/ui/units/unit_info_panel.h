// A unit's name, description and stats: for a placed unit in a battle, and as the lobby's tooltip.
#pragma once

#include <string>

#include "game/data/rows/unit_rows.h"
#include "game/ui/units/unit_stats_view.h"
#include "game/ui/widgets/tool_tip.h"

namespace Brackmoor::Game {

class UnitInfoPanel : public Component {
public:
    // 1020 x 360, with the picture and the level. Both forms start hidden and catch no touches.
    static UnitInfoPanel& Build(Node& parent, std::string name);
    // A bubble of 720 x 380 whose tip is at its position. Its parent should span the screen.
    static UnitInfoPanel& BuildToolTip(Node& parent, std::string name);

    // A placed unit's row, UnitLevel and IsActivate.
    void Show(const Data::Unit& row, int level, bool isActivate);
    // In both masks bit 1 is the power, 2 the speed and 4 the range.
    void DrawStats(float atk, float spd, float range, int buffValues, int debuffValues);
    // A gate keeper's attacks left. This and the next take translated text.
    void DrawCount(const std::string& des, int count, int total);
    void Show(std::string name, std::string des, float atk, float spd, float range);
    void SetPosition(Vec2 pos, Vec2 addLocalPos);
    void Hide();

private:
    void BuildWords(Node& area);
    void Appear();

    // Only the battle's form has these three, and only the lobby's the tooltip.
    Node* objectLock = nullptr;
    UIImage* imageCharacter = nullptr;
    Text* textCharacterLevel = nullptr;
    ToolTip* toolTip = nullptr;
    Text *textCharacterName = nullptr, *textDescription = nullptr;
    UnitStatsView* slots = nullptr;
};

}  // namespace Brackmoor::Game
