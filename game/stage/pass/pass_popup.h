// The pass of a chapter: a free and a premium reward for each number of its stages cleared.
#pragma once

#include "game/data/rows.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/widgets/reusable_scroll_view.h"

namespace Brackmoor::Game {

using UIPassScrollView = ReusableScrollView<const Data::Pass*>;

class PassPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show(int chapter);

protected:
    void Awake() override;

private:
    // The list reaches down into the place of the offer of the premium track once that is taken.
    static constexpr float ListTop = 164, OfferBand = 150;

    Task<> Claim(const Data::Pass* row, bool premium);
    void TakePremium();
    void ShowPremiumOffer();

    Text* textClearStageCount = nullptr;
    UIButton* buttonPremium = nullptr;
    RectTransform* well = nullptr;
    UIPassScrollView* reusableScrollView = nullptr;
    int passID = -1;
};

}  // namespace Brackmoor::Game
