/*
 * Builds interface nodes in small nested steps: the helpers make a stretched child through
 * AddRect, then add components to it. On an active parent a component wakes as it is added, so
 * what is set afterwards reaches one already awake. The composite helpers make the inner parts
 * first and hand them to the controlling component last.
 */
#include "engine/ui/build.h"

namespace Engine {
namespace {

template <class T, class... Args>
T& AddWith(Node& parent, std::string name, Args&&... args) {
    return AddRect(parent, std::move(name)).GetNode().Add<T>(std::forward<Args>(args)...);
}

}  // namespace

Canvas& AddCanvas(Node& parent, std::string name, CanvasMode mode, Sorting sorting) {
    Canvas& canvas = AddWith<Canvas>(parent, std::move(name), mode, sorting);
    canvas.LayOutBeforeChildren();
    return canvas;
}

RectTransform& AddRect(Node& parent, std::string name) {
    return RectTransform::Of(parent.AddChild(std::move(name))).Stretch();
}

Image& AddImage(Node& parent, std::string name, const Sprite* sprite, Color color) {
    return AddWith<Image>(parent, std::move(name), sprite, color);
}

Image& AddFill(Node& parent, std::string name, Color color) {
    return AddImage(parent, std::move(name), &Sprite::White(), color);
}

Text& AddText(Node& parent, std::string name, std::string text, TextStyle style, Color color) {
    Text& label = AddWith<Text>(parent, std::move(name), std::move(text), std::move(style));
    label.Color = color;
    return label;
}

LinearLayout& AddRow(Node& parent, std::string name, float spacing) {
    return AddWith<LinearLayout>(parent, std::move(name), LayoutAxis::Row, spacing);
}

LinearLayout& AddColumn(Node& parent, std::string name, float spacing) {
    return AddWith<LinearLayout>(parent, std::move(name), LayoutAxis::Column, spacing);
}

GridLayout& AddGrid(Node& parent, std::string name, Vec2 cellSize, Vec2 spacing, int columns) {
    return AddWith<GridLayout>(parent, std::move(name), cellSize, spacing, columns);
}

Slider& AddSlider(Node& parent, std::string name, const Sprite* track, const Sprite* fill, float inset) {
    Node& node = AddImage(parent, std::move(name), track).GetNode();
    // The track holds fillArea, which holds fill: an inset of 4 leaves a 100 by 20 track a fill
    // area of 92 by 12.
    Node& inside = AddRect(node, "fillArea").Stretch(Edges::All(inset)).GetNode();
    return node.Add<Slider>(AddImage(inside, "fill", fill).GetRect());
}

ScrollRect& AddScrollRect(Node& parent, std::string name, LayoutAxis axis) {
    // The clear fill catches touches where the content has none.
    Node& viewport = AddFill(parent, std::move(name), Colors::Clear).GetNode();
    viewport.Add<RectMask>();
    RectTransform& content = AddRect(viewport, "content");
    if (axis == LayoutAxis::Column) {
        content.StretchAcross(Alignment::Top, 0, 0);
    } else {
        // Pinned to the left edge at full height, with the pivot on that edge, so a longer row
        // grows to the right.
        content.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
    }
    ScrollRect& scroll = viewport.Add<ScrollRect>(content);
    scroll.Vertical = axis == LayoutAxis::Column;
    scroll.Horizontal = !scroll.Vertical;
    return scroll;
}

InputField& AddInputField(Node& parent, std::string name, const Sprite* background, TextStyle style,
                          Color color) {
    Node& node = AddImage(parent, std::move(name), background).GetNode();
    node.Add<RectMask>();
    Text& label = AddText(node, "text", "", std::move(style), color);
    // Pads by half the font size at the sides: 64 gives 32 each. Read from the label, since style
    // has been moved from.
    label.GetRect().Stretch(Edges::Axes(label.Style->Size / 2, 0));
    return node.Add<InputField>(label);
}

}  // namespace Engine
