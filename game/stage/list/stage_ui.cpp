/*
 * Builds a stage card and fills it for whatever stage it is given. Build makes the fixed parts and
 * the template for the figures once, while SetStage may run again and again on the same card. Each
 * SetStage clears the figures and deals them afresh through GetHuman, which scatters them over the
 * area between the two texts.
 */
#include "game/stage/list/stage_ui.h"

#include "engine/core/random.h"
#include "game/common/localization/localization_manager.h"

namespace Brackmoor::Game {

void StageUI::Build(Node& root) {
    StageUI& card = root.Add<StageUI>();
    card.GetRect().Place({0, 0}, Size);
    card.imageStage = &Kit::Panel(root, "imageStage", Kit::Surface::Cream);
    // Between the title and the play count.
    card.rectHumanArea = &AddRect(root, "rectHumanArea").Stretch({0, 80, 0, 100});
    card.humans = {card.rectHumanArea->GetNode(),
                   Template{"human", [](Node& human) {
                                Image& figure = human.Add<Image>(RequireSprite("face_king"));
                                figure.PreserveAspect = true;
                            }}};
    card.textStage = &Kit::Label(root, "textStage", 56);
    card.textStage->GetRect().StretchAcross(Alignment::Top, -20, 70, 30);
    card.textPlayCount = &Kit::Body(root, "textPlayCount", 36);
    card.textPlayCount->GetRect().StretchAcross(Alignment::Bottom, 24, 50, 30);
}

void StageUI::SetStage(int number, int) {
    constexpr int FirstStageWithoutFigures = 11;
    stage = number;
    textStage->SetText(Localize("Stage", number));
    Refresh();
    humans.HideAll();
    // Stage 1 gets ten figures, stage 10 gets one, and from stage 11 on there are none.
    for (int figure = number; figure < FirstStageWithoutFigures; ++figure) GetHuman();
}

void StageUI::Refresh() {
    textPlayCount->SetText("0");
}

Image& StageUI::GetHuman() {
    constexpr float Margin = 100;
    // The area is 560 by 320, so a figure's centre lands within 180 of the middle across and 60 up
    // or down. Keep both sides above 200, or the range turns inside out.
    const Vec2 reach = rectHumanArea->Size() / 2.0f - Margin;
    Image& human = humans.Take();

    Random& random = Random::Shared();
    human.GetRect().SetAnchoredPosition({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)});
    return human;
}

Image* StageUI::GetRandomHuman() const {
    const auto& all = humans.All();
    return all.empty() ? nullptr : all[Random::Shared().Next(static_cast<int>(all.size()))];
}

}  // namespace Brackmoor::Game
