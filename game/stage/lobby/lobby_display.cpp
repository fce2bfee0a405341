// What the lobby's display says about the centred panel and the player.
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/battle/field/camera_manager.h"
#include "game/common/constant.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/lobby/stage_select_ui.h"
#include "game/stage/lobby/stage_select_view.h"
#include "game/stage/play/play_conditions.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

// EndSnapping calls this after the wrapped panels have been refilled, because the profile, the
// likes and the camera all come from the panel now in the middle.
void StageSelectManager::RefreshCommonInfo() {
    RefreshProfile();
    RefreshThumbsUp();
    ui->DrawWinStreak(GameDataManager::WinStreak());
    RefreshWinStreakEvent();
    ui->DrawWinCount(GameDataManager::GetCountClearStage(true));
    // So that a touch on the panel's picture finds what is drawn there.
    SelectedCameraManager().PresetMainCam();
}

void StageSelectManager::RefreshProfile() {
    const Data::ResourceManager& assets = Data::ResourceManager::Instance();
    const Sprite* const king = assets.GetSprite(Constant::SpriteAtlas_UnitProfile_01, "face_king");
    const Data::Stage* const stage = SelectedStage().StageTable();
    // A panel without a stage row, such as an advert, gets the king's face and one of the shop
    // hashtags, with its number padded to two digits.
    if (!stage)
        return ui->DrawProfile(king, Format("Stage_Hashtag_Shop_{0:00}", Random::Shared().Next(1, 6)));

    const std::vector<int>& legends = stage->UseLegend;
    // A stage with several legends may show another face at each refresh. The empty check also
    // keeps the random index from being drawn out of nothing.
    ui->DrawProfile(legends.empty() ? king
                                    : assets.GetHeroFaceSprite(
                                          legends[Random::Shared().Next(static_cast<int>(legends.size()))]),
                    stage->NameId);
}

void StageSelectManager::RefreshThumbsUp() {
    const Data::Stage* const stage = SelectedStage().StageTable();
    if (!stage) return ui->DrawThumbsUp(true, -1);
    ui->DrawThumbsUp(GameDataManager::IsThumbsUpStage(stage->Chapter, stage->StageNumber),
                     GetStageThumbsUp(stage->StageNumber));
}

// The other players' likes are make-believe.
int StageSelectManager::GetStageThumbsUp(int stage) {
    // The number is drawn once for each stage and then kept, so that it does not jump whenever the
    // display is refreshed.
    if (!dicStageThumbsUp.contains(stage)) dicStageThumbsUp[stage] = Random::Shared().Next(999);
    return dicStageThumbsUp[stage];
}

std::pair<bool, int> StageSelectManager::OnClickedThumbsUp() {
    const Data::Stage* const stage = SelectedStage().StageTable();
    if (!stage) return {false, -1};
    const bool liked = GameDataManager::ThumbsUpStage(stage->Chapter, stage->StageNumber);
    // With 120 shown, a like stores and returns 121, and taking it back gives 120 again.
    // GetStageThumbsUp supplies the starting number if the stage has none yet.
    return {liked,
            dicStageThumbsUp[stage->StageNumber] = GetStageThumbsUp(stage->StageNumber) + (liked ? 1 : -1)};
}

void StageSelectManager::RefreshWinStreakEvent() {
    const Data::EventData* const event = RunningWinStreakEvent();
    // OnSwipe goes by this flag and ignores swipes while it is set, so it has to be renewed when
    // the event may have ended, as OnBeginScroll does after the warning.
    isEventWinStreakRunning = event != nullptr;
    if (event) {
        ui->DrawWinStreakEvent(event->Value, event->TargetValue);
    } else {
        ui->DrawWinStreakEvent(0, 0);
    }
}

void StageSelectManager::ShowUnitTooltip(int unitId, Vec2 position, Vec2 offset) {
    ui->ShowUnitTooltip(unitId, position, offset);
}

}  // namespace Brackmoor::Game
