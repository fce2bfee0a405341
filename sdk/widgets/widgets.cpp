#include "sdk/widgets/widgets.h"

#include <algorithm>

namespace Sdk {

using namespace Engine;

namespace {

constexpr int Radius = 48;
constexpr float OutlineWidth = 7, LipHeight = 14, EdgeHeight = 6;

Bitmap DrawRoundedSquare() {
    Bitmap pixels(Vec2Int(2 * Radius + 8));
    const Vec2 half = Vec2(pixels.Size()) / 2.f;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const Vec2 intoCorner =
                glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - float{Radius}), 0.f);
            const float cover = std::clamp(Radius + 0.5f - glm::length(intoCorner), 0.f, 1.f);
            pixels.Row(y)[x] = static_cast<Pixel>(cover * 255) * 0x01010101u;
        }
    }
    return pixels;
}

const Sprite& RoundedSquare() {
    static const Sprite* const sprite = [] {
        auto* made = new Sprite("stand_in_plate", DrawRoundedSquare());
        made->Border = Edges::All(Radius);
        return made;
    }();
    return *sprite;
}

Image& AddLayer(Node& parent, std::string name, Color color, Edges inset) {
    constexpr float CornerRadius = 40;
    Image& layer = AddImage(parent, std::move(name), &RoundedSquare(), color);
    layer.BorderScale = (CornerRadius - inset.Left) / Radius;
    layer.GetRect().Stretch(inset);
    return layer;
}

Color Mix(Color from, Color to, float share) {
    return from * (1 - share) + to * share;
}

// Sinks a little under the finger.
class PressedButton final : public Button {
public:
    void OnPointerDown(PointerEvent& event) override {
        Button::OnPointerDown(event);
        GetNode().SetLocalScale(0.97f);
    }
    void OnPointerUp(PointerEvent&) override { GetNode().SetLocalScale(1); }
};

}  // namespace

RectTransform& AddPlate(Node& parent, std::string name, Color color) {
    constexpr float Line = OutlineWidth;
    Image& outline = AddLayer(parent, std::move(name), Palette::Ink, {});
    Node& plate = outline.GetNode();
    for (Image* layer : {
             &AddLayer(plate, "lip", Mix(color, Palette::Ink, 0.28f), Edges::All(Line)),
             &AddLayer(plate, "edge", Mix(color, Colors::White, 0.45f),
                       {Line, Line + LipHeight * 2, Line, Line}),
             &AddLayer(plate, "face", color, {Line, Line + LipHeight, Line, Line + EdgeHeight}),
         }) {
        layer->GetNode().Add<IgnoreLayout>();
    }
    return outline.GetRect();
}

Text& AddHeading(Node& parent, std::string name, std::string text, float size) {
    return AddText(parent, std::move(name), std::move(text),
                   {.Size = size, .MinSize = size / 2, .Outline = {0.1f, Palette::Ink, 0.05f}});
}

Text& AddLabel(Node& parent, std::string name, std::string text, float size) {
    return AddText(parent, std::move(name), std::move(text), {.Size = size}, Palette::Ink);
}

RectTransform& AddButton(Node& parent, std::string name, std::string text, Color color,
                         std::function<void()> onClick) {
    RectTransform& plate = AddPlate(parent, std::move(name), color);
    AddHeading(plate.GetNode(), "text", std::move(text), 48).GetRect().Stretch({30, LipHeight + 8, 30, 8});
    plate.GetNode().Add<PressedButton>().OnClick.Add(std::move(onClick));
    return plate;
}

Node& AddSheet(Node& parent, std::string title) {
    Node& sheet = AddPlate(parent, "sheet", Palette::Paper).Place({0, 0}, {900, 900}).GetNode();
    auto& column = sheet.Add<LinearLayout>(LayoutAxis::Column, 30);
    column.Padding = {64, 72, 64, 120};
    column.StretchChildren = column.FitHeight = true;

    Node& banner =
        AddPlate(sheet, "banner", Palette::Violet).StretchAcross(Alignment::Top, 64, 140, 80).GetNode();
    banner.Add<IgnoreLayout>();
    AddHeading(banner, "textTitle", std::move(title)).GetRect().Stretch({30, LipHeight + 8, 30, 8});
    return sheet;
}

Canvas& AddFrontCanvas(Node& node) {
    // Each is in front of the one made before it.
    static int order = 30000;
    return node.Add<Canvas>(CanvasMode::Overlay, Sorting{"Popup", ++order});
}

}  // namespace Sdk
