/*
 * Builds the name of a frame from its first part, the facing and the number, fetches it from the
 * atlas, and draws it on the world sprite, the UI image or both. The facing is read when the frame
 * is fetched, so a change of direction shows with the next frame drawn.
 */
#include "game/battle/units/direction_sprite_animation.h"

#include "engine/core/format.h"
#include "game/common/constant.h"
#include "game/data/assets/resource_manager.h"

namespace Brackmoor::Game {
namespace {

const char* WordFor(Direction direction) {
    switch (direction) {
        case Direction::Up: return Constant::STR_Back;
        case Direction::Left: return Constant::STR_Left;
        case Direction::Right: return Constant::STR_Right;
        default: return Constant::STR_Front;
    }
}

}  // namespace

Animator* DirectionSpriteAnimation::Animator() const {
    // The Engine prefix is needed because inside the class the method hides the type of the same
    // name.
    return GetNode().Get<Engine::Animator>();
}

const Sprite* DirectionSpriteAnimation::GetSprite(std::string_view format, int index) const {
    return Data::ResourceManager::Instance().GetSprite(AtlasName,
                                                       Format(format, FirstName, WordFor(direction), index));
}

const Sprite* DirectionSpriteAnimation::GetSpriteNoDir(std::string_view format, int index) const {
    // Without a facing the number is argument 1: the first name wolf and index 3 turn
    // "{0}_spawn_{1:D2}" into wolf_spawn_03.
    return Data::ResourceManager::Instance().GetSprite(AtlasName, Format(format, FirstName, index));
}

void DirectionSpriteAnimation::DrawSprite(const Sprite* sprite) {
    if (!sprite) return;
    if (Character) Character->Sprite = sprite;
    if (ImageCharacter) ImageCharacter->Sprite = sprite;
}

void DirectionSpriteAnimation::SetInActive() {
    GetNode().SetActive(false);
}

}  // namespace Brackmoor::Game
