// A bar with an icon that reads "3 / 5".
#pragma once

#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class ProgressMark : public Component {
public:
    // It fills its parent until it is placed, and is drawn for about this height.
    static ProgressMark& Build(Node& parent, std::string name, std::string_view icon, float height);

    void Draw(int progress, int goal);

private:
    Slider* slider = nullptr;
    Text* textProgress = nullptr;
};

}  // namespace Brackmoor::Game
