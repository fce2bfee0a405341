// Shows the play's hearts. When some are lost, a copy of the monster comes out of a portal and carries them
// off.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "game/ui/kit/copies.h"
#include "game/ui/widgets/sprite_animation.h"

namespace Brackmoor::Game {

class Monster;

class HeartUI : public Component {
public:
    // Their names are the slot's animator states.
    enum class AnimationKind { Idle, Action, Catch, Hide };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationKind, Idle, Action, Catch, Hide)

    static void Build(Node& root);

    // The picture of the heart, which a thief takes away with it.
    Node* ObjectHeart = nullptr;
    // Where the thief stands to grab it.
    Node* TransformMobPos = nullptr;

    // Back in its slot, as it was at first.
    void Show();
    void Hide() { ObjectHeart->SetActive(false); }
    void PlayAnimation(AnimationKind kind) { ani->Play(EnumName(kind)); }

private:
    Animator* ani = nullptr;
};

class HeartsView : public Component {
public:
    static HeartsView& Build(Node& parent);

    // Also cuts every theft short.
    void SetHeart(int total);
    // They go from the start of the row.
    void DecreaseHeart(int current, int lost, const Monster& monster);

private:
    Task<> DoMonsterMoveToHeart(int index, int count, std::string atlasName, std::string firstName);

    Copies<HeartUI> heartList;
    Copies<SpriteAnimation_HeartsView> monsterList;
    Animator* aniHeartsDecrease = nullptr;
    Node *transformPortal = nullptr, *transformMonsterCenter = nullptr, *transformRunaway = nullptr;
    int totalHearts = 0;
    TaskScope thefts;
};

}  // namespace Brackmoor::Game
