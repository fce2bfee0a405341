// The card of a unit or a hero. A hero's also has one mark that tells how the hero is obtained.
#pragma once

#include <functional>

#include "game/data/rows/unit_rows.h"
#include "game/ui/heroes/hero_offer.h"
#include "game/ui/widgets/progress_mark.h"
#include "game/ui/widgets/sprite_animation.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class UICharacter : public Component {
public:
    static constexpr Vec2 PlainSize{256, 320}, HeroSize{292, 416};

    // Both are roots of templates.
    static void BuildPlain(Node& root);
    static void BuildHero(Node& root);

    // A press calls the second while the claim mark shows, and otherwise the first.
    std::function<void(UICharacter&)> OnClickedEvent, OnClickedGetEvent;
    const Data::Unit* UnitData = nullptr;

    void SetCharacter(const Data::Unit& row);
    // An id without a row hides the card.
    void SetCharacter(int unitId);
    // After the player's state has changed.
    void Refresh();
    void SetLock(bool locked);
    void SetReddot(bool on) { objectReddot->SetActive(on); }
    int UnitId() const { return UnitData ? UnitData->Id : 0; }

private:
    static UICharacter& BuildCard(Node& root, Vec2 size);
    void BuildMarks(Node& strip);
    void Update() override;
    void OnClicked();
    void SetButtons();
    Node* DrawMark(const HeroOffer& offer);
    Node* DrawTimeMark(const HeroOffer& offer);
    void DrawCashPrice(const std::string& productId);

    Image *imageCharacter = nullptr, *imageBack = nullptr;
    Text *textName = nullptr, *textLevel = nullptr;
    Node *objectLock = nullptr, *objectReddot = nullptr;
    GrayScaleUI* grayScaleUI = nullptr;
    UIAnimation* uiAnimation = nullptr;

    // The parent of the marks; null, like all of them, on a plain card.
    Node* marks = nullptr;
    Node *buttonGet = nullptr, *buttonOwn = nullptr, *buttonPass = nullptr, *buttonBuyGold = nullptr,
         *buttonBuyCash = nullptr, *buttonTime = nullptr, *buttonTimeActive = nullptr,
         *buttonTimeLock = nullptr, *objectReddotBuyGold = nullptr;
    ProgressMark *buttonStageClear = nullptr, *buttonWinStreak = nullptr;
    // The adverts are counted in words only.
    Node* buttonAds = nullptr;
    Text *textBtnAds = nullptr, *textBtnGold = nullptr, *textBtnCash = nullptr, *textBtnTime = nullptr;
    Image* imageBtnTime = nullptr;
    bool countsDown = false;
};

// The card `step` places from that unit's among those shown, going round; null when it has none.
UICharacter* NeighbourCard(const std::vector<UICharacter*>& cards, int unitId, int step);

}  // namespace Brackmoor::Game
