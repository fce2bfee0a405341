// Flip-books whose frames a layout's clips ask for by number.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

// Takes its frames from an atlas, by name.
class SpriteAnimation : public Component {
public:
    // Where the frames are drawn; either may be null.
    SpriteRenderer* Character = nullptr;
    Image* ImageCharacter = nullptr;
    bool ImageSetNativeSize = false;
    std::string AtlasName;
    // The first part of every frame's name.
    std::string FirstName;

    // The format takes the first name and the index.
    const Sprite* GetSprite(std::string_view format, int index) const;
    void DrawSprite(const Sprite* sprite);
    void SetInActive() { GetNode().SetActive(false); }

private:
    // The last frame found. A clip asks for the same frame in every frame of the game until it moves on,
    // and atlases stay for as long as the process.
    struct Found {
        std::string Format, Atlas, First;
        int Index = 0;
        const Sprite* Frame = nullptr;
    };
    mutable Found last;
};

// A missing frame leaves the last one showing.
class SpriteAnimation_HeartsView : public SpriteAnimation {
public:
    static constexpr const char* FrontIdle = "{0}_idle_front_{1:D2}";
    std::string STR_ANI_Idle = FrontIdle, STR_ANI_Action = FrontIdle, STR_ANI_Catch = FrontIdle,
                STR_ANI_Disappear = FrontIdle;

    void DrawIdle(int index) { DrawFrame(STR_ANI_Idle, index); }
    void DrawAction(int index) { DrawFrame(STR_ANI_Action, index); }
    void DrawCatch(int index) { DrawFrame(STR_ANI_Catch, index); }
    void DrawDisappear(int index) { DrawFrame(STR_ANI_Disappear, index); }

private:
    void DrawFrame(const std::string& format, int index);
};

// Takes its frames from a list.
class UIAnimation : public Component {
public:
    explicit UIAnimation(Image& image, bool setNativeSize = true)
        : image(&image), setNativeSize(setNativeSize) {}

    // Shows the first.
    void SetSprites(std::vector<const Sprite*> frames);
    void ChangeSprite(int index);

private:
    Image* image;
    bool setNativeSize;
    std::vector<const Sprite*> sprites;
};

}  // namespace Brackmoor::Game
