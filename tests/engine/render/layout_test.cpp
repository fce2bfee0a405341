/*
 * Builds small trees of rectangles, has them laid out, and compares the result with sums worked
 * out by hand on a screen of 1080 by 2160 whose y grows upwards. The longest test instead holds
 * two equal Screenful trees against each other: one may pass over branches that have settled, the
 * other is made to lay out everything, and Difference must find them alike after each change.
 * Probe counts the passes that reach a node, which shows whether work was skipped.
 */
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/build.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {

namespace {

class Layout : public Testing::EngineTest {
protected:
    Node& root = Node::Create("root");
    Node& canvas = AddCanvas(root, "canvas").GetNode();
};

TEST_F(Layout, RectanglesFollowTheirAnchorsAndTheirNode) {
    // The edges run left, bottom, right, top, so the panel reaches 1080 - 30 = 1050 and 2160 - 40
    // = 2120. The corner hangs by its own top right corner, 5 inside that: its far end is {1045,
    // 2115}, its near end 100 and 50 less.
    RectTransform& panel = AddRect(canvas, "panel").Stretch({10, 20, 30, 40});
    RectTransform& corner =
        AddRect(panel.GetNode(), "corner").Place(Alignment::TopRight, {-5, -5}, {100, 50});
    EXPECT_EQ(panel.ScreenRect(), (Rect{{10, 20}, {1050, 2120}}));
    EXPECT_EQ(corner.ScreenRect(), (Rect{{945, 2065}, {1045, 2115}}));

    corner.GetNode().SetPosition({1000, 2100});
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-50, -20));
    // The panel's top is now at 100 + 300 = 400 and its right edge at 1080 - 40 = 1040; the corner
    // keeps its offset of {-50, -20} from there.
    panel.StretchAcross(Alignment::Bottom, 100, 300, 40);
    EXPECT_EQ(corner.ScreenRect().Max, Vec2(990, 380));

    // With true the rectangle stays where it is on the screen; with false, below, it keeps its
    // offset instead and lands in the panel's corner.
    corner.GetNode().SetParent(&canvas, true);
    EXPECT_EQ(corner.ScreenRect().Max, Vec2(990, 380));
    corner.SetAnchoredPosition({0, 0}).GetNode().SetParent(&panel.GetNode(), false);
    EXPECT_EQ(corner.ScreenRect().Max, Vec2(1040, 400));
}

TEST_F(Layout, ACameraCanvasStaysOnTheScreenAsTheCameraMoves) {
    Camera& camera = root.AddChild("camera").Add<Camera>();
    RectTransform& slot = AddRect(AddCanvas(root, "hud", CanvasMode::Camera).GetNode(), "slot")
                              .Place(Alignment::BottomLeft, {100, 200}, {50, 50});
    camera.GetNode().SetLocalPosition({30, -2});
    camera.OrthographicSize = 10.8f;
    Testing::RunFrames();
    EXPECT_LT(glm::distance(slot.ScreenRect().Min, {100, 200}), 0.01f);
    EXPECT_LT(glm::distance(slot.GetNode().Position(), camera.ScreenToWorldPoint({100, 200})), 0.001f);
    // Twice 10.8 is 21.6 units of height over 2160 pixels, so one pixel is 0.01 units.
    EXPECT_NEAR(slot.GetNode().WorldScale().x, 0.01f, 1e-6f);
}

TEST_F(Layout, AColumnFitsWrappedTextInOnePassAndSkipsHiddenChildren) {
    LinearLayout& column = AddColumn(canvas, "column", 10);
    column.GetRect().Place(Alignment::TopLeft, {0, 0}, {240, 0});
    column.Padding = Edges::All(20);
    column.FitHeight = column.StretchChildren = true;
    AddText(column.GetNode(), "text", "several words").FitHeight = true;
    AddRect(column.GetNode(), "hidden").GetNode().SetActive(false);
    RectTransform& last = AddRect(column.GetNode(), "last").SetHeight(70);
    Testing::RunFrames();
    // Padding leaves the text 200 of the 240, where it wraps to a height of 100, and the column
    // must know that within the same frame. The hidden child adds neither height nor spacing. The
    // last one's top is 2160 - 20 - 100 - 10 = 2030.
    EXPECT_EQ(column.GetRect().Height(), 20 + 100 + 10 + 70 + 20);
    EXPECT_EQ(last.ScreenRect(), (Rect{{20, 1960}, {220, 2030}}));
}

