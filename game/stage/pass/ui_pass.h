// One step of the pass, with its two rewards.
#pragma once

#include <functional>

#include "game/data/player/game_data.h"
#include "game/data/rows.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class UIItem;

class UIPass : public Component {
public:
    static constexpr float Height = 230;

    static void Build(Node& root);

    const Data::Pass* PassTable = nullptr;

    void Draw(const Data::Pass& row, int clearCount, const Data::PassData& passData,
              std::function<void(bool premium)> onClaim);
    // Until the row is drawn again.
    void HidePremiumLock();

protected:
    void Awake() override;

private:
    struct Track {
        UIItem* Item = nullptr;
        UIButton* Button = nullptr;
        Node *Rewarded = nullptr, *Ready = nullptr;

        static Track Build(Node& row, std::string name, float x);
        void Draw(int itemId, int count, bool isClaimed, bool isOffered) const;
    };

    void Claim(bool isPremium) const;

    Text* textNumber = nullptr;
    // Covers the buttons of a step that is not yet reached.
    Node* objectClose = nullptr;
    Node *setReawrd = nullptr, *premiumLock = nullptr;
    Track normal, premium;
    std::function<void(bool)> claim;
};

}  // namespace Brackmoor::Game
