// Speech bubbles that open towards the middle of the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class MirroredBubble : public Component {
public:
    // These are mirrored on the right half of the parent. List a text inside a listed part too, and it reads
    // the right way round again.
    std::vector<Node*> Transforms;

    // Draws a bubble whose tip is at this node, and answers the node for its words.
    Node& BuildBubble(Vec2 size);
    void SetPosition(Vec2 worldPosition);

private:
    RectTransform* bubble = nullptr;
};

// Hides at the next press of anything.
class ToolTip : public MirroredBubble {
private:
    void LateUpdate() override;
};

// Stays until it is closed. It shows translated text.
class ToolTipPanel : public MirroredBubble {
public:
    // Its tip is at its position.
    static ToolTipPanel& Build(Node& parent, std::string name);

    void Show(std::string name, std::string description, const Sprite* sprite = nullptr);
    void Close() { GetNode().SetActive(false); }

private:
    Text *textName = nullptr, *textDes = nullptr;
    Image* imageIcon = nullptr;
};

}  // namespace Brackmoor::Game