TEST_F(Layout, AGridWrapsAtItsWidth) {
    GridLayout& grid = AddGrid(canvas, "grid", {100, 50}, {10, 10});
    grid.GetRect().Place(Alignment::BottomLeft, {0, 0}, {320, 0});
    grid.FitHeight = grid.AlignLastRow = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&AddRect(grid.GetNode(), "cell"));
    UpdateLayout(grid.GetNode());
    // Three cells and two gaps take 300 + 20 = 320, just the width, so the fourth wraps. Two rows
    // make 110 of height, with the first row on top from 60; the lone cell is centred at (320 -
    // 100) / 2 = 110.
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{{220, 60}, {320, 110}}));
    EXPECT_EQ(cells[3]->ScreenRect(), (Rect{{110, 0}, {210, 50}}));
}

// A canvas within another is laid out with the other's branch, and by itself once it stands alone.
TEST_F(Layout, ACanvasTakenOutOfAnotherIsLaidOutByItself) {
    Node& outer = AddCanvas(canvas, "outer", CanvasMode::InPlace).GetNode();
    Node& inner = AddCanvas(outer, "inner", CanvasMode::InPlace).GetNode();
    Text& label = AddText(inner, "label", "a");
    // Fitting its width to its words, the label shows by its size whether a pass reached it.
    label.FitWidth = true;
    Testing::RunFrames();
    const float narrow = label.GetRect().Width();
    label.SetText("a few more words");
    Testing::RunFrames();
    const float wide = label.GetRect().Width();
    EXPECT_GT(wide, narrow);

    // Taken out first, so that it does not go with the outer canvas. From here a pass must begin
    // at the inner canvas, or the label would stay wide.
    inner.SetParent(nullptr);
    outer.Destroy();
    label.SetText("a");
    Testing::RunFrames();
    EXPECT_EQ(label.GetRect().Width(), narrow);
    inner.SetParent(&canvas);
    label.SetText("a few more words");
    Testing::RunFrames();
    EXPECT_EQ(label.GetRect().Width(), wide);
}

// Counts the passes that reach its node. What it reads is known to the edition: nothing.
class Probe : public Visual {
public:
    int Passes = 0;

    void LayOutAfterChildren() override { ++Passes; }
    // Promises that nothing changes here without notice, which lets a pass skip the node. Follower
    // makes no such promise.
    bool LayoutReportsChanges() const override { return true; }
};

// Its step reads a field that tells no one, so it is laid out every pass.
class Follower : public WithRect<Visual> {
public:
    float Width = 100;

    void LayOutAfterChildren() override { GetRect().SetWidth(Width); }
};

