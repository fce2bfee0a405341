// Picks a character's frame by its facing. The events of its clips call the Draw operations with frame
// numbers.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/battle/field/direction.h"

namespace Brackmoor::Game {

class DirectionSpriteAnimation : public Component {
public:
    // Where the frames are drawn; either may be null.
    SpriteRenderer* Character = nullptr;
    Image* ImageCharacter = nullptr;
    std::string AtlasName;
    // The first part of every frame's name.
    std::string FirstName;

    Direction Facing() const { return direction; }
    void SetDriection(Direction value) { direction = value; }
    Engine::Animator* Animator() const;

    const Sprite* GetSprite(std::string_view format, int index) const;
    const Sprite* GetSpriteNoDir(std::string_view format, int index) const;
    // A missing frame leaves the last one showing.
    void DrawSprite(const Sprite* sprite);
    void SetInActive();

private:
    Direction direction = Direction::Down;
};

class DirectionSpriteAnimation_Mon : public DirectionSpriteAnimation {
public:
    void DrawSpawn(int index) { DrawSprite(GetSpriteNoDir("{0}_spawn_{1:D2}", index)); }
    void DrawMove(int index) { DrawSprite(GetSprite("{0}_idle_{1}_{2:D2}", index)); }
    void DrawHide(int index) { DrawSprite(GetSpriteNoDir("{0}_hide_{1:D2}", index)); }
};

class DirectionSpriteAnimation_Unit : public DirectionSpriteAnimation {
public:
    void DrawIdle(int index) { DrawSprite(GetSprite("{0}_idle_{1}_{2:D2}", index)); }
    void DrawAttack(int index) { DrawSprite(GetSprite("{0}_attack_{1}_{2:D2}", index)); }
    void DrawSkill(int index) { DrawSprite(GetSprite("{0}_skill_{1}_{2:D2}", index)); }
    void DrawAttackStart(int index) { DrawSprite(GetSprite("{0}_attackstart_{1}_{2:D2}", index)); }
    void DrawAttackLoop(int index) { DrawSprite(GetSprite("{0}_attackloop_{1}_{2:D2}", index)); }
    void DrawStatue(int index) { DrawSprite(GetSpriteNoDir("{0}_statue_{1:D2}", index)); }
};

}  // namespace Brackmoor::Game
