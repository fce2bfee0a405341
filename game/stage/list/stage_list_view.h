// A horizontal list of stage cards that settles with one in the middle and grows at either end. The lobby is
// the carousel: only the developer's stage list scene holds one.
#pragma once

#include <deque>

#include "game/data/tables/table_data_manager.h"
#include "game/stage/list/stage_ui.h"

namespace Brackmoor::Game {

class StageListView : public WithRect<Component> {
public:
    using Stages = Data::Rows<Data::Stage>;
    // How many stages the list adds at a time.
    static constexpr int PageLength = 10;

    static StageListView& Build(Node& parent, std::string name);
    // The rows numbered from `stage` to `stage + count - 1`, in order.
    static Stages GetStages(int stage, int count);

    // With a table id.
    Event<int> OnClickedCurrentStage;

    bool IsInit() const { return isInit; }
    // Of the first and the last card; 0 without any.
    int MinStage() const { return uiStages.empty() ? 0 : uiStages.front()->Stage(); }
    int MaxStage() const { return uiStages.empty() ? 0 : uiStages.back()->Stage(); }
    StageUI* CenterStageUI() const { return centerStageUI; }

    Task<> SetStages(Stages stages);
    // Cards added at the front leave the others where they are on the screen.
    Task<> AddStages(Stages stages, bool front);
    Task<> Refresh(bool init);

    // At once with `init`, else smoothly.
    void OnClickCurrentStage(bool init);
    void OnClickLeft() { SnapBesideCurrent(-1); }
    void OnClickRight() { SnapBesideCurrent(1); }
    void SnapToNearest() { StartSnap(NearestCard()); }
    void OnClickStage(int tableId) const { OnClickedCurrentStage.Raise(tableId); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    StageUI& GetStage(bool front);
    StageUI* FindCard(int stage) const;
    StageUI* NearestCard() const;
    float ContentX() const { return scroll->Content().AnchoredPosition().x; }
    void SetContentX(float x) const { scroll->Content().SetAnchoredPosition({x, 0}); }
    float TargetOf(const StageUI& card) const;

    void SnapBesideCurrent(int step);
    void StartSnap(StageUI* card);
    Task<> SmoothScroll(float duration);
    Task<> SmoothSnap(StageUI* card, float duration);
    Task<> MoveTo(StageUI* card, float duration);

    Template stageTemplate;
    Node* transformMine = nullptr;
    ScrollRect* scroll = nullptr;
    LinearLayout* scrollLayoutGroup = nullptr;
    // The shown cards in their order, and the hidden ones.
    std::deque<StageUI*> uiStages;
    std::vector<StageUI*> spareCards;
    StageUI *currentStageUI = nullptr, *centerStageUI = nullptr;
    TaskId movement{};
    bool isInit = false;
};

}  // namespace Brackmoor::Game
