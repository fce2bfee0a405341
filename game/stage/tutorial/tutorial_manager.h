// Plays a stage's rows of the Tutorial table over its field, once in each play.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/completion_source.h"
#include "game/common/singleton.h"
#include "game/data/rows.h"
#include "game/stage/tutorial/tutorial_messenger.h"
#include "game/stage/tutorial/tutorial_view.h"

namespace Brackmoor::Game {

class TutorialFinger;

class TutorialManager : public Singleton<TutorialManager> {
public:
    // Adds its parts to a canvas that follows the main camera.
    static void Build(Node& canvas, TutorialFinger& finger);

    // Starts the stage's tutorial, unless it has none or this play has had it.
    bool CheckTutorial();
    bool IsPlaying() const { return isPlaying; }
    // For a new play.
    void Reset();
    // Ends a running tutorial, and takes away all that it has shown or paused.
    void Interrupt();

    // What the waiting steps wait for.
    bool IsWaitAction() const { return IsWaitingFor(Data::TutorialStep::WaitAction); }
    void DoAction() { EndWait(Data::TutorialStep::WaitAction); }
    void OnClickedButton() { EndWait(Data::TutorialStep::WaitButton); }

    // The finger points only on the first two stages, except when it is asked for outright.
    void ShowStartButtonFinger();
    void ShowFinger();
    void HideFinger();

    void HighlightSpawnTile(bool on);
    void HighlightGoalTile(bool on);
    void TestOn() { HighlightSpawnTile(true); }
    void TestOff() { HighlightSpawnTile(false); }

private:
    void LateUpdate() override;
    Task<> PlayTutorial(std::vector<const Data::Tutorial*> rows);
    Task<> PlayKind(const Data::Tutorial* row);
    void CleanUp();
    Task<> Wait(Data::TutorialStep step);
    bool IsWaitingFor(Data::TutorialStep step) const { return isPlaying && awaitedStep == step; }
    void EndWait(Data::TutorialStep step);

    Node *objectBlackBack = nullptr, *spawnPoint = nullptr, *goalPoint = nullptr, *transformView = nullptr;
    TutorialMessenger* messenger = nullptr;
    TutorialFinger* tutorialFinger = nullptr;

    Handle<TutorialView> currentTutorialView;
    TaskId lesson{};
    bool isPlaying = false, endTutorial = false;
    std::optional<Data::TutorialStep> awaitedStep;
    WaitList waiting;
    Subscription pause;
};

}  // namespace Brackmoor::Game
