/*
 * Puts numbered frames on a renderer or an image, found by name in an atlas or taken from a list.
 */
#include "game/ui/widgets/sprite_animation.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/data/assets/resource_manager.h"

namespace Brackmoor::Game {

const Sprite* SpriteAnimation::GetSprite(std::string_view format, int index) const {
    // The atlas and first name are public and may change between calls, so they are compared too.
    if (last.Frame && last.Index == index && last.Format == format && last.Atlas == AtlasName &&
        last.First == FirstName) {
        return last.Frame;
    }
    const Sprite* frame =
        Data::ResourceManager::Instance().GetSprite(AtlasName, Format(format, FirstName, index));
    // A miss is not kept, so the next call looks it up again.
    if (frame) last = {std::string(format), AtlasName, FirstName, index, frame};
    return frame;
}

void SpriteAnimation::DrawSprite(const Sprite* sprite) {
    if (Character) Character->Sprite = sprite;
    if (!ImageCharacter) return;
    ImageCharacter->Sprite = sprite;
    if (ImageSetNativeSize) ImageCharacter->SetNativeSize();
}

void SpriteAnimation_HeartsView::DrawFrame(const std::string& format, int index) {
    if (const Sprite* frame = GetSprite(format, index)) DrawSprite(frame);
}

void UIAnimation::SetSprites(std::vector<const Sprite*> frames) {
    sprites = std::move(frames);
    ChangeSprite(0);
}

void UIAnimation::ChangeSprite(int index) {
    if (sprites.empty()) return;
    // An index outside the list shows the nearest end: with 4 frames, 7 shows frame 3.
    image->Sprite = sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
    if (setNativeSize) image->SetNativeSize();
}

}  // namespace Brackmoor::Game
