// The developer's cheats and test switches, which the debug panel lists. One that is used before its tables,
// its saved game or its scene exist does nothing.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class DebugOptions {
public:
    using Action = std::function<void()>;
    struct Switch {
        std::function<bool()> Get;
        std::function<void(bool)> Set;
    };

    struct Option {
        std::string Category;
        // Its place within the category.
        int Sort = 0;
        std::string DisplayName;
        std::string Member;
        std::variant<Action, Switch, int*> Control;
    };

    static DebugOptions& Current();
    // Puts the options behind F1.
    static void OnStartup();

    // Raised by an option that wants its outcome seen.
    Event<> HidePanel;
    // The name of a property that changed other than through the panel, which then shows its new value. No
    // option raises it.
    Event<std::string> PropertyChanged;
    // By category, and then by their sort numbers.
    std::vector<Option> List();

    bool ShowStageText = false;
    // -1 for every pass.
    int TargetPass = 1;
    int CheatChapter = 1, CheatStage = 1;
    bool UseLocalTime() const;
    void SetUseLocalTime(bool use);

    void RefresgStageText();
    void ShowReviewPopuo();

    // These three restart the game.
    void DownloadServerData();
    void DeleteUserData();
    void SkipTutorial();

    void ClearFoundTiles();
    void ClearTutorialHero();
    void LockGameItems();
    void UnlockGameItems();
    void InitAdCount();

    // The tower shop's, without counting it.
    void RerollOffers();

    void ProvideSpeedUp();
    void RemoveSpeedUp();
    void ProvideGolds();
    void RemoveGolds();
    void ProvideGameItems();
    void RemoveGameItems();
    void ProvideStamina();
    void RemoveStamina();
    void RemoveStaminaALL();
    void SkipStaminaTime();
    void InfinityStaminaTime5();

    void ProvideAllUnit();
    void ProvideAllLegendUnit();
    void RemoveAllLegendUnit();

    void ResetPass();
    void BuyPassPremium();
    void ResetPassPremium();

    void PlayCheatStage();
    void ForceWin();
    void ForceWinWave();

    void TestInterstitialAds();
    void TestRewardAds();

private:
    void Restart();
};

}  // namespace Brackmoor::Game