// A screen with something of every kind that layout reads.
struct Screenful {
    explicit Screenful(Node& canvas) {
        Node& twin = AddRect(canvas, "twin").GetNode();
        Panel = &AddRect(twin, "panel").Place({0, 0}, {600, 1600});
        Column = &AddColumn(Panel->GetNode(), "column", 10);
        Column->GetRect().Place(Alignment::TopLeft, {0, 0}, {500, 0});
        Column->Padding = Edges::All(20);
        Column->FitHeight = Column->StretchChildren = true;
        Title = &AddText(Column->GetNode(), "title", "A title of a few words");
        Title->FitHeight = true;
        Words = &Title->GetNode().Add<Probe>();
        Row = &AddRow(Column->GetNode(), "row", 5);
        Row->GetRect().SetHeight(80);
        Row->FitWidth = true;
        First = &AddRect(Row->GetNode(), "first").Place({0, 0}, {50, 40});
        Second = &AddRect(Row->GetNode(), "second").Place({0, 0}, {70, 30});
        Third = &AddRect(Row->GetNode(), "third").Place({0, 0}, {20, 20});
        Grid = &AddGrid(Column->GetNode(), "grid", {100, 50}, {10, 10});
        Grid->FitHeight = Grid->AlignLastRow = true;
        // The column leaves the grid 500 - 40 = 460, enough for four cells with their gaps (430)
        // but not for five (540), so the last row holds a single cell for AlignLastRow to place.
        for (int i = 0; i < 5; ++i) Cells.push_back(&AddRect(Grid->GetNode(), fmt::format("cell{}", i)));
        AddRect(Column->GetNode(), "stretched");

        Node& quiet =
            AddRect(Panel->GetNode(), "quiet").Place(Alignment::Bottom, {0, 40}, {400, 200}).GetNode();
        Strip = &AddRow(quiet, "strip");
        Strip->GetRect().Place(Alignment::Top, {0, 0}, {0, 40});
        Strip->FitWidth = true;
        Piece = &AddRect(Strip->GetNode(), "piece").Place({0, 0}, {100, 40});
        AddRect(Strip->GetNode(), "other").Place({0, 0}, {50, 40});
        // As wide as the strip, which is as wide as its pieces: its rows follow the strip's width a pass
        // later.
        Band = &AddGrid(Strip->GetNode(), "band", {20, 10}, {0, 0});
        // Keeps the band out of the strip's own sum, which would otherwise grow with the band that
        // follows it. At 150 wide a row takes seven dots and nine need two rows; at 250 one row is
        // enough.
        Band->GetNode().Add<IgnoreLayout>();
        Band->GetRect().StretchAcross(Alignment::Bottom, 0, 0);
        Band->FitHeight = true;
        for (int i = 0; i < 9; ++i) AddRect(Band->GetNode(), "dot");
        Free = &AddRect(quiet, "free").Place(Alignment::TopRight, {0, 0}, {10, 10}).GetNode().Add<Follower>();
        Label = &AddText(quiet, "label", "Short");
        Label->GetRect().Place(Alignment::Left, {0, 0}, {100, 60});
        Inner = &AddCanvas(quiet, "inner", CanvasMode::InPlace);
        Inner->GetRect().Place({100, 0}, {200, 100});
        // Sits in a canvas of its own because the follower nearby is laid out at every pass: the
        // probe shows that this branch can be skipped all the same.
        Quiet = &AddRect(Inner->GetNode(), "deep").GetNode().Add<Probe>();
    }

    // These point into the tree and own nothing. A change that destroys a node leaves its pointer
    // dangling, as with Cells[1], so no later change may use it.
    RectTransform* Panel;
    LinearLayout* Column;
    Text* Title;
    Probe* Words;
    LinearLayout* Row;
    RectTransform *First, *Second, *Third;
    GridLayout* Grid;
    std::vector<RectTransform*> Cells;
    LinearLayout* Strip;
    RectTransform* Piece;
    GridLayout* Band;
    Follower* Free;
    Text* Label;
    Canvas* Inner;
    Probe* Quiet;
};

// The first difference between two trees built alike, or nothing.
std::string Difference(const Node& one, const Node& other) {
    const std::string path = one.Path();
    if (one.Name != other.Name || one.Children().size() != other.Children().size())
        return path + ": the tree";
    if (one.LocalPosition() != other.LocalPosition() || one.LocalScale() != other.LocalScale()) {
        return path + ": the placement";
    }
    const RectTransform* rect = one.Get<RectTransform>();
    const RectTransform* otherRect = other.Get<RectTransform>();
    if (rect && otherRect &&
        (rect->Size() != otherRect->Size() || rect->SizeDelta() != otherRect->SizeDelta() ||
         rect->Pivot() != otherRect->Pivot() || rect->AnchorMin() != otherRect->AnchorMin() ||
         rect->AnchorMax() != otherRect->AnchorMax())) {
        return path + ": the rectangle";
    }
    // The numbers of children were found equal above, so each index is valid in both.
    for (std::size_t i = 0; i < one.Children().size(); ++i) {
        if (std::string found = Difference(*one.Children()[i], *other.Children()[i]); !found.empty()) {
            return found;
        }
    }
    return {};
}

