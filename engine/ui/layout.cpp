#include "engine/ui/layout.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/font.h"

namespace Engine {
namespace {

void RunStep(const Node& node, void (Visual::*step)()) {
    // By index: a step may give the node its rectangle.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i];
        if (Visual* visual = component->Enabled() ? component->AsVisual() : nullptr) (visual->*step)();
    }
}

// Whether every visual that takes part tells its node when what its steps read changes.
bool VisualsReport(const Node& node) {
    return std::ranges::all_of(node.Components(), [](Component* component) {
        const Visual* visual = component->Enabled() ? component->AsVisual() : nullptr;
        return !visual || visual->LayoutReportsChanges();
    });
}

// A branch whose visuals all tell their nodes of a change to what their steps read, and that a pass left as
// it found it, is left so by every later pass until its edition changes, or the default font that texts
// fitting their words measure with: it is passed over until then.
bool IsSettled(const Node& node) {
    const RectTransform* rect = node.Get<RectTransform>();
    return rect && rect->SettledEdition == node.LayoutEdition() &&
           rect->SettledFonts == Font::DefaultEdition();
}

// Lays out the branch, and gives whether all its visuals tell their changes. It keeps the edition that the
// pass found: a change that the pass makes, or that a parent's later step makes, gives the branch a newer
// one, and the next pass lays it out again.
bool LayOutBranch(Node& node) {
    const std::uint64_t found = node.LayoutEdition();
    RunStep(node, &Visual::LayOutBeforeChildren);
    bool reports = true;
    for (Node* child : node.Children()) {
        if (child->ActiveSelf() && !IsSettled(*child) && !LayOutBranch(*child)) reports = false;
    }
    RunStep(node, &Visual::LayOutAfterChildren);
    reports = reports && VisualsReport(node);
    // A step may have given the node its rectangle.
    if (RectTransform* rect = node.Get<RectTransform>()) {
        rect->SettledEdition = reports ? found : 0;
        rect->SettledFonts = Font::DefaultEdition();
    }
    return reports;
}

// The child's rectangle, unless it has none or asks to be left alone. Both types are final, so that each cast
// compares the component's type table alone.
RectTransform* ItemOf(const Node& child) {
    RectTransform* rect = nullptr;
    for (Component* component : child.Components()) {
        if (dynamic_cast<IgnoreLayout*>(component)) return nullptr;
        if (!rect) rect = dynamic_cast<RectTransform*>(component);
    }
    return rect;
}

// The length of `count` things in a line, with gaps between.
float LineLength(float total, std::size_t count, float spacing) {
    return count == 0 ? 0 : total + spacing * static_cast<float>(count - 1);
}

}  // namespace

void UpdateLayout(Node& node) {
    if (!IsSettled(node)) LayOutBranch(node);
}

std::span<RectTransform* const> LayoutGroup::Items() {
    itemList.clear();
    for (const Node* child : GetNode().Children()) {
        RectTransform* item = child->ActiveSelf() ? ItemOf(*child) : nullptr;
        if (!item) continue;
        // An item that stretched with the group would grow whenever the group grew to fit it.
        if (item->AnchorMin() != item->AnchorMax()) {
            const Vec2 size = item->Size();
            item->SetAnchor(Vec2(0.5f)).SetSize(size);
        }
        itemList.push_back(item);
    }
    return itemList;
}

Rect LayoutGroup::MakeRoom(Vec2 needed) {
    RectTransform& rect = GetRect();
    const Vec2 whole = needed + Padding->Total();
    rect.SetSize({FitWidth ? whole.x : rect.Width(), FitHeight ? whole.y : rect.Height()});
    const Vec2 align = ToFraction(Align);
    return Rect::FromSize(Padding->Inset(rect.LocalRect()).At(align) - needed * align, needed);
}

void LayoutGroup::MoveTo(RectTransform& item, Vec2 bottomLeft) {
    const Vec2 position = bottomLeft + item.Size() * item.Pivot();
    if (position != item.GetNode().LocalPosition()) item.GetNode().SetLocalPosition(position);
}

void LinearLayout::LayOutBeforeChildren() {
    if (!StretchChildren) return;
    const Vec2 room = GetRect().Size() - Padding->Total();
    for (RectTransform* item : Items()) {
        if (Axis == LayoutAxis::Row) {
            item->SetHeight(room.y);
        } else {
            item->SetWidth(room.x);
        }
    }
}

void LinearLayout::LayOutAfterChildren() {
    const std::span<RectTransform* const> items = Items();
    const bool row = Axis == LayoutAxis::Row;
    Vec2 total(0);
    Vec2 largest(0);
    for (const RectTransform* item : items) {
        total += item->Size();
        largest = glm::max(largest, item->Size());
    }
    const Rect area = MakeRoom(row ? Vec2(LineLength(total.x, items.size(), Spacing), largest.y)
                                   : Vec2(largest.x, LineLength(total.y, items.size(), Spacing)));

    float used = 0;
    for (RectTransform* item : items) {
        const Vec2 aligned = area.Min + (area.Size() - item->Size()) * ToFraction(Align);
        MoveTo(*item, row ? Vec2(area.Min.x + used, aligned.y)
                          : Vec2(aligned.x, area.Max.y - used - item->Height()));
        used += (row ? item->Width() : item->Height()) + Spacing;
    }
}

void GridLayout::LayOutBeforeChildren() {
    for (RectTransform* item : Items()) item->SetSize(CellSize);
}

void GridLayout::LayOutAfterChildren() {
    const std::span<RectTransform* const> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = glm::max(CellSize.Get() + Spacing.Get(), 1.0f);
    const int fitting =
        static_cast<int>((GetRect().Width() - Padding->Total().x + Spacing->x + 0.01f) / pitch.x);
    const int columns = std::max(std::min(Columns > 0 ? Columns : fitting, count), 1);
    const int rows = (count + columns - 1) / columns;
    const Rect area = MakeRoom(count == 0 ? Vec2(0) : Vec2(columns, rows) * pitch - Spacing.Get());

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int vacant = AlignLastRow && row == rows - 1 ? rows * columns - count : 0;
        const float column =
            static_cast<float>(i % columns) + static_cast<float>(vacant) * ToFraction(Align).x;
        MoveTo(*items[static_cast<std::size_t>(i)],
               area.At({0, 1}) + Vec2(column, -row) * pitch - Vec2(0, CellSize->y));
    }
}

}  // namespace Engine
