// The few widgets that the stand-ins draw with. They make their own pictures, so they need no baked art.
// As everywhere, a new child fills its parent until it is placed.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/build.h"

namespace Sdk {

namespace Palette {
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x2b2140);
inline constexpr Engine::Color Shade = Engine::Color::Hex(0x140e24, 0.78f);
inline constexpr Engine::Color Paper = Engine::Color::Hex(0xfff6e3);
inline constexpr Engine::Color Frame = Engine::Color::Hex(0x4a3d75);
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x3fa3f0);
inline constexpr Engine::Color Green = Engine::Color::Hex(0x5fc84a);
inline constexpr Engine::Color Slate = Engine::Color::Hex(0x8d86a8);
inline constexpr Engine::Color Violet = Engine::Color::Hex(0x7a5cd6);
}  // namespace Palette

// A rounded, outlined slab with a light edge on top and a darker lip below. It catches the pointer.
Engine::RectTransform& AddPlate(Engine::Node& parent, std::string name, Engine::Color color);
// Outlined white text, for coloured ground.
Engine::Text& AddHeading(Engine::Node& parent, std::string name, std::string text, float size = 56);
// Dark text, for paper.
Engine::Text& AddLabel(Engine::Node& parent, std::string name, std::string text, float size = 42);
// A plate with a heading named "text".
Engine::RectTransform& AddButton(Engine::Node& parent, std::string name, std::string text,
                                 Engine::Color color, std::function<void()> onClick);

// A sheet of paper in the middle of its parent, under a banner with the heading "textTitle". It grows to hold
// what is added to it, top to bottom; give each child its height.
Engine::Node& AddSheet(Engine::Node& parent, std::string title);
inline constexpr float ButtonHeight = 132;

// An overlay canvas in front of the whole game.
Engine::Canvas& AddFrontCanvas(Engine::Node& node);

}  // namespace Sdk
