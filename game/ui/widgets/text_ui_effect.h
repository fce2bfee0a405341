// The number that rises and fades over a counter when it changes. It hides itself when it is over.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class TextUIEffect : public Component {
public:
    // The text is a child of this node, and the icon, if there is one, a child of the text.
    explicit TextUIEffect(Text& text, Image* imageIcon = nullptr) : text(&text), imageIcon(imageIcon) {}

    float TweenDelayTime = 0.3f, TweenDurationTime = 0.8f;

    // Green for a gain and red for a loss; 0 shows nothing.
    void Show(int count, Vec2 position);
    void Show(int itemId, int count, Vec2 position);
    void Show(std::string message, bool increase);
    void PlayEffect(Vec2 position);
    bool IsPlaying() const { return rise.IsActive(); }

private:
    Text* text;
    Image* imageIcon;
    Tween rise, punch;
};

}  // namespace Brackmoor::Game
