// The lobby: a ring of stage panels that the player swipes through. Each panel owns a whole stage, and the
// centred one's is the field of every battle. The centre does not move while a play runs.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "game/battle/field/stage_controller.h"
#include "game/common/singleton.h"
#include "game/ui/widgets/swipe_detector.h"
#include "game/ui/widgets/tamble_scroll_view.h"

namespace Brackmoor::Game {

class StageSelectUI;
class StageSelectView;

class StageSelectManager : public Singleton<StageSelectManager> {
public:
    // A panel's camera frames its map as if it were so much larger, and looks so much lower.
    static constexpr int AddMapSize = 8;
    static constexpr float AddMapPos = -1;

    // Adds the lobby's canvas to the scene and, beside it, the panels' stages.
    static void Build(Node& scene);

    StageSelectView& SelectedStage() const { return *stageSelectViews[centerIndex]; }
    StageController& SelectedStageController() const;
    FieldManager& SelectedFieldManager() const { return *SelectedStageController().FieldManager; }
    TowerManager& SelectedTowerManager() const { return *SelectedStageController().TowerManager; }
    TileGridManager& SelectedTileGridManager() const { return *SelectedStageController().TileGridManager; }
    CameraManager& SelectedCameraManager() const { return *SelectedStageController().CameraManager; }
    // Whether the lobby, and not a play, is on the screen.
    bool IsAcitve() const { return GetNode().ActiveSelf(); }

    // ---- The panels (stage_select_manager.cpp)

    // Only the first call does anything.
    void InitViews();
    // With `createMap` the centred panel builds the current stage afresh.
    void Show(bool createMap);
    // Moves on by one panel, with no way back.
    void ShowNext();
    void Hide() { GetNode().SetActive(false); }
    void SetStageForCheat(int chapter, int stage);
    void SetTutorial();
    // Wakes the statues of a hero that the player has come to own.
    void RefreshHero(int hero);
    void RefreshStageText();
    // The first time on this device that the centred stage has legends, shows them and waits for the player.
    Task<> IntroduceHeroesOnce();

    // ---- Moving (carousel_movement.cpp)

    bool IsSnapping() const { return IsRunning(snapping); }

    // ---- The display around them (lobby_display.cpp)

    void RefreshCommonInfo();
    void ShowUnitTooltip(int unitId, Vec2 position, Vec2 offset);
    // Toggles the player's like, and answers it with the count to show.
    std::pair<bool, int> OnClickedThumbsUp();
    int GetStageThumbsUp(int stage);

protected:
    void OnAwake() override;

private:
    int Count() const { return static_cast<int>(stageSelectViews.size()); }
    int Wrap(int index) const { return (index + Count()) % Count(); }
    void SetStagePanel(int index);
    void RedrawClearedPanels();
    Task<> CloseLoadingWhenReady();
    void OnClickedPlay();
    Task<> OnResultAds();

    void Update() override;
    // Slot 1 is the middle, slot 0 lies above it and the others below.
    int SlotOf(int index, int center) const { return Wrap(index + 1 - center); }
    float SlotPosition(int slot) const;
    Task<> OnBeginScroll();
    void OnScroll(Vec2 delta);
    Task<> OnEndScroll();
    void OnSwipe(bool up);
    void MoveCenter(int step, bool allowBack);
    void Snap();
    Task<> SlideToSlots();
    Task<> EndSnapping();

    void RefreshProfile();
    void RefreshThumbsUp();
    void RefreshWinStreakEvent();

    std::vector<StageSelectView*> stageSelectViews;
    StageSelectUI* ui = nullptr;
    TambleScrollView* scrollView = nullptr;
    Animator* animator = nullptr;
    Node* objBlockScroll = nullptr;
    SwipeDetector swipeDetector;

    int centerIndex = 1;
    // The centre as of the last snap.
    int settledIndex = 1;
    TaskId snapping{};
    bool isInit = false;
    // The movement comes from a swipe, which has snapped already.
    bool isSwipe = false;
    bool pauseScroll = false, beginScroll = false;
    bool enablePrevious = false;
    // This touch has moved the centre already.
    bool changedCenter = false;
    bool isEventWinStreakRunning = false;
    std::map<int, int> dicStageThumbsUp;
};

}  // namespace Brackmoor::Game