// Laying out passes over a branch that has not changed since a pass left it as it found it; every change that
// layout reads gives the tree that a whole pass gives, which its twin has at every pass.
TEST_F(Layout, AnUnchangedBranchIsPassedOverAndEveryChangeIsLaidOutAsAWholePassWould) {
    Screenful live(AddCanvas(canvas, "live", CanvasMode::InPlace).GetNode());
    Node& wholeRoot = AddCanvas(canvas, "whole", CanvasMode::InPlace).GetNode();
    Screenful whole(wholeRoot);
    const auto pass = [&] {
        // Without its settled edition no rectangle here counts as done, so the frame lays this
        // tree out afresh. The live tree keeps its editions and shares the frame, so the two stay
        // at the same pass.
        for (RectTransform* rect : wholeRoot.GetAllInChildren<RectTransform>(true)) rect->SettledEdition = 0;
        Testing::RunFrames();
    };
    // Counts are taken once the trees are at rest: the band's rows need a pass after the strip's
    // width, and a further one must find nothing to do.
    for (int i = 0; i < 3; ++i) pass();
    const int quiet = live.Quiet->Passes, words = live.Words->Passes, wholeQuiet = whole.Quiet->Passes;
    pass();
    EXPECT_EQ(live.Quiet->Passes, quiet) << "an unchanged branch is passed over";
    EXPECT_EQ(live.Words->Passes, words) << "nor is a text that fits its words";
    // Shows that the probe does count, so that the two equal counts above mean something.
    EXPECT_EQ(whole.Quiet->Passes, wholeQuiet + 1);

    // Each change stays in force for those that follow, so the order matters: a switch off stands
    // before its switch on, and the second piece is hidden and shown before it moves to the grid.
    // Each takes the tree as its argument because it is made in both.
    const std::pair<std::string_view, std::function<void(Screenful&)>> changes[] = {
        {"a padding", [](Screenful& s) { s.Column->Padding = Edges::Axes(30, 5); }},
        {"a spacing", [](Screenful& s) { s.Column->Spacing = 4; }},
        {"an alignment", [](Screenful& s) { s.Row->Align = Alignment::TopLeft; }},
        {"a fit given up", [](Screenful& s) { s.Row->FitWidth = false; }},
        {"a fit taken up", [](Screenful& s) { s.Row->FitHeight = true; }},
        {"no stretching", [](Screenful& s) { s.Column->StretchChildren = false; }},
        {"an axis", [](Screenful& s) { s.Row->Axis = LayoutAxis::Column; }},
        {"a cell size", [](Screenful& s) { s.Grid->CellSize = Vec2(80, 60); }},
        {"a grid's spacing", [](Screenful& s) { s.Grid->Spacing = Vec2(4, 8); }},
        {"columns", [](Screenful& s) { s.Grid->Columns = 2; }},
        {"a last row", [](Screenful& s) { s.Grid->AlignLastRow = false; }},
        {"a grid that fits its width", [](Screenful& s) { s.Grid->FitWidth = true; }},
        {"a size", [](Screenful& s) { s.First->SetSize({90, 45}); }},
        {"a pivot", [](Screenful& s) { s.Second->SetPivot({0, 0}); }},
        {"anchors", [](Screenful& s) { s.Third->SetAnchors({0, 0}, {1, 1}); }},
        {"a size delta", [](Screenful& s) { s.Third->SetSizeDelta({-10, -10}); }},
        {"a move by hand", [](Screenful& s) { s.First->GetNode().SetLocalPosition({999, 0}); }},
        {"a parent's rectangle", [](Screenful& s) { s.Panel->SetSize({700, 1500}); }},
        {"a stretch", [](Screenful& s) { s.Panel->Stretch(Edges::All(50)); }},
        {"a wider strip", [](Screenful& s) { s.Piece->SetSize({200, 40}); }},
        {"a narrower one", [](Screenful& s) { s.Piece->SetSize({60, 40}); }},
        {"a field that tells no one", [](Screenful& s) { s.Free->Width = 150; }},
        {"a placed label",
         [](Screenful& s) { s.Label->GetRect().Place(Alignment::Right, {0, 0}, {80, 60}); }},
        {"a label that fits", [](Screenful& s) { s.Label->FitWidth = true; }},
        {"its words", [](Screenful& s) { s.Label->SetText("Rather longer"); }},
        {"the title's words",
         [](Screenful& s) { s.Title->SetText("A title of many more words than before"); }},
        {"the title's size",
         [](Screenful& s) { s.Title->Style.Change([](TextStyle& style) { style.Size = 56; }); }},
        {"a node switched off", [](Screenful& s) { s.Second->GetNode().SetActive(false); }},
        {"and on", [](Screenful& s) { s.Second->GetNode().SetActive(true); }},
        {"left out", [](Screenful& s) { s.Third->GetNode().Add<IgnoreLayout>(); }},
        {"a group switched off", [](Screenful& s) { s.Grid->SetEnabled(false); }},
        {"a cell moved while it is off",
         [](Screenful& s) { s.Cells[0]->GetNode().SetLocalPosition({5, 5}); }},
        {"and on", [](Screenful& s) { s.Grid->SetEnabled(true); }},
        {"a sibling's place", [](Screenful& s) { s.Cells[0]->GetNode().SetAsLastSibling(); }},
        {"a new node", [](Screenful& s) { AddRect(s.Row->GetNode(), "new").Place({0, 0}, {30, 90}); }},
        {"a node taken to another group",
         [](Screenful& s) { s.Second->GetNode().SetParent(&s.Grid->GetNode()); }},
        {"a node gone", [](Screenful& s) { s.Cells[1]->GetNode().Destroy(); }},
        {"a canvas over the screen", [](Screenful& s) { s.Inner->Mode = CanvasMode::Overlay; }},
        {"the panel moved", [](Screenful& s) { s.Panel->SetAnchoredPosition({30, -20}); }},
        {"and in place", [](Screenful& s) { s.Inner->Mode = CanvasMode::InPlace; }},
        {"the default font", [](Screenful&) { Font::SetDefault(Font::ForLanguage("zh_TW")); }},
    };
    for (const auto& [change, make] : changes) {
        make(live);
        make(whole);
        // Some effects arrive a pass late, and the trees must agree on the way there too. The
        // comparison starts at the panels because the canvases above them differ in name.
        for (int i = 0; i < 3; ++i) {
            pass();
            EXPECT_EQ(Difference(live.Panel->GetNode(), whole.Panel->GetNode()), "")
                << change << ", pass " << i;
        }
    }
    // The default font is shared by the whole program, so it is put back for the tests that
    // follow.
    Font::SetDefault({});
    pass();
    const int still = live.Quiet->Passes;
    live.First->SetSize({10, 10});
    pass();
    pass();
    EXPECT_EQ(live.Quiet->Passes, still) << "a change beside a branch passes it over";
    // A pulse that scales a node changes nothing that layout reads.
    live.Quiet->GetNode().SetLocalScale(Vec2(1.5f));
    // The canvas is in place again by now, so a scale set by hand is its own to keep.
    live.Inner->GetNode().SetLocalScale(Vec2(0.5f));
    pass();
    EXPECT_EQ(live.Quiet->Passes, still) << "a new scale";
}

