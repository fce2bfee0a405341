#include "game/stage/list/stage_list_view.h"

#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/list/scroll_rect_event.h"

namespace Brackmoor::Game {
namespace {

constexpr float SnapSpeed = 10;
// A glide slower than this gives way to the snap.
constexpr float SettleSpeed = 1000;
constexpr float SnapSeconds = 0.1f;
// A movement takes its duration for each stretch of this length.
constexpr float DurationStretch = 100;
// The mark of the current stage hangs this far below the centre of its card.
constexpr Vec2 MineOffset{0, -290};

}  // namespace

StageListView& StageListView::Build(Node& parent, std::string name) {
    Node& root = AddRect(parent, std::move(name)).GetNode();
    root.SetActive(false);
    StageListView& list = root.Add<StageListView>();
    list.stageTemplate = Template{"StageUI", StageUI::Build};
    list.scroll = &AddScrollRect(root, "scroll", LayoutAxis::Row);
    list.scrollLayoutGroup = &list.scroll->Content().GetNode().Add<LinearLayout>(LayoutAxis::Row, 40);
    list.scrollLayoutGroup->FitWidth = true;
    list.transformMine =
        &Kit::Icon(root, "transformMine", "icon_flag").GetRect().Place({0, 0}, {80, 80}).GetNode();
    list.transformMine->SetActive(false);
    root.SetActive(true);
    return list;
}

void StageListView::Awake() {
    ScrollRectEvent& scrollEvent = scroll->GetNode().GetOrAdd<ScrollRectEvent>();
    scrollEvent.OnBeginDragEvent.Add([this] {
        Stop(movement);
        scroll->Elastic = true;
    });
    scrollEvent.OnEndDragEvent.Add([this] {
        Stop(movement);
        movement = StartRoutine(SmoothScroll(0.5f));
    });
}

// The margins let the first and the last card stand in the middle.
void StageListView::Start() {
    const auto margin = static_cast<float>(RoundToInt((GetRect().Width() - StageUI::Size.x) * 0.5f));
    scrollLayoutGroup->Padding = {margin, 0, margin, 0};
    UpdateLayout(scroll->GetNode());
}

void StageListView::Update() {
    if (!isInit || uiStages.empty()) return;
    if (MinStage() > 1 && ContentX() >= -StageUI::Size.x)
        Run(AddStages(GetStages(MinStage() - PageLength, PageLength), true));
    // Measured from the last card, not from the list's start: the next cards come once the last one is
    // within half a card of the middle, where the card after it would show.
    const bool isNearEnd = ContentX() <= TargetOf(*uiStages.back()) + StageUI::Size.x / 2;
    if (isNearEnd && MaxStage() < Data::TableDataManager::Instance().GetLastStageNumber())
        Run(AddStages(GetStages(MaxStage(), PageLength), false));
    centerStageUI = NearestCard();
}

StageListView::Stages StageListView::GetStages(int stage, int count) {
    Stages rows = Data::TableDataManager::Instance().Stages();
    std::erase_if(rows, [&](const Data::Stage* row) {
        return row->StageNumber < stage || row->StageNumber - stage >= count;
    });
    std::ranges::stable_sort(rows, {}, &Data::Stage::StageNumber);
    return rows;
}

Task<> StageListView::SetStages(Stages stages) {
    Stop(movement);
    currentStageUI = centerStageUI = nullptr;
    for (StageUI* card : std::exchange(uiStages, {})) {
        card->GetNode().SetActive(false);
        spareCards.push_back(card);
    }
    co_await AddStages(std::move(stages), false);
    co_await EndOfFrame();
    co_await Refresh(true);
    co_await EndOfFrame();
    isInit = true;
}

StageUI& StageListView::GetStage(bool front) {
    if (spareCards.empty())
        spareCards.push_back(stageTemplate.Instantiate(&scroll->Content().GetNode()).Get<StageUI>());
    StageUI& card = *spareCards.back();
    spareCards.pop_back();
    card.GetRect().SetAnchor({0, 0.5f});
    card.GetNode().SetActive(true);
    if (front) {
        card.GetNode().SetSiblingIndex(0);
    } else {
        card.GetNode().SetAsLastSibling();
    }
    uiStages.insert(front ? uiStages.begin() : uiStages.end(), &card);
    return card;
}

Task<> StageListView::AddStages(Stages stages, bool front) {
    if (front) std::ranges::reverse(stages);
    float addedWidth = 0;
    for (const Data::Stage* row : stages) {
        if (FindCard(row->StageNumber)) continue;
        GetStage(front).SetStage(row->StageNumber, row->MapStyle);
        addedWidth += scrollLayoutGroup->Spacing + StageUI::Size.x;
    }
    UpdateLayout(scroll->GetNode());
    if (!front || addedWidth == 0) co_return;
    // A drag in progress would pull the content back to where it was.
    scroll->SetEnabled(false);
    SetContentX(ContentX() - addedWidth);
    co_await EndOfFrame();
    scroll->SetEnabled(true);
}

Task<> StageListView::Refresh(bool init) {
    const int current = Data::GameDataManager::GetCurrentStage();
    if (!FindCard(current) && current < MinStage())
        co_await AddStages(GetStages(current, MinStage() - current), true);
    currentStageUI = FindCard(current);
    transformMine->SetActive(currentStageUI != nullptr);
    if (currentStageUI) {
        transformMine->SetParent(&currentStageUI->GetNode());
        transformMine->SetLocalPosition(MineOffset);
    }
    for (StageUI* card : uiStages) card->Refresh();
    OnClickCurrentStage(init);
}

StageUI* StageListView::FindCard(int stage) const {
    const auto found = std::ranges::find(uiStages, stage, &StageUI::Stage);
    return found == uiStages.end() ? nullptr : *found;
}

// On a tie the present one stays.
StageUI* StageListView::NearestCard() const {
    const auto distance = [this](const StageUI* card) {
        return std::abs(card->GetNode().Position().x - scroll->GetNode().Position().x);
    };
    StageUI* nearest = centerStageUI;
    for (StageUI* card : uiStages) {
        if (!nearest || distance(card) < distance(nearest)) nearest = card;
    }
    return nearest;
}

// Where the content stands when the card is where the first one starts out: at the left margin.
float StageListView::TargetOf(const StageUI& card) const {
    return uiStages.front()->GetNode().LocalPosition().x - card.GetNode().LocalPosition().x;
}

void StageListView::OnClickCurrentStage(bool init) {
    Stop(movement);
    if (!currentStageUI) return;
    if (!init) return StartSnap(currentStageUI);
    SetContentX(TargetOf(*currentStageUI));
    centerStageUI = currentStageUI;
}

void StageListView::SnapBesideCurrent(int step) {
    if (!currentStageUI) return;
    const auto index = std::ranges::find(uiStages, currentStageUI) - uiStages.begin() + step;
    if (index >= 0 && index < std::ssize(uiStages)) StartSnap(uiStages[index]);
}

void StageListView::StartSnap(StageUI* card) {
    Stop(movement);
    movement = StartRoutine(SmoothSnap(card, SnapSeconds));
}

Task<> StageListView::SmoothScroll(float duration) {
    do {
        co_await NextFrame();
    } while (std::abs(scroll->Velocity.x) > SettleSpeed);
    scroll->StopMovement();
    scroll->Elastic = false;
    co_await MoveTo(centerStageUI, duration);
}

Task<> StageListView::SmoothSnap(StageUI* card, float duration) {
    co_await NextFrame();
    co_await MoveTo(card, duration);
}

// The target is read each frame, since cards added at the front move it.
Task<> StageListView::MoveTo(StageUI* card, float duration) {
    if (!card) co_return;
    const float total = std::abs(TargetOf(*card) - ContentX()) / DurationStretch * duration;
    for (float timer = 0; timer < total; timer += SnapSpeed * Time::DeltaTime()) {
        SetContentX(std::lerp(ContentX(), TargetOf(*card), timer / total));
        co_await NextFrame();
    }
    SetContentX(TargetOf(*card));
}

}  // namespace Brackmoor::Game
