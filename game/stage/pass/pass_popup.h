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
    Task<> Claim(const Data::Pass* row, bool premium);
    void TakePremium();

    Text* textClearStageCount = nullptr;
    UIButton* buttonPremium = nullptr;
    UIPassScrollView* reusableScrollView = nullptr;
    int passID = -1;
};

}  // namespace Brackmoor::Game
