/*
 * Answers, from the live node tree, what shows on the screen and what a touch would hit.
 * Visibility is worked out in two steps: effects are gathered from the root down to the node, then
 * its rectangle is cut to the screen and to the clip those effects left. Path lookups walk the
 * tree with that check, and reachability adds a raycast at the middle of the part that shows.
 * Nothing is kept between calls, so an answer holds only until the scene next changes.
 */
#include "tests/drive/screen_query.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/input/event_system.h"
#include "engine/input/handlers.h"
#include "engine/render/rich_text.h"
#include "engine/render/screen.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Drive {
namespace {

using namespace Engine;

// Recurses to the parent first, so effects apply from the root down and the node's own components
// come last.
VisualState StateAt(const Node& node) {
    VisualState state = node.Parent() ? StateAt(*node.Parent()) : VisualState{};
    for (Component* component : node.Components()) {
        if (component->IsLive() && component->AsVisual()) component->AsVisual()->Affect(state);
    }
    return state;
}

// The part of its rectangle that shows. A node with none, or an empty one, counts as a dot.
Rect ShownRect(const Node& node) {
    const Affine toScreen = Canvas::WorldToScreen(node);
    const RectTransform* rect = node.Get<RectTransform>();
    const Rect whole = rect ? rect->ScreenRect() : Rect::Around(toScreen.Point(node.Position()), Vec2(0));
    // Growing to at least one unit a side keeps a flat rectangle from counting as empty: 0x40
    // centred on x=100 becomes 1x40, from 99.5 to 100.5. After that, only lying off the screen or
    // outside the clip can empty it.
    const Rect shown =
        Rect::Around(whole.Center(), glm::max(whole.Size(), 1.0f)).Intersection({Vec2(0), Screen::Size});
    const Rect clip = StateAt(node).Clip;
    return clip == VisualState::Everywhere ? shown : shown.Intersection(toScreen.Bounds(clip));
}

// A matched name is used up for the node's subtree only, and a node that doesn't match passes the
// names on unchanged, which lets a path skip levels: "A/B" finds B in A > X > B. The last name is
// never used up, so a match nested in another match is found too. The names must not be empty.
void Search(std::span<Node* const> nodes, std::span<const std::string> names, std::vector<Node*>& found) {
    for (Node* node : nodes) {
        if (!node->ActiveInHierarchy()) continue;
        const bool matches = node->Name == names.front();
        if (matches && names.size() == 1 && IsVisible(*node)) found.push_back(node);
        Search(node->Children(), matches && names.size() > 1 ? names.subspan(1) : names, found);
    }
}

// What takes a touch in the node's middle, when that is neither the node nor the widget it is part of.
const Node* CoverOf(Node& node) {
    Node* const hit = EventSystem::Raycast(ShownRect(node).Center());
    if (!hit || hit->IsWithin(node) || !node.Get<RectTransform>()) return nullptr;
    const Node* widget = NearestWith<PointerHandler>(&node);
    // A hit that shares the node's nearest handler is the same widget, such as a button's label
    // lying over its image.
    if (widget) return widget == NearestWith<PointerHandler>(hit) ? nullptr : hit;
    // A mere label lets the touch through to whatever lies behind it.
    const Graphic* graphic = node.Get<Graphic>();
    return graphic && graphic->RaycastTarget ? hit : nullptr;
}

std::string PlainText(const TextRenderer& text) {
    return text.Style->Rich ? RichText::Parse(text.GetText(), text.Style->Size).Plain : text.GetText();
}

void Describe(const Node& node, int depth, std::string& lines) {
    if (!node.ActiveInHierarchy()) return;
    if (IsVisible(node)) {
        // Pads an empty string to the indent's width, so depth 3 gives six spaces. A hidden but
        // active node prints no line, yet its children keep their deeper indent.
        lines += fmt::format("{:{}}{}", "", depth * 2, node.Name);
        if (const auto* text = node.Get<TextRenderer>())
            lines += " \"" + ReplaceAll(PlainText(*text), "\n", "\\n") + "\"";
        if (const auto* rect = node.Get<RectTransform>()) {
            const Rect area = rect->ScreenRect();
            lines += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", area.Min.x, area.Min.y, area.Width(),
                                 area.Height());
        }
        lines += "\n";
    }
    for (const Node* child : node.Children()) Describe(*child, depth + 1, lines);
}

}  // namespace

bool IsVisible(const Node& node) {
    if (!node.ActiveInHierarchy() || StateAt(node).Alpha <= 0) return false;
    return !node.Get<RectTransform>() || !ShownRect(node).IsEmpty();
}

std::vector<Node*> FindVisible(const std::string& path) {
    const std::vector<std::string> names = Split(path, '/', SplitOptions::RemoveEmptyEntries);
    std::vector<Node*> found;
    if (!names.empty()) Search(Node::TopLevel(), names, found);
    return found;
}

std::optional<std::string> TextOf(const Node& node) {
    const auto* text = node.GetInChildren<TextRenderer>();
    return text ? std::optional(PlainText(*text)) : std::nullopt;
}

std::optional<Vec2> ReachablePoint(const std::string& path) {
    for (Node* node : FindVisible(path)) {
        // A node without a rectangle passes as visible even off the screen, so its dot is checked
        // here before it is offered as a point.
        if (!ShownRect(*node).IsEmpty() && !CoverOf(*node)) return ShownRect(*node).Center();
    }
    return std::nullopt;
}

std::string WhyUnreachable(const std::string& path) {
    const std::vector<Node*> nodes = FindVisible(path);
    // Looks at the first match only, whereas ReachablePoint tries them in turn.
    const Node* cover = nodes.empty() ? nullptr : CoverOf(*nodes.front());
    return cover ? fmt::format("a touch on {} goes to {}", path, cover->Path()) : path + " is not visible";
}

Rect DrawnRect(const Node& node) {
    const auto* text = node.Get<TextRenderer>();
    if (!text || text->GetText().empty()) return ShownRect(node);
    // Text bounds are local to the node, so they go through the world to the screen. Unlike
    // ShownRect, the result is not cut to the screen or a clip.
    return Canvas::WorldToScreen(node).Bounds(node.World().Bounds(text->TextBounds()));
}

std::string DescribeTree(const Node& root) {
    std::string lines;
    Describe(root, 0, lines);
    return lines;
}

}  // namespace Drive
