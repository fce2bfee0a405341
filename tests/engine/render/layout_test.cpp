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
    RectTransform& panel = AddRect(canvas, "panel").Stretch({10, 20, 30, 40});
    RectTransform& corner =
        AddRect(panel.GetNode(), "corner").Place(Alignment::TopRight, {-5, -5}, {100, 50});
    EXPECT_EQ(panel.ScreenRect(), (Rect{{10, 20}, {1050, 2120}}));
    EXPECT_EQ(corner.ScreenRect(), (Rect{{945, 2065}, {1045, 2115}}));

    corner.GetNode().SetPosition({1000, 2100});
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-50, -20));
    panel.StretchAcross(Alignment::Bottom, 100, 300, 40);
    EXPECT_EQ(corner.ScreenRect().Max, Vec2(990, 380));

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
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{{220, 60}, {320, 110}}));
    EXPECT_EQ(cells[3]->ScreenRect(), (Rect{{110, 0}, {210, 50}}));
}

// A canvas within another is laid out with the other's branch, and by itself once it stands alone.
TEST_F(Layout, ACanvasTakenOutOfAnotherIsLaidOutByItself) {
    Node& outer = AddCanvas(canvas, "outer", CanvasMode::InPlace).GetNode();
    Node& inner = AddCanvas(outer, "inner", CanvasMode::InPlace).GetNode();
    Text& label = AddText(inner, "label", "a");
    label.FitWidth = true;
    Testing::RunFrames();
    const float narrow = label.GetRect().Width();
    label.SetText("a few more words");
    Testing::RunFrames();
    const float wide = label.GetRect().Width();
    EXPECT_GT(wide, narrow);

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

TEST_F(Layout, ASliderFillsItsShareAndTakesAnyNumber) {
    Slider& slider = AddSlider(canvas, "bar", nullptr, nullptr, 40);
    Node& fill = *canvas.Find("fill");
    slider.SetValue(0.25f);
    EXPECT_EQ(RectTransform::Of(fill).ScreenRect(), (Rect{{40, 40}, {290, 2120}}));
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 1);
    slider.SetValue(std::nanf(""));
    EXPECT_FALSE(fill.ActiveSelf());
}

}  // namespace
}  // namespace Engine
