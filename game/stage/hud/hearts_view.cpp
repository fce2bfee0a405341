#include "game/stage/hud/hearts_view.h"

#include "engine/animation/tween.h"
#include "engine/core/waits.h"
#include "game/battle/monsters/monster.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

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
    co_await DelayReal(0.5);
    SpriteAnimation_HeartsView& look = monsterList.Take();
    look.AtlasName = atlasName;
    look.FirstName = firstName;
    look.DrawAction(0);
    Node& thief = look.GetNode();
    thief.SetPosition(transformPortal->Position());
    thief.Get<Animator>()->Play("Action");
    co_await DelayReal(0.4);

    co_await Walk(thief, transformMonsterCenter->Position(), 0.3f);
    for (int taken = 0; taken < count; ++taken) {
        const HeartUI& slot = *heartList.All()[index - taken];
        Node& heart = *slot.ObjectHeart;
        co_await Walk(thief, slot.TransformMobPos->Position(), 0.3f);
        if (taken == 0) {
            aniHeartsDecrease->Play("Play");
            SoundManager::Instance().PlayEffect("sfx_ingame_steal_gem");
            thief.Get<Animator>()->Play("Catch");
        }
        Tween::Scale(heart, Vec2(0.5f), 0.2f);
        const Tween lift = Tween::LocalPosition(heart, {0, 10 * taken}, 0.2f);
        co_await DelayReal(0.2);
        lift.Kill();
        heart.SetParent(&thief);
    }
    co_await Walk(thief, {transformRunaway->Position().x, thief.Position().y}, 0.5f, Ease::OutQuad);
}

}  // namespace Brackmoor::Game
