// Asks for one to five stars. The result is true for a rating, and false when it is closed without one.
#pragma once

#include <vector>

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class ReviewPopup : public BasePopup {
public:
    static void Build(Node& root);

    void Show();

private:
    static constexpr int MostStars = 5;

    void ShowStar(int count);
    void OnClickedConfirm();

    UIButton* buttonConfirm = nullptr;
    std::vector<Node*> objsStar;
    int starCount = 0;
};

}  // namespace Brackmoor::Game