// A canvas over the screen sets its own scale: one set by hand is laid out again, and taken back.
TEST_F(Layout, ACanvasOverTheScreenTakesBackItsScale) {
    Node& top = Node::Create("top");
    Canvas& screen = top.Add<Canvas>(CanvasMode::Overlay);
    Testing::RunFrames();
    top.SetLocalScale(Vec2(3));
    Testing::RunFrames();
    EXPECT_EQ(top.LocalScale(), Vec2(1));
    EXPECT_TRUE(screen.LayoutReportsChanges()) << "it is passed over while nothing changes";
}

TEST_F(Layout, ASliderFillsItsShareAndTakesAnyNumber) {
    Slider& slider = AddSlider(canvas, "bar", nullptr, nullptr, 40);
    Node& fill = *canvas.Find("fill");
    slider.SetValue(0.25f);
    // The inset of 40 at each side leaves 1000 of the width; a quarter of it ends at 40 + 250 =
    // 290.
    EXPECT_EQ(RectTransform::Of(fill).ScreenRect(), (Rect{{40, 40}, {290, 2120}}));
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 1);
    // Not a number compares false with everything, so it has no place between 0 and 1; the fill is
    // hidden instead.
    slider.SetValue(std::nanf(""));
    EXPECT_FALSE(fill.ActiveSelf());
}

}  // namespace
}  // namespace Engine
