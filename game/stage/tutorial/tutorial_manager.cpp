/*
 * Runs a stage's tutorial as one routine that walks the table rows in order, each of which shows,
 * hides, pauses or waits for something. A waiting row stores its kind in awaitedStep and sleeps
 * until a tap, a button or a game action reports that same kind. The natural end and Interrupt
 * both pass through CleanUp, which takes back what the steps may have left behind. From then on
 * endTutorial keeps the tutorial from starting again until Reset.
 */
#include "game/stage/tutorial/tutorial_manager.h"

#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_controller.h"
#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/ui/tutorial/tutorial_finger.h"

namespace Brackmoor::Game {
namespace {

using Step = Data::TutorialStep;

bool IsGuidedStage() {
    const int stage = GameSceneManager::Instance().Stage();
    return stage == 1 || stage == 2;
}

// A marked tile is lifted over the backdrop. With several, the one marker ends on the last.
void Highlight(const TileList& tiles, Node& marker, bool on) {
    marker.SetActive(on);
    for (const Tile* tile : tiles) {
        marker.SetPosition(tile->WorldPosition());
        tile->TileController->SetSortingOrder(on ? "UIParticle" : Constant::Str_Field,
                                              TileController::FieldOrder);
    }
}

}  // namespace

bool TutorialManager::CheckTutorial() {
    // The answer is whether a tutorial runs now: true for a call during a run, which starts no
    // second one, and false once it has ended.
    if (endTutorial || isPlaying) return isPlaying;
    const int stage = GameSceneManager::Instance().Stage();
    auto rows = Data::TableDataManager::Instance().GetTutorial(stage);
    const Template* const overlay = TutorialView::TemplateFor(stage);
    if (rows.empty() || !overlay) return false;

    currentTutorialView = overlay->Instantiate(transformView).Get<TutorialView>();
    if (Data::GameDataManager::PlayTutorial(stage)) EventLogManager::SendEventLog_Tutorial(stage);
    // Must be true before a step waits, because IsWaitingFor refuses every kind without it and the
    // routine would never wake.
    isPlaying = true;
    lesson = Run(PlayTutorial(std::move(rows)));
    return true;
}

// The rows come by value, so the routine keeps its own list across its waits. A reference to the
// caller's local list would dangle after the first one.
Task<> TutorialManager::PlayTutorial(std::vector<const Data::Tutorial*> rows) {
    for (const Data::Tutorial* row : rows) co_await PlayKind(row);
    CleanUp();
    if (IsGuidedStage()) ShowFinger();
}

Task<> TutorialManager::PlayKind(const Data::Tutorial* row) {
    switch (row->StepKind) {
        case Step::HideMessage: messenger->Hide(); break;
        case Step::ShowMessage:
            messenger->DrawMessage(Localize(row->MessageId), row->MessagePosition);
            // Waits for the typing only. Holding the text until the player taps takes a WaitTouch
            // row after this one.
            co_await messenger->AwaitEnd();
            break;
        case Step::ShowBlackBack:
        case Step::HideBlackBack: objectBlackBack->SetActive(row->StepKind == Step::ShowBlackBack); break;
        case Step::HighlightOnSpawn:
        case Step::HighlightOffSpawn: HighlightSpawnTile(row->StepKind == Step::HighlightOnSpawn); break;
        case Step::HighlightOnGoal:
        case Step::HighlightOffGoal: HighlightGoalTile(row->StepKind == Step::HighlightOnGoal); break;
        case Step::WaitTouch:
        case Step::WaitButton:
        case Step::WaitAction: co_await Wait(row->StepKind); break;
        // Runs on real time, so it passes even while a GamePause row holds the game.
        case Step::Wait: co_await DelayReal(row->IntValue); break;
        case Step::ShowObject: currentTutorialView->ShowTutorialObject(row->ObjectId); break;
        case Step::HideObject: currentTutorialView->HideTutorialObject(row->ObjectId); break;
        // The pause lasts as long as this member holds it, until a GameRelease row or CleanUp
        // resets it.
        case Step::GamePause: pause = GameSceneManager::Instance().HoldPause(); break;
        case Step::GameRelease:
            pause.Reset();
            GameSceneManager::Instance().ApplySpeedValue();
            break;
        default: break;
    }
}

Task<> TutorialManager::Wait(Step step) {
    awaitedStep = step;
    co_await waiting.Wait();
}

void TutorialManager::EndWait(Step step) {
    if (!IsWaitingFor(step)) return;
    // Cleared before the routine resumes, since that may run straight on into the next waiting row
    // and set a new kind, which a later reset would wipe out.
    awaitedStep.reset();
    waiting.ResumeAll();
}

void TutorialManager::LateUpdate() {
    if (Input::AnyKeyDown()) EndWait(Step::WaitTouch);
}

// Undoes each kind of change without asking which steps ran, so it also fits a tutorial that was
// cut off halfway. A step that shows something new needs its counterpart here.
void TutorialManager::CleanUp() {
    isPlaying = false;
    endTutorial = true;
    awaitedStep.reset();
    pause.Reset();
    messenger->Hide();
    if (currentTutorialView) currentTutorialView->GetNode().Destroy();
    objectBlackBack->SetActive(false);
    HighlightSpawnTile(false);
    HighlightGoalTile(false);
}

void TutorialManager::Interrupt() {
    // The routine stops first, or a later step could show something again after the clean-up.
    Stop(lesson);
    if (isPlaying) CleanUp();
    // Outside the test above, because the finger comes up after the tutorial has ended and can be
    // showing while none is playing.
    HideFinger();
}

void TutorialManager::Reset() {
    Interrupt();
    // Has to follow Interrupt, whose clean-up sets this flag to true.
    endTutorial = false;
}

void TutorialManager::HighlightSpawnTile(bool on) {
    Highlight(StageSelectManager::Instance().SelectedFieldManager().SpawnTile, *spawnPoint, on);
}

void TutorialManager::HighlightGoalTile(bool on) {
    Highlight(StageSelectManager::Instance().SelectedFieldManager().GoalTile, *goalPoint, on);
}

void TutorialManager::ShowStartButtonFinger() {
    if (IsGuidedStage()) tutorialFinger->PlayTouchBattleStart();
}

void TutorialManager::ShowFinger() {
    tutorialFinger->PlayPlaceUnit();
}

void TutorialManager::HideFinger() {
    tutorialFinger->Stop();
}

}  // namespace Brackmoor::Game
