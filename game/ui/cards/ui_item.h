// An item's icon on a tile, with a count.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class UIItem : public Component {
public:
    static constexpr Vec2 Size{180, 188};

    // Its parts stretch, so it may be placed at another size.
    static UIItem& Build(Node& parent, std::string name);
    // The root of a template, without the count.
    static void BuildIconOnly(Node& root);

    Event<UIItem&> OnClickedEvent;

    void SetItem(int itemId, int value);
    void DrawCount(int count);

private:
    Image* imageItem = nullptr;
    Text* textCount = nullptr;
};

}  // namespace Brackmoor::Game
