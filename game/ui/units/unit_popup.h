// The unit screen: one unit's picture, texts and stats, and below them the way to a hero not yet owned.
#pragma once

#include <functional>

#include "game/ui/heroes/hero_offer.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/units/unit_stats_view.h"
#include "game/ui/widgets/progress_mark.h"

namespace Brackmoor::Game {

class UnitPopup : public BasePopup {
public:
    static void Build(Node& root);

    // Set by the opener; a button without its action does nothing. The first two get the unit shown.
    std::function<void(int)> OnPrev, OnNext;
    std::function<void()> OnTimeLock, OnBuyGold, OnGet;

    // A preview has no browsing buttons.
    void Show(int unitId, bool preview);
    void ShowForViewer(int unitId);
    void DrawInfo();
    void PlayGetUnit();

protected:
    void Awake() override;

private:
    void BuildOffers(Node& area);
    void BuildTimeLock(Node& area);
    void DrawOffer(const HeroOffer& offer);
    void DrawProgress(const HeroOffer& offer, Node& panel, ProgressMark& progress);
    void DrawTimeLock(const HeroOffer& offer);
    Task<> DoUpdateTime(HeroOffer offer);

    UIButton *buttonPrev = nullptr, *buttonNext = nullptr;
    UIImage* imageUnit = nullptr;
    Image* imageGlow = nullptr;
    Text *textUnitLevel = nullptr, *textUnitName = nullptr, *textUnitDes = nullptr;
    UnitStatsView* slots = nullptr;

    // The parent of the five parts that follow.
    Node* offers = nullptr;
    UIButton *buttonGet = nullptr, *buttonBuyGold = nullptr;
    Node *WinStreakpanel = nullptr, *StageClearpanel = nullptr, *contentsTimeLock = nullptr;
    Text* textGold = nullptr;
    ProgressMark *objectWinStreak = nullptr, *objectStageClear = nullptr;

    UIButton* buttonTimeLock = nullptr;
    Node *objectEndTime = nullptr, *objectHeroLock = nullptr, *objectTimeSkipLock = nullptr;
    Image* imageHeroLock = nullptr;
    Text *HeroLocktext = nullptr, *textTimeLock = nullptr, *textCoolTimeSkip = nullptr,
         *textTimeSkip = nullptr;

    int unitId = 0;
    TaskId timer{};
};

}  // namespace Brackmoor::Game
