// One panel of the lobby. It shows a stage with its live map, the offer of an advert, or a lock.
#pragma once

#include "engine/ui/image.h"
#include "game/battle/field/stage_controller.h"
#include "game/data/player/game_data.h"
#include "game/ui/kit/copies.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class UIItem;
class UIUnit;

class StageSelectView : public WithRect<Component> {
public:
    static StageSelectView& Build(Node& parent, std::string name, Game::StageController& stage);

    Event<> OnClickedPlay, OnClickedAds;
    Data::DBItem AdsReward;
    bool WatchedAds = false;

    Game::StageController& StageController() const { return *stageController; }
    // Null unless it shows a stage.
    const Data::Stage* StageTable() const { return stageTable; }
    bool IsAd() const { return isAd; }
    bool IsLock() const { return !stageTable && !isAd; }
    bool LoadingStage() const { return IsRunning(drawing); }

    // Its distance above the middle of the screen.
    float Y() const { return GetRect().AnchoredPosition().y; }
    void SetY(float y);

    // Builds the stage's map. Without a stage it shows the lock.
    void Show(const Data::Stage* stage);
    void SetLockPanel() { Show(nullptr); }
    void ShowAds(int itemId, int itemValue);
    void SetStageObject(bool visible) { stageController->GetNode().SetActive(visible); }
    void RefreshStageText();

protected:
    void Awake() override;

private:
    void BuildStageFace();
    void BuildOtherFaces();
    void RefreshPanel();
    void DrawInfo();
    void DrawDifficulty();
    Task<> DrawStage();

    Game::StageController* stageController = nullptr;
    RawImage* rawImage = nullptr;
    Node *objectStage = nullptr, *objectAds = nullptr, *objectLock = nullptr, *objLoading = nullptr;
    Text *textStage = nullptr, *textSuccessRate = nullptr, *textDifficulty = nullptr, *textReward = nullptr;
    Image *imgReward = nullptr, *imagePlayBtn = nullptr;
    UIButton *buttonPlay = nullptr, *buttonAds = nullptr;
    UIItem* adsRewardItem = nullptr;
    Copies<UIUnit> units;

    const Data::Stage* stageTable = nullptr;
    bool isAd = false;
    TaskId drawing{};
};

}  // namespace Brackmoor::Game
