// The display around the lobby's panels: the stage's profile, the player's streak, and the ways to the
// screens.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/common/event_manager.h"
#include "game/ui/widgets/ui_button.h"
#include "packages/localization/localization_text.h"

namespace Brackmoor::Game {

class UnitInfoPanel;

// Holds no rules of the lobby: callers pass finished values to the Draw methods, and what a like
// does is decided by StageSelectManager.
class StageSelectUI : public Component {
public:
    static StageSelectUI& Build(Node& parent);

    // `stringId` is a localisation key, not the text itself.
    void DrawProfile(const Sprite* sprite, std::string stringId);
    void DrawThumbsUp(bool on, int count);
    void DrawWinStreak(int value);
    // A goal of 0 hides it.
    void DrawWinStreakEvent(int currentValue, int goalValue);
    void DrawWinCount(int count);
    void ShowUnitTooltip(int unitId, Vec2 position, Vec2 offset);
    // The first argument must be a Data::RedDotKind; it decides which dots are refreshed.
    void RefreshRedDots(const EventArgs& args);
    // Moves up one colour every three wins and stays at the fifth from 12 on.
    static const char* GetHexColorByWinStreak(int value);

protected:
    void Awake() override;

private:
    void BuildProfile();
    void BuildSide();
    void BuildScreenButtons();
    void OnClickedThumbsUp();
    void DrawWinStreakText();

    // Awake already uses the tooltip and the buttons, so these pointers must be set before it
    // runs.
    UnitInfoPanel* unitToolTip = nullptr;
    Image *imageProfile = nullptr, *objWinStreakColor = nullptr;
    Korvin::Table::Extension::Localization::LocalizationText* localTextName = nullptr;
    Text *textThumbsUp = nullptr, *textWinStreak = nullptr, *textWinStreakEvent = nullptr,
         *textWinCount = nullptr;
    Node *objectThumbsUp = nullptr, *objWinStreak = nullptr, *objWinStreakEvent = nullptr;
    // The last streak drawn, kept so that its text can be made again without the caller.
    int winStreak = 0;
    UIButton *buttonThumbsUp = nullptr, *buttonSettings = nullptr, *buttonPass = nullptr,
             *buttonHero = nullptr, *buttonShop = nullptr;
};

}  // namespace Brackmoor::Game
