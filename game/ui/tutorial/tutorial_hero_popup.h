// Explains, once, that a stage lends its heroes: the stage's picture with the heroes that stand in it.
#pragma once

#include <memory>
#include <vector>

#include "game/ui/cards/ui_item.h"
#include "game/ui/kit/copies.h"
#include "game/ui/popups/tap_to_close_popup.h"

namespace Brackmoor::Game {

class TutorialHeroPopup : public TapToClosePopup {
public:
    static void Build(Node& root);

    // `fieldPicture` is the texture of the lobby's selected stage.
    void Show(const std::vector<int>& heroList, std::shared_ptr<RenderTexture> fieldPicture);

private:
    RawImage* rawImageMap = nullptr;
    Copies<UIItem> slots;
};

}  // namespace Brackmoor::Game
