// The battle screen: everything laid over the field during a play.
#pragma once

#include <span>

#include "engine/animation/animator.h"
#include "game/common/singleton.h"
#include "game/data/rows.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class DamagePanel;
class GameResultPanel;
class GameSpeedUI;
class HeartsView;
class Monster;
class TileController;
class TileInfoPanel;
class Unit;
class UnitInfoPanel;

class GameUIManager : public Singleton<GameUIManager> {
public:
    // Adds the canvas to `root`, with the shop, the item bar and the tutorial.
    static void Build(Node& root);

    void ShowGameCanvas();
    void HideGameCanvas();
    // For a new play.
    void Release();
    // For the end of one: nothing is left to place, start or use.
    void HideControls();

    void SetChoosePanel(bool value);
    void ShowTrashButton(bool value) { buttonTrash->GetNode().SetActive(value); }
    void ShowWaveStartButton(bool value);
    void ShowPlacedCount(int count);
    void CheckPlacedCount(int total, int placed) { ShowPlacedCount(total - placed); }
    void RefreshReroll();
    void ShowSpeedUp(bool value);
    void RefreshSpeedText();
    // Hides the stage label.
    void RefreshStageText() { objectStage->SetActive(false); }

    void DrawWave(int wave, int maxWave);
    // `bossIndex` is negative for a wave without a boss.
    void ShowWaveStart(int wave, int maxWave, int bossIndex);
    void SetHeart(int count);
    void DecreaseHeart(int current, int lost, const Monster& monster);
    void ShowDamage(const Monster& monster, float damage);

    void ShowGameWin();
    void ShowGameLose();
    bool IsDontTouchField() const;
    void HideAllPopups();
    void OnClickedUnitList();

    // ---- What a touch shows (game_ui_info.cpp)

    void DrawUnitInfo(const Unit& unit);
    // The stats it would have on tiles with these buffs.
    void DrawStatsUnitInfo(const Unit& unit, std::span<const Data::Buff* const> buffs);
    void HideUnitInfo();
    void ShowTileInfo(const TileController& tile);
    void HideTileInfo();

protected:
    void OnAwake() override;

private:
    void BuildTop(Node& screen);
    void BuildChoosePanel(Node& bottom);
    void BuildWaveToast(Node& front);
    void OnClickedMenuBtn();

    Node *gameCanvas = nullptr, *objectStage = nullptr, *objectChoosePanel = nullptr;
    Node *objectToastWave = nullptr, *objectToastBossIcon = nullptr;
    Animator* aniToastWave = nullptr;
    Text *textStage = nullptr, *textWave = nullptr, *textToastWave = nullptr, *textLeftPlaceCount = nullptr;
    // Each of these two has a group of its own as its parent.
    Text *textRerollCount = nullptr, *textRerollCost = nullptr;
    UIButton *buttonWaveStart = nullptr, *buttonTrash = nullptr, *buttonReroll = nullptr,
             *buttonMenu = nullptr;
    UnitInfoPanel* panelUnitInfo = nullptr;
    TileInfoPanel* panelTileInfo = nullptr;
    GameResultPanel* gameResultPopup = nullptr;
    GameSpeedUI* gameSpeedUI = nullptr;
    HeartsView* heartsView = nullptr;
    DamagePanel* damagePanel = nullptr;
};

}  // namespace Brackmoor::Game
