// What a player could see and touch. A path is node names joined by "/", and may skip levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Drive {

// Active, not faded out by a group, and, if it has a rectangle, partly on the screen and not clipped away.
bool IsVisible(const Engine::Node& node);
// In the order of the tree.
std::vector<Engine::Node*> FindVisible(const std::string& path);

// The words of the first text at or below the node, tags aside.
std::optional<std::string> TextOf(const Engine::Node& node);

// The middle of the first visible match that nothing else covers.
std::optional<Engine::Vec2> ReachablePoint(const std::string& path);
std::string WhyUnreachable(const std::string& path);

// What a node covers on the screen: its lines, if it is a text, or else its rectangle.
Engine::Rect DrawnRect(const Engine::Node& node);

// One line for each visible node, with its text and its rectangle on the screen.
std::string DescribeTree(const Engine::Node& root);

}  // namespace Drive
