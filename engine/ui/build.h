// Everything a layout needs, and shorthands that add a named child with its components:
//
//     Image& panel = AddImage(root, "panel", RequireSprite("panel_cream"));
//     panel.GetRect().Place({0, 100}, {900, 1200});
//     Text& title = AddText(panel.GetNode(), "textTitle", "Hello", {.Size = 64, .MinSize = 40});
//     title.GetRect().StretchAcross(Alignment::Top, -40, 100, 60);
//
// A new child fills its parent until it is placed.
#pragma once

#include <string>

#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Engine {

// Its size is right at once, even inside a template that is still being built.
Canvas& AddCanvas(Node& parent, std::string name, CanvasMode mode = CanvasMode::Overlay,
                  Sorting sorting = {"UI"});

RectTransform& AddRect(Node& parent, std::string name);
Image& AddImage(Node& parent, std::string name, const Sprite* sprite, Color color = Colors::White);
// Plain colour. With Colors::Clear it is an unseen catcher of touches.
Image& AddFill(Node& parent, std::string name, Color color);
Text& AddText(Node& parent, std::string name, std::string text, TextStyle style = {},
              Color color = Colors::White);

LinearLayout& AddRow(Node& parent, std::string name, float spacing = 0);
LinearLayout& AddColumn(Node& parent, std::string name, float spacing = 0);
GridLayout& AddGrid(Node& parent, std::string name, Vec2 cellSize, Vec2 spacing, int columns = 0);

// A track, with a child "fill" inside it at a distance of `inset`.
Slider& AddSlider(Node& parent, std::string name, const Sprite* track, const Sprite* fill, float inset = 0);
// A clipped viewport with a child "content", held at the top of a column or the left of a row. Set the
// content's length, or give it a layout that fits it.
ScrollRect& AddScrollRect(Node& parent, std::string name, LayoutAxis axis = LayoutAxis::Column);
InputField& AddInputField(Node& parent, std::string name, const Sprite* background, TextStyle style = {},
                          Color color = Colors::White);

}  // namespace Engine
