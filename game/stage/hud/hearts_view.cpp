#include "game/stage/hud/hearts_view.h"

#include "engine/animation/tween.h"
#include "engine/core/waits.h"
#include "game/battle/monsters/monster.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

// The beats of a theft: the thief comes out of the portal, walks at its pace (seconds a world unit) to each
// heart it takes, which shrinks and lifts onto the pile, and runs away.
constexpr double PortalDelay = 0.5, EmergeSeconds = 0.4, TakeSeconds = 0.2;
constexpr float WalkPace = 0.3f, RunPace = 0.5f, TakenScale = 0.5f, TakeTweenSeconds = 0.2f, PileStep = 10;

// Paced by the distance in the world, but carried out in the canvas, which may move with the camera.
Task<> Walk(Node& thief, Vec2 worldTarget, float secondsPerUnit, Ease ease = Ease::Linear) {
    const float seconds = glm::distance(thief.Position(), worldTarget) * secondsPerUnit;
    return Tween::LocalPosition(thief, thief.Parent()->World().Inverse().Point(worldTarget), seconds)
        .SetEase(ease)
        .Wait();
}

}  // namespace

// Ending its life ends its tweens.
void HeartUI::Show() {
    ObjectHeart->EndLife();
    ObjectHeart->SetParent(&GetNode(), false);
    ObjectHeart->SetLocalPosition({0, 0});
    ObjectHeart->SetLocalScale(1);
    ObjectHeart->SetActive(true);
}

void HeartsView::SetHeart(int total) {
    thefts.StopAll();
    for (const SpriteAnimation* thief : monsterList.All()) thief->GetNode().EndLife();
    monsterList.HideAll();
    heartList.HideAll();
    for (totalHearts = 0; totalHearts < total; ++totalHearts) heartList.Take().Show();
}

// The monster's look is copied now: it will be back in its pool before the thief comes.
void HeartsView::DecreaseHeart(int current, int lost, const Monster& monster) {
    const int index = totalHearts - 1 - current;
    if (lost <= 0 || index >= totalHearts || index + 1 < lost) return;
    thefts.Start(DoMonsterMoveToHeart(index, lost, monster.SpriteAnimation->AtlasName,
                                      monster.SpriteAnimation->FirstName));
}

Task<> HeartsView::DoMonsterMoveToHeart(int index, int count, std::string atlasName, std::string firstName) {
    co_await DelayReal(PortalDelay);
    SpriteAnimation_HeartsView& look = monsterList.Take();
    look.AtlasName = atlasName;
    look.FirstName = firstName;
    look.DrawAction(0);
    Node& thief = look.GetNode();
    thief.SetPosition(transformPortal->Position());
    thief.Get<Animator>()->Play("Action");
    co_await DelayReal(EmergeSeconds);

    co_await Walk(thief, transformMonsterCenter->Position(), WalkPace);
    for (int taken = 0; taken < count; ++taken) {
        const HeartUI& slot = *heartList.All()[index - taken];
        Node& heart = *slot.ObjectHeart;
        co_await Walk(thief, slot.TransformMobPos->Position(), WalkPace);
        if (taken == 0) {
            aniHeartsDecrease->Play("Play");
            SoundManager::Instance().PlayEffect("sfx_ingame_steal_gem");
            thief.Get<Animator>()->Play("Catch");
        }
        Tween::Scale(heart, Vec2(TakenScale), TakeTweenSeconds);
        const Tween lift =
            Tween::LocalPosition(heart, {0, PileStep * static_cast<float>(taken)}, TakeTweenSeconds);
        co_await DelayReal(TakeSeconds);
        lift.Kill();
        heart.SetParent(&thief);
    }
    co_await Walk(thief, {transformRunaway->Position().x, thief.Position().y}, RunPace, Ease::OutQuad);
}

}  // namespace Brackmoor::Game
