/*
 * Lays out a bar, an icon and a label in fractions of one height, and draws progress on the bar
 * and label that Build created.
 */
#include "game/ui/widgets/progress_mark.h"

#include "engine/core/format.h"
#include "game/common/constant.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

ProgressMark& ProgressMark::Build(Node& parent, std::string name, std::string_view icon, float height) {
    Node& root = AddRect(parent, std::move(name)).GetNode();
    ProgressMark& mark = root.Add<ProgressMark>();
    mark.slider = &Kit::ProgressBar(root, "slider");
    // The bar begins at the middle of the square icon, which is one height wide.
    Kit::RectOf(*mark.slider).Stretch({height * 0.5f, height * 0.1f, 0, height * 0.1f});
    Kit::Icon(root, "icon", icon).GetRect().Place(Alignment::Left, {0, 0}, Vec2(height));
    mark.textProgress = &Kit::Label(root, "textProgress", height * 0.48f);
    mark.textProgress->GetRect().Stretch({height * 0.8f, 0, height * 0.2f, 0});
    return mark;
}

void ProgressMark::Draw(int progress, int goal) {
    textProgress->SetText(Format(Constant::STR_SLUSH2, progress, goal));
    // A goal of 0 or less fills the bar and avoids a division by zero; 3 of 5 gives 0.6.
    slider->SetValue(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1);
}

}  // namespace Brackmoor::Game
