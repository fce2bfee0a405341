// What is seen of a hero. Its clips' events raise the hero's hits and effects.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/field/direction.h"

namespace Brackmoor::Game {

class UnitBody : public Component {
public:
    // The template's parts. The plates show under a hero of the shop.
    Animator* Ani = nullptr;
    std::vector<SpriteRenderer*> Plates;
    std::vector<Node*> RotateEffects;
    // One point to shoot from, or else one for each Direction; without either, the body's own position.
    Node* TransformShoot = nullptr;
    std::array<Node*, 4> TransformShootByDirection{};

    Event<> OnAttack, OnSkill, OnPlayAttackEffect, OnPlaySkillEffect;
    Vec2Int GridPosition{0};
    // The speed of the clips that follow the hero's attack speed.
    float AtkSpeed = 1;

    void SetPlaced(int order);
    void SetUI(int order);
    void SetSortingOrder(SortingLayer layer, int order);
    Vec2 ShootPosition(Direction direction) const;

    void PlayAnimation(std::string_view name) { Ani->Play(name); }
    void PlayIdle() { Ani->Continue("Idle"); }
    void PlayStatue() { Ani->Continue("Statue"); }
    void PlayAttack(std::string_view name, float speed);
    float LengthAnimation() const { return Ani->CurrentLength(); }
    void Release();

protected:
    void Awake() override;

private:
    std::vector<SortingGroup*> sortingGroups;
};

}  // namespace Brackmoor::Game
