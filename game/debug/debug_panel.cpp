/*
 * Shows the debug options as a scrolling sheet of buttons and number fields, and watches the keys
 * that open it. Create puts the component on a node that outlives scene changes; Update toggles
 * the sheet, which Open builds from the sorted option list and Close destroys. For each option,
 * std::visit picks the AddControl overload that fits its control. The controls act straight on the
 * DebugOptions object, so there is no step that applies the values.
 */
#include "game/debug/debug_panel.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "game/debug/number_field.h"

namespace Brackmoor::Game {
namespace {

using Option = DebugOptions::Option;

constexpr Vec2 CellSize{300, 84};
constexpr float Gap = 10;

UIButton& AddButton(Node& grid, const Option& option, Kit::Tone tone) {
    UIButton& button = Kit::TextButton(grid, option.Member, tone);
    button.Label->Style = Theme::Outlined(28);
    button.Label->GetRect().Stretch({12, 14, 12, 6});
    button.SetText(option.DisplayName);
    return button;
}

// Shows the property's value again whenever the options say that it changed.
void ShowOnChange(DebugOptions& options, const Object& control, const Option& option,
                  const std::function<void()>& show) {
    // The option belongs to a list that is gone once Open returns, so its member name is copied
    // into the listener. The match is on that name, not on the caption.
    options.PropertyChanged.Add(control, [show, member = option.Member](const std::string& name) {
        if (name == member) show();
    });
}

void AddControl(DebugOptions&, Node& grid, const Option& option, const DebugOptions::Action& action) {
    AddButton(grid, option, Kit::Tone::Blue).OnClick.Add(action);
}

void AddControl(DebugOptions& options, Node& grid, const Option& option, const DebugOptions::Switch& value) {
    UIButton& button = AddButton(grid, option, Kit::Tone::Purple);
    const auto show = [&button, value, name = option.DisplayName] {
        button.SetText(name + (value.Get() ? ": ON" : ": OFF"));
    };
    // Reads the switch at the moment of the click, so the flip starts from the present value even
    // if something else has changed it.
    button.OnClick.Add([value, show] {
        value.Set(!value.Get());
        show();
    });
    show();
    ShowOnChange(options, button, option, show);
}

void AddControl(DebugOptions& options, Node& grid, const Option& option, int* number) {
    Node& cell = AddRect(grid, "cell").GetNode();
    Text& label = Kit::Body(cell, "label", 26);
    label.SetText(option.DisplayName);
    label.GetRect().Stretch({0, 0, 125, 0});
    InputField& field = AddNumberField(cell, option.Member);
    BoxOf(field).Place(Alignment::Right, {0, 0}, {120, CellSize.y});
    const auto show = [number, &field] { field.SetText(ToText(*number)); };
    show();
    // Text that parses takes effect as it is typed; other text leaves the number alone. When
    // editing ends the number is written back, so with 12 stored and unreadable text typed, the
    // field shows 12 again.
    field.OnValueChanged.Add(
        [number](const std::string& text) { *number = ParseInteger(text).value_or(*number); });
    field.OnEndEdit.Add([show](const std::string&) { show(); });
    ShowOnChange(options, field, option, show);
}

// Answers the grid for its options.
Node& AddCategory(Node& column, const std::string& category) {
    constexpr int Columns = 3;
    // Three cells and the two gaps between them: 3 * (300 + 10) - 10 = 920.
    constexpr float Width = Columns * (CellSize.x + Gap) - Gap;
    Text& heading = Kit::Body(column, "category", 28);
    heading.SetText(category);
    heading.GetRect().Place({0, 0}, {Width, 40});
    GridLayout& grid = AddGrid(column, "options", CellSize, Vec2(Gap), Columns);
    grid.GetRect().Place({0, 0}, {Width, CellSize.y});
    grid.FitHeight = true;
    grid.AlignLastRow = true;
    return grid.GetNode();
}

}  // namespace

void DebugPanel::Create(DebugOptions& options) {
    Node& root = Node::Create("DebugOverlay");
    root.KeepAcrossScenes();
    root.Add<DebugPanel>(options);
}

// HidePanel is the options' only way to close the sheet; they hold no pointer to the panel.
DebugPanel::DebugPanel(DebugOptions& options) : options(&options) {
    options.HidePanel.Add(*this, [this] { Close(); });
}

void DebugPanel::Update() {
    if (Input::GetKeyDown(Key::R) && !sheet) options->RerollOffers();
    if (!Input::GetKeyDown(Key::F1)) return;
    if (sheet) {
        Close();
    } else {
        Open();
    }
}

void DebugPanel::Open() {
    constexpr int AboveEveryPopup = 10000;
    Node& canvas =
        AddCanvas(GetNode(), "DebugPanel", CanvasMode::Overlay, {"Popup", AboveEveryPopup}).GetNode();
    sheet = &canvas;
    AddFill(canvas, "backdrop", Theme::Dim);
    Image& frame = Kit::Panel(canvas, "frame", Kit::Surface::Cream);
    frame.GetRect().Stretch({20, 20, 20, 130});
    Node& body = AddRect(frame.GetNode(), "body").Stretch({28, 36, 28, 28}).GetNode();

    UIButton& close = Kit::TextButton(canvas, "buttonClose", Kit::Tone::Red);
    Kit::RectOf(close).Place(Alignment::TopRight, {-20, -14}, {300, 108});
    close.SetText("닫기 (F1)");
    close.OnClick.Add([this] { Close(); });

    Node& column = Kit::ScrollingWell(body, 4);
    Node* grid = nullptr;
    std::string category;
    for (const Option& option : options->List()) {
        // exchange stores the new category and answers the old one, so a heading is added only on
        // a change, which relies on the list being sorted. category starts empty, so the first
        // option sets grid before it is used.
        if (std::exchange(category, option.Category) != option.Category)
            grid = &AddCategory(column, category);
        std::visit([&](const auto& control) { AddControl(*options, *grid, option, control); },
                   option.Control);
    }
}

// The handle is not cleared here: Update relies on it testing false once its node is destroyed.
void DebugPanel::Close() {
    if (sheet) sheet->Destroy();
}

}  // namespace Brackmoor::Game
