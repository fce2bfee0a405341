#include "game/ui/kit/kit.h"

namespace Brackmoor::Game::Kit {
namespace {

// The lip along the bottom makes a button's face sit a little high.
constexpr Edges FaceMargins{22, 22, 22, 8};

// Low enough that a long label shrinks a good deal before it takes a second line.
void FitLabel(Text& label, float leftMargin) {
    label.GetRect().Stretch({leftMargin, 0, FaceMargins.Right, 0}).SetAnchors({0, 0.23f}, {1, 0.88f});
}

// A kit button clicks however long it is pressed, so that a slow click of the mouse is never lost: of the
// game's buttons only the slots of the item bar hold, and they set their own time.
UIButton& ClickOnly(UIButton& button) {
    button.HoldDuration = 0;
    return button;
}

// The face shrinks inside the button, whose own rectangle keeps catching the pointer.
UIButton& AddButton(Node& parent, std::string name, Tone tone, Vec2 size) {
    constexpr std::array sprites{"button_green", "button_blue",   "button_red",
                                 "button_gold",  "button_purple", "button_white"};
    Node& node = AddFill(parent, std::move(name), Colors::Clear).GetRect().Place({0, 0}, size).GetNode();
    Node& face = AddImage(node, "face", RequireSprite(sprites[static_cast<int>(tone)])).GetNode();
    node.Add<GrayScaleUI>().Objects = {&face};
    return ClickOnly(node.Add<UIButtonTween>(face));
}

}  // namespace

UIButton& TextButton(Node& parent, std::string name, Tone tone, std::string key) {
    UIButton& button = AddButton(parent, std::move(name), tone, Theme::ButtonSize);
    button.Label = &Label(FaceOf(button), "label", 46);
    FitLabel(*button.Label, FaceMargins.Left);
    if (!key.empty()) Localized(*button.Label, std::move(key));
    return button;
}

UIButton& IconButton(Node& parent, std::string name, Tone tone, std::string_view icon) {
    UIButton& button = AddButton(parent, std::move(name), tone, {120, 124});
    Icon(FaceOf(button), "icon", icon).GetRect().Stretch({20, 28, 20, 14});
    return button;
}

UIButton& MakeButton(Node& node) {
    return ClickOnly(node.Add<UIButtonTween>(node));
}

UIButton& TouchArea(Node& parent, std::string name) {
    UIButton& button = ClickOnly(AddFill(parent, std::move(name), Colors::Clear).GetNode().Add<UIButton>());
    button.DontPlaySound = true;
    return button;
}

Node& FaceOf(UIButton& button) {
    Node* const face = button.GetNode().Find("face");
    return face ? *face : button.GetNode();
}

Image& AddLeadingIcon(UIButton& button, std::string_view icon) {
    Image& image = Icon(FaceOf(button), "icon", icon);
    image.GetRect().Place(Alignment::Left, {24, 6}, {76, 76});
    FitLabel(*button.Label, 104);
    return image;
}

CostGroup& Cost(UIButton& button, std::string name) {
    Node& row = AddRow(FaceOf(button), std::move(name), 10).GetRect().Stretch(FaceMargins).GetNode();
    CostGroup& cost = row.Add<CostGroup>();
    cost.MaxSizeImageCost = {64, 64};
    cost.ImageCost = &Icon(row, "imageCost", "icon_gold");
    cost.ImageCost->GetRect().Place({0, 0}, cost.MaxSizeImageCost);
    cost.TextCost = &Label(row, "textCost", 46);
    cost.TextCost->GetRect().Place({0, 0}, {100, 70});
    cost.TextCost->FitWidth = true;
    return cost;
}

Node& AddRedDot(UIButton& button, std::string name) {
    Node& dot = Icon(FaceOf(button), std::move(name), "icon_red_dot")
                    .GetRect()
                    .Place(Alignment::TopRight, {14, 14}, {52, 52})
                    .GetNode();
    AddPulse(dot, 0.1f);
    dot.SetActive(false);
    return *(button.ObjRedDot = &dot);
}

Node& ButtonRow(Node& parent) {
    return AddRow(parent, "buttons", 28)
        .GetRect()
        .StretchAcross(Alignment::Bottom, 0, Theme::ButtonSize.y)
        .GetNode();
}

}  // namespace Brackmoor::Game::Kit
