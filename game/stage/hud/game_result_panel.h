// The end of a play, in three faces: the win, the offer to continue, and the loss. Showing the loss books it.
#pragma once

#include <vector>

#include "game/data/player/game_data.h"
#include "game/ui/kit/copies.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_slot.h"

namespace Brackmoor::Game {

// One root with three faces beneath it. The pointers are null until Build has filled them, and the
// nodes they name belong to the tree, not to this class. Faces are switched on and off rather than
// rebuilt.
class GameResultPanel : public Component {
public:
    static GameResultPanel& Build(Node& parent);

    // The rewards are used for a win alone; after a loss the list is ignored.
    void Show(bool won, int stageNumber, const std::vector<Data::DBItem>& rewards);
    // Switches off the root but not the face. PlayContinue therefore asks whether its face is
    // active in the whole hierarchy.
    void Hide() { GetNode().SetActive(false); }

protected:
    void Awake() override;

private:
    void BuildWin();
    void BuildContinue();
    void BuildLose();

    void ShowFace(Node* face, const char* sound);
    void ShowWin(const std::vector<Data::DBItem>& rewards);
    void ShowContinue();
    Task<> ShowLose();
    // The reward method runs later, and only if the video was rewarded and the panel still exists.
    void WatchAdvert(const char* placement, void (GameResultPanel::*reward)());
    void DoubleRewards();
    void PlayContinue();

    void OnClickedContinue();
    void OnClickedLoseRetry();
    void OnClickedWinNext();
    void OnClickedLobby();

    Node *objectWin = nullptr, *objectContinue = nullptr, *objectLose = nullptr, *objWinStreakEvent = nullptr;
    UIButton *buttonWinAd = nullptr, *buttonWinNext = nullptr, *buttonWinLobby = nullptr;
    UIButton *buttonContinue = nullptr, *buttonContinueAd = nullptr, *buttonContinueGiveUp = nullptr;
    UIButton *buttonLoseRetry = nullptr, *buttonLoseLobby = nullptr;
    Text *textCostContinue = nullptr, *textWinStreakEvent = nullptr;
    Copies<UISlot> rewardSlots;

    int stage = 0;
    bool result = false;
};

}  // namespace Brackmoor::Game
