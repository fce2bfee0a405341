// The king's congratulations at the end of the tutorial.
#pragma once

#include "game/ui/popups/tap_to_close_popup.h"

namespace Brackmoor::Game {

class OutTutorialPopup : public TapToClosePopup {
public:
    static void Build(Node& root);

    void Show() { HoldOpenFor(2); }
};

}  // namespace Brackmoor::Game
