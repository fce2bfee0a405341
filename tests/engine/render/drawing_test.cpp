/*
 * Checks the way from a tree of nodes to pixels. Visuals are gathered in drawing order, DrawScene
 * turns them into quads in a DrawList, and Rasterize paints that list into a bitmap, whole or in
 * parts. A list kept from frame to frame remembers views, visuals, order and what was last shown.
 * Many tests therefore make one change at a time and compare the remembered result with one built
 * afresh. Testing::RunFrames goes before drawing in those tests, so that changes and layout take
 * effect. The last tests cover atlas files and PNG pictures.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/host/data_folder.h"
#include "engine/render/draw_order.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/rasterizer.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/ui/build.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Written as alpha, red, green and blue from the highest byte down, with the colours already
// multiplied by the alpha: red at half alpha is 0x80800000.
constexpr Pixel Black = 0xff000000, Red = 0xffff0000, Green = 0xff00ff00, Blue = 0xff0000ff,
                Opaque = 0xffffffff;

// The camera shows one world unit as 100 screen pixels, and pictures are a tenth of the screen's size.
class Drawing : public Testing::EngineTest {
protected:
    // Counts the times it is drawn.
    struct Counted : SpriteRenderer {
        using SpriteRenderer::SpriteRenderer;
        // Counts and then draws as usual, so a test can tell whether a result was kept or made
        // anew. The counter is mutable because drawing is const.
        void Draw(Painter& painter) const override {
            ++Draws;
            SpriteRenderer::Draw(painter);
        }
        mutable int Draws = 0;
    };

    static SpriteRenderer& Square(Node& parent, std::string name, Sorting sorting = {}) {
        return parent.AddChild(std::move(name)).Add<SpriteRenderer>(&Sprite::White(), sorting);
    }

    // An image in the middle of a canvas that shows what the camera sees.
    static RawImage& ShowView(Node& canvas, Camera& source) {
        RawImage& view = AddRect(canvas, "map").Place({0, 0}, {400, 800}).GetNode().Add<RawImage>();
        // The camera and the image share this texture: the camera draws into it and the image
        // shows it.
        view.Texture = std::make_shared<RenderTexture>();
        source.SetTargetTexture(view.Texture);
        return view;
    }

    // At a distance, in screen pixels, from the middle of the screen.
    static Pixel PixelAt(Vec2 offset) {
        Testing::RunFrames();
        // Rows of a picture count downwards, so y is negated. On a screen of 1080 by 2160, the
        // offset {-100, 100} is the screen point (440, 980), which is pixel (44, 98) of the
        // picture.
        const Vec2Int at = (Screen::Size / 2.0f + Vec2(offset.x, -offset.y)) / 10.0f;
        return TakeScreenshot(Screen::Size / 10.0f).At(at.x, at.y);
    }

    Node& root = Node::Create("root");
    // 10.8 is half the height shown, so 21.6 units fill 2160 screen pixels at 100 each.
    Camera& camera = root.AddChild("camera").Add<Camera>(10.8f);
};

TEST_F(Drawing, LayersGroupsAndCanvasesDecideTheOrder) {
    // The overlay comes out last although its layer is the lowest used here: its kind of canvas
    // outranks any layer of the world.
    Square(AddCanvas(root, "overlay", CanvasMode::Overlay, {"Background"}).GetNode(), "popup");
    Node& hud = AddCanvas(root, "hud", CanvasMode::Camera).GetNode();
    // First among its siblings, yet drawn after them, because its group takes it out of the
    // canvas's own order.
    Square(hud, "piece").GetNode().Add<SortingGroup>(Sorting{"UI", 1000});
    // Inside a canvas a renderer's own layer has no say: "slot" names a high layer and is still
    // drawn before "button", its later sibling.
    Square(hud, "slot", {"Popup"});
    Square(hud, "button");
    Node& hero = root.AddChild("hero");
    // The group takes one place in the world, Unit 5, between "farther" at -4 and "nearer" at 6.
    // The layers of "hat" and "body" only rank the two against each other within it.
    hero.Add<SortingGroup>(Sorting{"Unit", 5});
    Square(hero, "hat", {"Popup", 99});
    Square(hero, "body", {"Background"});
    Square(root, "nearer", {"Unit", 6});
    Square(root, "farther", {"Unit", -4});
    Square(root, "ground", {"Field", 100});
    // A renderer switched off must not appear in the order at all.
    Square(root, "off").SetEnabled(false);

    std::vector<std::string> names;
    for (const DrawItem& item : CollectDrawOrder(Node::TopLevel()))
        names.push_back(item.Source->GetNode().Name);
    EXPECT_THAT(
        names, ElementsAre("ground", "farther", "body", "hat", "nearer", "slot", "button", "piece", "popup"));
}

TEST_F(Drawing, SpritesAreUprightAndCanBeFlippedTurnedGrayedAndTinted) {
    Bitmap pixels({40, 40}, Blue);
    // Colours the upper left quarter red, rows being counted from the top, so that any flip or
    // turn shows.
    for (int y = 0; y < 20; ++y) std::fill_n(pixels.Row(y), 20, Red);
    const Sprite sprite("red top left", pixels);
    SpriteRenderer& renderer = root.AddChild("sprite").Add<SpriteRenderer>(&sprite);
    // Four units are 400 screen pixels, 200 to each side of the middle, so 100 lies inside a
    // quarter and 220 outside the sprite.
    renderer.Size = Vec2(4);
    EXPECT_EQ(PixelAt({-100, 100}), Red);
    EXPECT_EQ(PixelAt({-100, -100}), Blue);
    EXPECT_EQ(PixelAt({-220, 100}), Black);

    renderer.FlipX = true;
    EXPECT_EQ(PixelAt({100, 100}), Red);
    // The flip moved red to the upper right, and a quarter turn counterclockwise brings it back to
    // the upper left. Applied the other way round, the two would put it elsewhere.
    renderer.GetNode().SetLocalRotation(90);
    EXPECT_EQ(PixelAt({-100, 100}), Red);
    renderer.Gray = true;
    // Red weighs 0.299 in the gray, and 0.299 times 255 is 76, or 0x4c.
    EXPECT_EQ(PixelAt({-100, 100}), 0xff4c4c4c);
    renderer.Color = Colors::Green;
    // The tint is applied after the graying, so a green tint leaves just the green channel of that
    // gray.
    EXPECT_EQ(PixelAt({-100, 100}), 0xff004c00);
}

TEST_F(Drawing, NineSlicesKeepTheirBorderAndGroupsFadeAndClip) {
    Bitmap pixels({120, 120}, Red);
    // A green middle from texel 30 to 89 within a red rim.
    for (int y = 30; y < 90; ++y) std::fill_n(pixels.Row(y) + 30, 60, Green);
    Sprite frame("frame", pixels);
    // The border of 50 reaches past the red rim into the green, so what lies between the borders
    // is purely green.
    frame.Border = Edges::All(50);
    Node& branch =
        AddRect(AddCanvas(root, "canvas").GetNode(), "branch").Place({0, 0}, {400, 2000}).GetNode();
    AddImage(branch, "panel", &frame).GetRect().Place({0, 0}, {1000, 1000});
    EXPECT_EQ(PixelAt({-495, 0}), Red);
    // This is 60 pixels in from the panel's left edge. With the border kept at its size it falls
    // in the green middle; a plain stretch from 120 to 1000 would show texel 7 there, which is
    // red.
    EXPECT_EQ(PixelAt({-440, 0}), Green);

    branch.Add<RectMask>();
    branch.Add<CanvasGroup>().Alpha = 0.5f;
    // The branch is 400 wide, so its mask cuts at 200 from the middle: 205 is outside, 195 inside.
    EXPECT_EQ(PixelAt({-205, 0}), Black);
    // Half of green over the black background. The fade set on the branch reaches the panel
    // beneath it.
    EXPECT_EQ(PixelAt({-195, 0}), 0xff008000);
}

TEST_F(Drawing, TilesLeaveNoSeamsAtAnyZoom) {
    Tilemap& map = root.AddChild("map").Add<Tilemap>(0.5f);
    // Sixteen by 32 tiles of half a unit cover 8 by 16 units around the middle, a little more than
    // the widest view below, 7.77 by 15.54. Half-transparent tiles show an overlap as well as a
    // gap.
    for (int i = 0; i < 16 * 32; ++i)
        map.SetTile({i % 16 - 8, i / 16 - 16}, &Sprite::White(), Colors::Red.WithAlpha(0.5f));
    // In a picture 270 pixels high a tile is 67.5 divided by the size: 12.5 pixels at 5.4 and
    // 11.25 at 6, so tile edges fall between pixels.
    for (const float size : {5.4f, 6.0f, 7.2f, 7.77f}) {
        camera.OrthographicSize = size;
        const Bitmap picture = TakeScreenshot({135, 270});
        // Half red over black. A gap would leave a darker pixel and an overlap a brighter one, so
        // each of the 135 by 270 pixels has to match.
        EXPECT_EQ(std::count(picture.Row(0), picture.Row(270), 0xff800000), 135 * 270) << size;
    }
}

TEST_F(Drawing, ATextureCameraShowsOnlyItsSubjectInsideTheImage) {
    Node& stage = root.AddChild("stage");
    // Far outside what the main camera sees, so the tile can reach the screen through the image
    // alone.
    stage.SetLocalPosition({100, 0});
    Square(stage, "tile").Color = Colors::Red;
    // On the same spot as the tile but outside the stage's branch. Were it drawn into the view,
    // its white square on a higher layer would hide the red.
    Square(root, "stranger", {"Popup"}).GetNode().SetLocalPosition({100, 0});
    Camera& stageCamera = stage.AddChild("camera").Add<Camera>(2.0f);
    stageCamera.Background = Colors::Blue;
    ShowView(AddCanvas(root, "canvas").GetNode(), stageCamera);

    // A camera that draws into a texture does not become the main one.
    EXPECT_EQ(Camera::Main(), &camera);
    // The view fits 4 units into 800 pixels, 200 to a unit, so the tile reaches 100 from the
    // middle: 90 is inside it and 110 shows the camera's background.
    EXPECT_EQ(PixelAt({90, 90}), Red);
    EXPECT_EQ(PixelAt({110, 90}), Blue);
    stageCamera.OrthographicSize = 0.1f;
    // Zoomed in, the tile is far larger than the image, which is 400 wide, and must still end at
    // the image's edge, 200 from the middle.
    EXPECT_EQ(PixelAt({190, 0}), Red);
    EXPECT_EQ(PixelAt({210, 0}), Black);
}

// A view whose branch is unchanged draws the quads it drew in the frame before, without a walk through the
// branch; any change that drawing can see gives the list that a walk gives.
TEST_F(Drawing, AnUnchangedViewIsDrawnAgainWithoutAWalkThroughItsBranch) {
    Node& holder = root.AddChild("holder");
    Node& stage = holder.AddChild("stage");
    // Its count tells whether a frame walked through the branch.
    Counted& tile = stage.AddChild("tile").Add<Counted>(&Sprite::White());
    SpriteRenderer& twin = Square(stage, "twin");
    twin.Color = Colors::Blue;
    SpriteRenderer& other = Square(stage, "other");
    other.GetNode().SetLocalPosition({0.5f, 0.5f});
    Node& piece = stage.AddChild("piece");
    SortingGroup& group = piece.Add<SortingGroup>(Sorting{"Unit", 1});
    Square(piece, "hat").Color = Colors::Green;
    Tilemap& map = stage.AddChild("map").Add<Tilemap>(0.25f, Sorting{"Background"});
    map.SetTile({1, 1}, &Sprite::White(), Colors::Blue);
    const Sprite sprite("dot", Bitmap({8, 8}, Red));
    // Beside the branch, so that a move from above moves the branch alone.
    Camera& stageCamera = root.AddChild("stage camera").Add<Camera>(2.0f);
    // The camera stands outside the branch, so it is told which one to show.
    stageCamera.Subject = stage;
    // As in the lobby, a screen covers the world and shows the branch through a camera of its own.
    Node& lobby = AddCanvas(root, "lobby").GetNode();
    AddFill(lobby, "cover", Colors::Black).GetRect().Stretch();
    RawImage& view = ShowView(lobby, stageCamera);

    // Kept for the whole test, because what is remembered about a view lives in the list.
    DrawList list;
    const auto draw = [&] {
        Testing::RunFrames();
        DrawScene(list, {108, 216});
        return list.Quads();
    };
    // The first frame has nothing remembered and must walk, so the count is taken after it.
    draw();
    const int draws = tile.Draws;
    std::vector<Quad> before = draw();
    EXPECT_EQ(tile.Draws, draws) << "an unchanged view is not walked";

    // Set by the change that makes the line and used by the changes after it, so those must stay
    // behind it.
    LineRenderer* line = nullptr;
    // Applied in order, each on top of those before: "and on" needs the node switched off just
    // before, and nothing may use "piece" once it is destroyed.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a colour", [&] { tile.Color = Colors::Red; }},
        {"a sprite", [&] { tile.Sprite = &sprite; }},
        {"a size", [&] { tile.Size = Vec2(1.5f, 0.5f); }},
        {"a flip", [&] { tile.FlipX = true; }},
        {"gray", [&] { tile.Gray = true; }},
        {"adding light", [&] { tile.Additive = true; }},
        {"an order", [&] { other.Sorting = Sorting{"Background", -1}; }},
        {"a group's order", [&] { group.Sorting = Sorting{"Background", -5}; }},
        {"a step", [&] { other.GetNode().SetLocalPosition({0.75f, 0.5f}); }},
        {"a turn", [&] { other.GetNode().SetLocalRotation(30); }},
        {"a scale", [&] { other.GetNode().SetLocalScale(0.5f); }},
        {"a place among siblings", [&] { tile.GetNode().SetAsLastSibling(); }},
        {"a node switched off", [&] { piece.SetActive(false); }},
        {"and on", [&] { piece.SetActive(true); }},
        {"a renderer switched off", [&] { other.SetEnabled(false); }},
        {"a new node", [&] { Square(piece, "feather").GetNode().SetLocalPosition({-1, 0}); }},
        {"a node gone", [&] { piece.Destroy(); }},
        {"a node taken out", [&] { twin.GetNode().SetParent(&root); }},
        {"a tile", [&] { map.SetTile({-2, 1}, &Sprite::White(), Colors::Green); }},
        {"a cell size", [&] { map.CellSize = 0.5f; }},
        {"tiles cleared", [&] { map.ClearAllTiles(); }},
        {"the branch moved from above", [&] { holder.SetLocalPosition({0.1f, 0}); }},
        {"the camera", [&] { stageCamera.OrthographicSize = 1.5f; }},
        {"the image", [&] { view.GetRect().Place({10, 0}, {400, 800}); }},
        {"the image's tint", [&] { view.Color = Colors::Green; }},
        // A visual that keeps no record of its changes is walked every frame.
        {"a line",
         [&] {
             line = &stage.AddChild("line").Add<LineRenderer>();
             line->Points = {{0, 0}, {1, 1}};
         }},
        {"a line's points", [&] { line->Points = {{0, 0}, {-1, 1}}; }},
        {"a line's width", [&] { line->Width = 0.3f; }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const std::vector<Quad> kept = draw();
        // Guards the comparison that follows: a change that shows nothing would let stale quads
        // pass as right.
        EXPECT_NE(kept, before) << change << ": the change shows";
        // Dropping what is remembered about the views forces the next frame to walk through the
        // branch.
        list.Views.clear();
        EXPECT_EQ(kept, draw()) << change << ": the list a walk gives";
        before = kept;
    }
    const int walked = tile.Draws;
    draw();
    // The line is still in the branch, so this frame walks although nothing changed since the
    // last.
    EXPECT_GT(tile.Draws, walked) << "a branch with a line is walked every frame";
}

// An image or a text in front of the world whose node, placement and clip are unchanged draws the quads it
// drew in the frame before without drawing anew; any change that drawing can see gives the list that drawing
// gives.
TEST_F(Drawing, AnUnchangedImageOrTextInFrontOfTheWorldIsNotDrawnAgain) {
    // Its shift tells nobody of a change, as a field that was forgotten would not.
    struct Shifted : Image {
        using Image::Image;
        void Draw(Painter& painter) const override {
            ++Draws;
            // Moves everything that the image draws by Shift, on top of its own placement.
            Painter shifted = painter.Within(Affine::From(Shift, 0, Vec2(1)));
            Image::Draw(shifted);
        }
        mutable int Draws = 0;
        // A plain field that reports nothing when set, unlike the properties used in the changes
        // below.
        Vec2 Shift{0};
    };
    Node& canvas = AddCanvas(root, "canvas").GetNode();
    Node& panel = AddRect(canvas, "panel").Place({0, 0}, {800, 1600}).GetNode();
    Shifted& image = AddRect(panel, "image").Place({-100, -300}, {200, 100}).GetNode().Add<Shifted>();
    image.Sprite = &Sprite::White();
    Text& label = AddText(panel, "label", "Words", {.Size = 60});
    label.GetRect().Place({0, 200}, {400, 100});
    WorldText& sign = AddRect(panel, "sign").Place({0, -600}, {10, 10}).GetNode().Add<WorldText>("Sign");
    sign.Size = Vec2(300, 80);
    const Sprite dot("dot", Bitmap({8, 8}, Red));
    Sprite frame("frame", Bitmap({30, 30}, Green));
    frame.Border = Edges::All(10);

    DrawList list;
    const auto draw = [&] {
        Testing::RunFrames();
        DrawScene(list, {216, 432});
        // The calls are compared with the quads, so that a change in how quads are grouped for
        // drawing shows as well.
        return std::pair(list.Quads(), list.Calls());
    };
    // Two frames come before the count, since a text may take its exact form one frame after its
    // first.
    draw();
    draw();
    const int draws = image.Draws;
    auto before = draw();
    EXPECT_EQ(image.Draws, draws) << "an unchanged image is not drawn";

    // Applied in order and never undone, save where a later entry does it, so each starts from the
    // state that the one before left.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a colour", [&] { image.Color = Colors::Blue; }},
        {"a sprite", [&] { image.Sprite = &dot; }},
        {"a fill", [&] { image.Fill = Vec2(0.5f, 1); }},
        {"gray", [&] { image.Gray = true; }},
        {"adding light", [&] { image.Additive = true; }},
        {"a kept aspect", [&] { image.PreserveAspect = true; }},
        {"nine slices",
         [&] {
             image.PreserveAspect = false;
             image.Sprite = &frame;
         }},
        {"a border's scale", [&] { image.BorderScale = 3; }},
        {"a size", [&] { image.GetRect().SetSize({300, 100}); }},
        {"a pivot", [&] { image.GetRect().SetPivot({0, 0}); }},
        {"a step", [&] { image.GetRect().SetAnchoredPosition({-120, -300}); }},
        {"the parent's size, which stretches it",
         [&] {
             // Stretched first, so that the image takes its size from the parent, and a change to
             // the parent alone has to reach it.
             image.GetRect().Stretch(Edges::All(300));
             panel.Get<RectTransform>()->SetSize({700, 1600});
         }},
        {"the parent moved", [&] { panel.SetLocalPosition({20, 0}); }},
        {"the parent turned", [&] { panel.SetLocalRotation(10); }},
        {"the parent scaled, so that the texts are rendered anew", [&] { panel.SetLocalScale(0.75f); }},
        {"a fade", [&] { panel.Add<CanvasGroup>().Alpha = 0.5f; }},
        {"a mask", [&] { panel.Add<RectMask>(); }},
        {"words", [&] { label.SetText("Other words"); }},
        {"a style", [&] { label.Style.Change([](TextStyle& style) { style.Size = 30; }); }},
        {"a text's colour", [&] { label.Color = Colors::Green; }},
        {"characters left out", [&] { label.MaxVisibleCharacters = 3; }},
        {"a text's box", [&] { label.GetRect().SetSize({200, 100}); }},
        {"a world text's box", [&] { sign.Size = Vec2(100, 80); }},
        {"the default font", [&] { Font::SetDefault(Font::ForLanguage("zh_TW")); }},
        {"a renderer switched off", [&] { image.SetEnabled(false); }},
        {"and on", [&] { image.SetEnabled(true); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_NE(draw(), before) << change << ": the change shows";
        // A text whose scale changed is rendered exactly a frame later.
        const auto kept = draw();
        // Both memories are dropped, so the next frame draws each visual anew and gives the list
        // to compare with.
        list.Views.clear();
        list.Visuals.Clear();
        EXPECT_EQ(kept, draw()) << change << ": the list that drawing gives";
        before = kept;
    }
    // The default font belongs to no node, so it is put back by hand before the test goes on.
    Font::SetDefault({});

    // What changes below its node is not the image's own: the image keeps its quads.
    Node& inner = AddRect(image.GetNode(), "inner").Place({0, 0}, {10, 10}).GetNode();
    inner.Add<Image>().Sprite = &dot;
    draw();
    // Taken once the new child has been drawn, so the count covers the change of scale alone.
    const int beforeInner = image.Draws;
    inner.SetLocalScale(Vec2(2));
    before = draw();
    EXPECT_EQ(image.Draws, beforeInner) << "a change below the image";
    list.Visuals.Clear();
    EXPECT_EQ(before, draw()) << "a change below the image: the list that drawing gives";

    // A change that its visual keeps to itself goes unseen, and the frame comparison finds it.
    image.Shift = Vec2(50, 0);
    // The list still matches the earlier one although Shift would move the image: nothing was
    // reported, so the old quads were used.
    EXPECT_EQ(draw(), before);
    // With this on, the list compares what it kept with a fresh drawing and throws at a
    // difference, naming the node by its path.
    list.ChecksViews = true;
    EXPECT_THAT([&] { draw(); }, ThrowsMessage<InvalidOperationException>(HasSubstr("canvas/panel/image")));
}

// The order in front of the world is taken from the frame before for each branch that held still, and a
// change anywhere, or one above the branch that it cannot hear of, gives the order that a walk gives.
TEST_F(Drawing, TheOrderInFrontOfTheWorldFollowsEveryChangeOfTheBranchesKept) {
    // Counts the times that a walk goes through its node.
    struct Walked : Visual {
        // Called as a walk passes the node, which makes it the place to count walks; it changes
        // nothing in the state.
        void Affect(VisualState&) const override { ++Walks; }
        // Says that changes to its order are reported, so that this visual does not keep its
        // branch from being remembered.
        bool OrderReportsChanges() const override { return true; }
        mutable int Walks = 0;
    };
    Canvas& front = AddCanvas(root, "front", CanvasMode::Overlay, {"UI", 5});
    AddCanvas(root, "back", CanvasMode::Overlay, {"UI", 1});
    Node& panel = AddRect(front.GetNode(), "panel").Place({0, 0}, {800, 1600}).GetNode();
    Node& still = AddRect(panel, "still").Place({0, 0}, {400, 400}).GetNode();
    const Walked& walked = still.Add<Walked>();
    AddImage(still, "first", &Sprite::White());
    AddImage(still, "second", &Sprite::White());
    Node& grouped = AddRect(panel, "grouped").Place({0, 300}, {100, 100}).GetNode();
    grouped.Add<SortingGroup>(Sorting{"UI", 2});
    Image& inGroup = AddImage(grouped, "inGroup", &Sprite::White());
    AddImage(grouped, "besideIt", &Sprite::White());
    Node& moving = AddImage(panel, "moving", &Sprite::White()).GetNode();
    // Filled in by the change that makes a node, so that the next one can destroy it.
    Node* made = nullptr;

    // A frame's order as the window takes it, and as a walk through every branch gives it.
    OverlayOrderMemory memory;
    // Returns two orders for the same frame, one with the memory and one without. The memory lives
    // outside the lambda, so it carries over from call to call.
    const auto orders = [&] {
        Testing::RunFrames();
        const std::optional<std::vector<DrawItem>> taken = CollectOverlayOrder(Node::TopLevel(), &memory);
        const std::optional<std::vector<DrawItem>> walkedThrough = CollectOverlayOrder(Node::TopLevel());
        EXPECT_TRUE(taken && walkedThrough);
        // An order may be absent. The fallback to an empty list lets the test report that and go
        // on, instead of reading an empty optional.
        return std::pair(taken.value_or(std::vector<DrawItem>{}),
                         walkedThrough.value_or(std::vector<DrawItem>{}));
    };
    const auto [first, firstWalked] = orders();
    EXPECT_EQ(first, firstWalked);
    // Five images: two in "still", two in the group, and the moving one. Walked draws nothing.
    EXPECT_EQ(first.size(), 5);
    // The whole panel held still; then a sibling of the still branch moves.
    orders();
    moving.Get<RectTransform>()->SetAnchoredPosition({10, 0});
    const int walks = walked.Walks;
    const auto [next, nextWalked] = orders();
    EXPECT_EQ(next, nextWalked);
    // The walk without the memory passes the node once in each call of orders, so an increase of
    // one means that the walk with it did not.
    EXPECT_EQ(walked.Walks, walks + 1)
        << "a branch that held still is not walked, but for the walk that checks it";

    // Each change is made on top of the earlier ones. Several touch a canvas or a fade above the
    // branches, which those branches cannot report themselves.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a moved sibling", [&] { moving.Get<RectTransform>()->SetAnchoredPosition({20, 0}); }},
        {"an order in a group", [&] { inGroup.Sorting = Sorting{"UI", 9}; }},
        {"the group's own order", [&] { grouped.Get<SortingGroup>()->Sorting = Sorting{"UI", -3}; }},
        {"the canvas's sorting, which tells no node", [&] { front.Sorting = Sorting{"UI", -1}; }},
        {"siblings in another order", [&] { still.SetAsLastSibling(); }},
        {"a node made inactive", [&] { still.Children()[0]->SetActive(false); }},
        {"and active", [&] { still.Children()[0]->SetActive(true); }},
        {"an image switched off", [&] { inGroup.SetEnabled(false); }},
        {"and on", [&] { inGroup.SetEnabled(true); }},
        {"a mask in the branch kept", [&] { still.Add<RectMask>(); }},
        {"the parent moved, and the mask with it",
         [&] { panel.Get<RectTransform>()->SetAnchoredPosition({-30, 0}); }},
        {"a fade above", [&] { panel.Add<CanvasGroup>().Alpha = 0.5f; }},
        {"the fade changed, which tells no node", [&] { panel.Get<CanvasGroup>()->Alpha = 0.25f; }},
        {"a mask above", [&] { panel.Add<RectMask>(); }},
        {"the mask moved", [&] { panel.Get<RectTransform>()->SetAnchoredPosition({30, 0}); }},
        {"a node made", [&] { made = &AddImage(still, "made", &Sprite::White()).GetNode(); }},
        {"and destroyed", [&] { made->Destroy(); }},
        {"a branch moved to another parent", [&] { grouped.SetParent(&still); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const auto [taken, walkedThrough] = orders();
        EXPECT_EQ(taken, walkedThrough) << change;
        // Asked again with nothing changed, since the order remembered after a change could be
        // wrong even where the first answer was right.
        const auto [later, laterWalked] = orders();
        EXPECT_EQ(later, laterWalked) << change << ", a frame later";
    }
}

// A view whose sprite is not made yet is walked until it is, so that the sprite shows once made.
TEST_F(Drawing, AViewWaitsForNoPictureAndShowsItOnceMade) {
    Node& stage = root.AddChild("stage");
    const Sprite sprite("late", Bitmap({8, 8}, Red));
    stage.AddChild("late").Add<SpriteRenderer>(&sprite).Size = Vec2(4);
    Camera& stageCamera = stage.AddChild("camera").Add<Camera>(2.0f);
    ShowView(AddCanvas(root, "canvas").GetNode(), stageCamera);

    DrawList list;
    // The list goes on without a picture that is not ready, instead of waiting for it.
    list.WaitsForPictures = false;
    const auto shown = [&] {
        Testing::RunFrames();
        DrawScene(list, {108, 216});
        Bitmap picture;
        Rasterize(list, picture);
        // The middle of the 108 by 216 picture, where the view shows the sprite.
        return picture.At(54, 108) == Red;
    };
    bool made = shown();
    // Allows up to 500 frames with at least 2 milliseconds between them, and ends as soon as the
    // sprite shows. The first frame is not required to lack it, as the picture may be made
    // quickly.
    for (int frame = 0; frame < 500 && !made; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        made = shown();
    }
    EXPECT_TRUE(made);
}

// A view over the whole screen of a branch that fills it opaquely hides what the frame drew before it.
TEST_F(Drawing, AViewThatHidesAllBeforeItIsDrawnEachFrame) {
    // Far from the main camera.
    Node& stage = root.AddChild("stage");
    stage.SetLocalPosition({1000, 0});
    // One hundred units wide, so it fills the view, which is 4 units high.
    stage.AddChild("ground").Add<SpriteRenderer>(&Sprite::White()).Size = Vec2(100);
    Camera& stageCamera = stage.AddChild("camera").Add<Camera>(2.0f);
    // The background adds no colour, so the view is opaque thanks to the ground alone.
    stageCamera.Background = Colors::Clear;
    Node& canvas = AddCanvas(root, "canvas").GetNode();
    // Two squares in the world give the frame something to draw before the view that hides it.
    Square(root, "under");
    Square(root, "further under").GetNode().SetLocalPosition({2, 2});
    RawImage& view = ShowView(canvas, stageCamera);
    view.GetRect().Stretch();
    AddFill(canvas, "dot", Colors::Blue).GetRect().Place({0, 0}, {100, 100});

    DrawList list;
    // The first frame builds the view and later ones may reuse it, so the result is checked in
    // three.
    for (int frame = 0; frame < 3; ++frame) {
        Testing::RunFrames();
        DrawScene(list, {108, 216});
        Bitmap picture;
        Rasterize(list, picture);
        // Near the corner the view's white ground shows, and in the middle the dot drawn after the
        // view.
        EXPECT_EQ(picture.At(10, 10), Opaque) << frame;
        EXPECT_EQ(picture.At(54, 108), Blue) << frame;
    }
}

TEST_F(Drawing, ALineJoinsWorldPointsWhereverItsNodeIs) {
    LineRenderer& line = root.AddChild("line").Add<LineRenderer>();
    line.GetNode().SetLocalPosition({3, 3});
    // World points run through (1, 1), which is 100 screen pixels each way. Taken as relative to
    // the node at (3, 3), the line would run from 1 to 5 and also cover 2.5, which has to be
    // black.
    line.Points = {{-2, -2}, {2, 2}};
    line.Width = 0.4f;
    line.Color = Colors::Green;
    EXPECT_EQ(PixelAt({100, 100}), Green);
    EXPECT_EQ(PixelAt({100, -100}), Black);
    EXPECT_EQ(PixelAt({250, 250}), Black);
}

TEST_F(Drawing, ParticlesLiveOutTheirTimeAndWaitThroughAPause) {
    // At speed 0 the seven particles stay in the middle, where the pixel is read, and equal start
    // and end colours keep it red at any age.
    auto& system = root.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{
        .Burst = 7, .Speed = {0}, .Size = {1}, .StartColor = Colors::Red, .EndColor = Colors::Red});
    system.Play();
    EXPECT_EQ(PixelAt({0, 0}), Red);
    // A scale of 0 stops the game's time. The second that passes must not age the particles,
    // though it is longer than the 0.6 seconds that end them later.
    Time::SetScale(0);
    Testing::RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 7u);
    Time::SetScale(1);
    Testing::RunSeconds(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Drawing, SpritesAndTextsShareADrawCallAndSurviveRecycledPages) {
    Square(root, "square").Color = Colors::Red;
    root.AddChild("text").Add<WorldText>("12", TextStyle{.Size = 0.2f});
    Square(root, "other").GetNode().SetLocalPosition({3, 3});
    DrawList list;
    DrawScene(list, {108, 216});
    // Two squares and one text. The text is a single quad, however many characters it has.
    EXPECT_EQ(list.Quads().size(), 3u);
    // A single call means that the white sprite and the rendered text lie on the same page.
    EXPECT_EQ(list.Calls().size(), 1u);

    DrawScene(list, {108, 216});
    // Five large pictures crowd the list's pages, so the pictures placed earlier must be placed
    // again by the next frame.
    for (int i = 0; i < 5; ++i) list.Textures.Locate({Bitmap({2048, 2048})});
    DrawScene(list, {108, 216});
    Bitmap picture;
    Rasterize(list, picture);
    EXPECT_EQ(list.Textures.Pages().size(), 1u);
    // Four pixels left of and above the middle: inside the red square, which reaches 5 pixels, and
    // clear of the small text.
    EXPECT_EQ(picture.At(50, 104), Red);
}

// A window draws a frame only when its list would change a pixel of what it shows.
TEST_F(Drawing, AListKnowsWhetherItWouldShowWhatIsShownAlready) {
    Node& canvas = AddCanvas(root, "canvas").GetNode();
    Image& square = AddImage(canvas, "square", &Sprite::White());
    square.GetRect().Place({0, 0}, {200, 200});
    Text& label = AddText(canvas, "label", "AB", {.Size = 60});
    label.GetRect().Place({0, 400}, {400, 100});
    DrawList list;
    Vec2Int size{108, 216};
    // Answers whether the frame had to be drawn, and draws it.
    const auto drawn = [&] {
        Testing::RunFrames();
        DrawScene(list, size);
        // Has to be asked before MarkShown, which makes the present list the one that later frames
        // are compared with.
        const bool changed = !list.ChangedSinceShown().empty();
        list.MarkShown();
        return changed;
    };
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());

    const std::pair<std::string_view, std::function<void()>> changes[] = {
        // Packed again in the same order, on pages of their own.
        {"the pages started afresh", [&] { list.Textures = {}; }},
        {"a tint", [&] { square.Color = Colors::Red; }},
        {"a move", [&] { square.GetRect().Place({1, 0}, {200, 200}); }},
        {"words of the same size, rendered anew", [&] { label.SetText("BA"); }},
        {"the background", [&] { camera.Background = Colors::Blue; }},
        {"the size", [&] { size = {216, 432}; }},
        {"a target that lost its pixels", [&] { list.ForgetShown(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(drawn()) << change;
        // The second frame follows without a change and must not need drawing.
        EXPECT_FALSE(drawn()) << change;
    }
}

// Where a part of the frame changes, drawing that part over the last frame gives the pixels of the whole.
TEST_F(Drawing, APartThatChangedIsDrawnAsTheWholeFrameWouldBe) {
    Node& canvas = AddCanvas(root, "canvas").GetNode();
    AddFill(canvas, "ground", Colors::Green).GetRect().Place({0, 0}, {1080, 2160});
    // Partly transparent, so painting it over its old pixels without first restoring what lies
    // beneath would leave a visibly different colour.
    Image& mover = AddImage(canvas, "mover", &Sprite::White(), Colors::Red.WithAlpha(0.7f));
    mover.GetRect().Place({-300, 0}, {133, 77});
    AddText(canvas, "label", "Words that stay", {}).GetRect().Place({0, 600}, {800, 100});
    Node* comer = nullptr;
    DrawList list;
    Bitmap shown;
    // The whole first frame is painted and marked as shown; afterwards this bitmap is only touched
    // up in the changed parts.
    DrawScene(list, {270, 540});
    Rasterize(list, shown);
    list.MarkShown();

    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a step", [&] { mover.GetRect().Place({-290.3f, 3.7f}, {133, 77}); }},
        {"a turn", [&] { mover.GetNode().SetLocalRotation(20); }},
        {"one more",
         [&] {
             comer = &AddFill(canvas, "comer", Colors::Blue).GetRect().Place({300, -700}, {90, 90}).GetNode();
         }},
        {"one less", [&] { comer->SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        Testing::RunFrames();
        // The list is filled before the changes are asked for, and marked as shown only after the
        // parts were painted, so each step compares with the frame in the bitmap.
        DrawScene(list, {270, 540});
        const std::vector<Rect> changed = list.ChangedSinceShown();
        EXPECT_FALSE(changed.empty()) << change;
        float area = 0;
        for (const Rect& part : changed) area += part.Width() * part.Height();
        Rasterize(list, shown, changed);
        // Reporting the whole frame as changed would give right pixels too, so the area must also
        // stay below an eighth of it, 18,225 of 145,800 pixels.
        EXPECT_LT(area, 270 * 540 / 8) << change;
        list.MarkShown();
        Bitmap whole;
        Rasterize(list, whole);
        // Row(540) is one past the last row, so the comparison covers the whole picture, including
        // what no part was meant to touch.
        EXPECT_TRUE(std::equal(whole.Row(0), whole.Row(540), shown.Row(0))) << change;
    }
}

// The quicker ways of drawing a span give the pixels of finding each from its texels, in the whole frame and
// in a part drawn alone over it, where an opaque quad fills the part and where none does.
TEST(Rasterizing, GivesThePixelsOfDrawingTexelByTexel) {
    // Flat patches, a ramp, a hole and half-transparent texels, as the game's art has.
    Bitmap art({23, 17});
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 23; ++x) {
            const auto ramp = static_cast<Pixel>(x * 11 << 8 | y * 15);
            // From the left: six red columns, then a fully transparent strip in the top five rows.
            // Below the strip the opaque ramp runs up to column 13, and half-transparent texels
            // mixed with blue ones fill the rest.
            art.Row(y)[x] = x < 6 ? Red : y < 5 ? 0 : x < 14 ? Black | ramp : (x + y) % 3 ? 0x80400020 : Blue;
        }
    }
    const Picture patches{art};
    // Each row one colour, as a stretched backdrop's.
    Bitmap rows({4, 64});
    for (int y = 0; y < 64; ++y)
        std::fill_n(rows.Row(y), 4, Black | static_cast<Pixel>(y * 4 << 16 | (255 - y * 3)));
    const Picture backdrop{rows};
    // Too tall to share a page: it ends where its page ends.
    Bitmap tall({5, 800}, Green);
    for (int y = 0; y < 800; ++y) tall.Row(y)[0] = y % 3 ? Red : 0x80800000;
    const Picture column{tall};

    // Maps the unit square to an upright rectangle. Its y axis points up while the target's rows
    // count down, hence the negative height and an origin at the lower left: (0, 1) lands on
    // topLeft.
    const auto upright = [](Vec2 topLeft, Vec2 size) {
        return Affine{{size.x, 0}, {0, -size.y}, {topLeft.x, topLeft.y + size.y}};
    };
    // The second part reaches past the picture on each side, so texels outside it are asked for as
    // well.
    const Rect all{Vec2(0), Vec2(1)}, beyond{{-0.4f, -0.3f}, {1.2f, 1.1f}};
    DrawList list;
    list.Begin({160, 120});
    list.Background = Colors::Blue.WithAlpha(0.5f);
    // Covers the frame down to row 92.9 and leaves the rows below to the half-transparent
    // background, so both grounds are met.
    list.Add(backdrop, upright({-3.3f, -2.1f}, {170, 95}), all, Opaque);
    const struct {
        const Engine::Picture& Picture;
        Affine Shape;
        Rect Part;
        Pixel Tint;
    } quads[] = {
        {patches, upright({10, 10}, {23, 17}), all, Opaque},                     // at its size
        {patches, upright({40.37f, 12.81f}, {23, 17}), all, Opaque},             // between pixels
        {patches, upright({60, 30.4f}, {23, 17}), all, Opaque},                  // between rows
        {patches, upright({70.2f, 5.6f}, {85.1f, 37.4f}), all, Opaque},          // enlarged
        {patches, upright({5.5f, 50.25f}, {13.8f, 11.9f}), all, Opaque},         // shrunk
        {patches, {{-23, 0}, {0, -17}, {83.1f, 70}}, all, Opaque},               // mirrored
        {patches, Affine::From({100, 80}, 30, {30, -25}), all, Opaque},          // turned
        {patches, upright({20.6f, 75.3f}, {23, 17}), all, 0x80402010},           // tinted
        {patches, upright({30.2f, 80.7f}, {46, 34}), all, 0x00306090},           // adding light
        {patches, upright({120.4f, 30.1f}, {35, 28}), beyond, Opaque},           // past its edges
        {column, upright({150.3f, -3}, {7, 800}), {{0, 0}, {1.4f, 1}}, Opaque},  // to the page's edge
        {column, upright({140.3f, 90.2f}, {11.4f, 40}), all, Opaque},
        {backdrop, upright({90.5f, 95.5f}, {60, 20}), all, 0xc0c0c0c0},
    };
    for (const auto& quad : quads) list.Add(quad.Picture, quad.Shape, quad.Part, quad.Tint);
    // Applies to quads added after it, here the last one, which it cuts on several sides.
    list.SetClip({{20, 60}, {90, 100}});
    list.Add(patches, upright({15.5f, 55.5f}, {80, 50}), all, 0xa0a0a0a0);

    Bitmap whole;
    Rasterize(list, whole);
    Bitmap plain(list.TargetSize());
    // The plain way of drawing is the reference for the quicker ones.
    RasterizeTexelByTexel(list, plain, {Vec2(0), list.TargetSize()});
    // An ASSERT, because the parts below are compared with the whole frame, which has to be right
    // first.
    ASSERT_TRUE(std::equal(whole.Row(0), whole.Row(120), plain.Row(0)));

    // The steps of 13 and 17 share no simple rhythm with the quads, so parts begin at many
    // different places in them.
    for (int y = 0; y < 120; y += 13) {
        for (int x = 0; x < 160; x += 17) {
            // From x + 0.3 a width of 19 ends at x + 19.3 and touches 20 columns. From y + 0.6 a
            // height of 11 touches 12 rows. The fill below uses these counts, cut at the frame's
            // edges.
            const Rect part = Rect::FromSize({x + 0.3f, y + 0.6f}, {19, 11});
            Bitmap drawn = whole;
            // The whole pixels that the part touches.
            for (int row = y; row < std::min(y + 12, 120); ++row)
                std::fill(drawn.Row(row) + x, drawn.Row(row) + std::min(x + 20, 160), 0x12345678);
            Rasterize(list, drawn, part);
            // The odd fill colour shows wherever a touched pixel was not painted afresh, and
            // comparing the whole frame shows any pixel changed outside the part.
            EXPECT_TRUE(std::equal(whole.Row(0), whole.Row(120), drawn.Row(0))) << x << "," << y;
        }
    }
}

// Several parts drawn at once give the pixels of the whole frame, however they lie: overlapping, repeated,
// empty, past the frame's edges, across a clip, and inside an opaque quad that hides all beneath it.
TEST(Rasterizing, SeveralPartsAtOnceGiveThePixelsOfTheWholeFrame) {
    Bitmap art({16, 16});
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            art.Row(y)[x] = (x + y) % 4 ? 0x80ff8000 : Black | static_cast<Pixel>(x * 16);
    }
    const Picture patches{art};
    const Picture solid{Bitmap({4, 4}, Red)};
    const auto upright = [](Vec2 topLeft, Vec2 size) {
        return Affine{{size.x, 0}, {0, -size.y}, {topLeft.x, topLeft.y + size.y}};
    };
    const Rect all{Vec2(0), Vec2(1)};
    DrawList list;
    list.Begin({160, 120});
    list.Background = Colors::Blue.WithAlpha(0.5f);
    list.Add(patches, upright({5.5f, 4.2f}, {60, 50}), all, Opaque);
    // Opaque from (70, 20) to (130, 80), so the part from (80, 30) to (120, 70) lies wholly inside
    // it and needs nothing drawn beneath.
    list.Add(solid, upright({70, 20}, {60, 60}), all, Opaque);
    list.Add(patches, upright({100.3f, 50.6f}, {50, 40}), all, 0xc0c0c0c0);
    list.SetClip({{30, 60}, {120, 110}});
    list.Add(patches, upright({20.5f, 55.5f}, {120, 60}), all, 0xa0a0a0a0);
    // Opens the clip to the whole target again; the next quad lies outside the one before and
    // would otherwise be lost.
    list.SetClip({Vec2(0), list.TargetSize()});
    list.Add(solid, upright({140, 0}, {20, 20}), all, 0x80808080);

    Bitmap whole;
    Rasterize(list, whole);
    const std::pair<std::string_view, std::vector<Rect>> cases[] = {
        {"overlapping", {{{10, 10}, {60, 50}}, {{40.5f, 30.2f}, {100, 80}}}},
        {"repeated", {{{12, 14}, {50, 44}}, {{12, 14}, {50, 44}}}},
        {"empty and inverted", {{{50, 50}, {50, 70}}, {{90, 90}, {80, 80}}, {{10, 10}, {30, 20}}}},
        {"past the edges", {{{-20, -20}, {15, 15}}, {{150, 110}, {200, 200}}, {{170, 0}, {200, 10}}}},
        {"inside an opaque quad", {{{80, 30}, {120, 70}}, {{0, 100}, {20, 120}}}},
        {"across a clip", {{{25, 55}, {125, 115}}, {{118.5f, 58.5f}, {130, 70}}}},
        {"many small",
         {{{1, 1}, {3, 3}}, {{70, 20}, {71, 21}}, {{159, 119}, {160, 120}}, {{100, 60}, {140, 100}}}},
    };
    for (const auto& [name, parts] : cases) {
        Bitmap drawn = whole;
        for (const Rect& part : parts) {
            // Rounds the part outwards to the pixels it touches and keeps them inside the frame.
            // An inverted part, or one wholly past the edge, comes out empty and has nothing to
            // overwrite.
            const Rect area =
                Rect{glm::floor(part.Min), glm::ceil(part.Max)}.Intersection({Vec2(0), drawn.Size()});
            if (area.IsEmpty()) continue;
            for (int row = static_cast<int>(area.Min.y); static_cast<float>(row) < area.Max.y; ++row)
                std::fill(drawn.Row(row) + static_cast<int>(area.Min.x),
                          drawn.Row(row) + static_cast<int>(area.Max.x), 0x12345678);
        }
        // All the parts go in together, after all were overwritten, so a pixel shared by two parts
        // must be painted as if by one. Blending it twice would show.
        Rasterize(list, drawn, parts);
        EXPECT_TRUE(std::equal(whole.Row(0), whole.Row(120), drawn.Row(0))) << name;
    }
}

// A screen that covers the world opaquely is drawn without the world behind it, and gives the same list as
// the whole tree does, until it stops covering it.
TEST_F(Drawing, AScreenThatCoversTheWorldIsDrawnWithoutIt) {
    // Its count tells whether drawing a frame reached the world behind the screen.
    const Counted& world = root.AddChild("world").Add<Counted>(&Sprite::White());
    Square(root, "more world", {"Unit"});
    Node& lobby = AddCanvas(root, "lobby").GetNode();
    Image& cover = AddFill(lobby, "cover", Colors::Green);
    cover.GetRect().Stretch();
    AddImage(lobby, "dot", &Sprite::White(), Colors::Red).GetRect().Place({-100, 0}, {90, 90});
    // Under a top node of its own and in front of the screen, so it must still be drawn when the
    // world is left out.
    Node& popups = AddCanvas(Node::Create("popups"), "canvas", CanvasMode::Overlay, {"Popup"}).GetNode();
    AddText(popups, "label", "On top", {}).GetRect().Place({0, 600}, {800, 100});
    AddFill(popups, "shade", Colors::Blue.WithAlpha(0.5f)).GetRect().Place({0, -300}, {400, 300});

    DrawList list;
    const Vec2Int size{108, 216};
    // Draws a frame into the kept list, and checks it against a list of its own, drawn from the whole tree.
    const auto drawsAsTheWhole = [&](std::string_view when) {
        Testing::RunFrames();
        DrawScene(list, size);
        // A new list remembers nothing of earlier frames, so it draws the world as well and serves
        // as the measure for the kept one.
        DrawList whole;
        DrawScene(whole, size);
        // The pages of the two lists hold other pictures, so only the places on the target are compared.
        const auto placed = [](const DrawList& drawn) {
            std::vector<std::pair<Affine, Pixel>> quads;
            for (const Quad& quad : drawn.Quads()) quads.emplace_back(quad.Shape, quad.Tint);
            return quads;
        };
        EXPECT_EQ(placed(list), placed(whole)) << when;
        // The pixels are compared too, which covers the pictures that the placed quads leave out.
        Bitmap kept, fresh;
        Rasterize(list, kept);
        Rasterize(whole, fresh);
        EXPECT_TRUE(std::equal(kept.Row(0), kept.Row(size.y), fresh.Row(0))) << when;
    };

    drawsAsTheWhole("first");
    const int draws = world.Draws;
    drawsAsTheWhole("covered");
    // Of the two lists drawn in each round, the new one accounts for the single draw, so the kept
    // one skipped the world.
    EXPECT_EQ(world.Draws, draws + 1) << "only the whole list drew the world";
    EXPECT_TRUE(list.WorldWasHidden);

    // At 0.99 the cover looks nearly solid but is no longer opaque, so the world has to come back.
    cover.Color = Colors::Green.WithAlpha(0.99f);
    drawsAsTheWhole("seen through");
    EXPECT_FALSE(list.WorldWasHidden);
    cover.Color = Colors::Green;
    drawsAsTheWhole("covered again");
    // One side draws back by 10 units, a single pixel at this size, which is enough to uncover the
    // world.
    cover.GetRect().Stretch({0, 10, 0, 0});
    drawsAsTheWhole("short of the edge");
    cover.GetRect().Stretch();
    drawsAsTheWhole("covered once more");
    cover.GetNode().SetActive(false);
    drawsAsTheWhole("gone");
    EXPECT_FALSE(list.WorldWasHidden);
}

// A window's list never waits: a sprite shows once the pool has made its copy, and texts once a frame has had
// time.
TEST_F(Drawing, AWindowsListShowsPicturesOnceTheyAreMade) {
    Node& canvas = AddCanvas(root, "canvas").GetNode();
    const Sprite sprite("dot", Bitmap({8, 8}, Red));
    canvas.AddChild("dot").Add<SpriteRenderer>(&sprite);
    constexpr int TextCount = 40;
    for (int i = 0; i < TextCount; ++i) {
        // Rows 50 units high, the last starting at 1950, so the labels stack without overlapping.
        AddText(canvas, "label", "A label that takes its time " + std::to_string(i), {})
            .GetRect()
            .Place(Alignment::BottomLeft, {0, i * 50}, {1080, 50});
    }
    DrawList list;
    list.WaitsForPictures = false;
    DrawScene(list, {540, 1080});
    // The first frame has to come back before all the texts are rendered, with fewer quads than
    // there are texts.
    EXPECT_LT(list.Quads().size(), TextCount);

    // One more than the texts, for the dot. The bound of 500 frames keeps the test from running on
    // if a picture is never made.
    for (int frame = 0; frame < 500 && list.Quads().size() < TextCount + 1; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Testing::RunFrames();
        DrawScene(list, {540, 1080});
    }
    EXPECT_EQ(list.Quads().size(), TextCount + 1);
    // The picture asked for directly carries the sprite's red.
    EXPECT_EQ(sprite.PictureFor(1, false).Pixels.At(0, 0), Red);
}

TEST(AtlasFile, IsReadOrRefusedByName) {
    const std::filesystem::path file = DataFolder::Path() / "Icons.json";
    // The page is named but not yet written. "stray" starts at column 3 and is 2 wide, so it will
    // run past a page of 4 columns.
    WriteFileAtomically(file, R"({"pages":["Icons_0.png"],"sprites":{
        "dot":{"page":0,"x":2,"y":1,"w":2,"h":1,"pivot":[0,1],"border":[1,2,3,4],"pixelsPerUnit":2},
        "stray":{"page":0,"x":3,"y":0,"w":2,"h":1}}})");
    EXPECT_THAT([&] { Atlas{file}; }, ThrowsMessage<IOException>(HasSubstr("Icons_0.png is missing")));

    Bitmap page({4, 2}, Blue);
    // Row 1, column 2 is the first texel of "dot", so reading its red below proves that the
    // offsets are applied.
    page.Row(1)[2] = Red;
    page.SavePng(DataFolder::Path() / "Icons_0.png");
    const Atlas atlas(file);
    const Sprite& dot = *atlas.GetSprite("dot");
    // Two by one pixels at 2 to a unit are 1 by 0.5 units. The pivot at the upper left puts them
    // to the right of and below the origin.
    EXPECT_EQ(dot.Bounds(), (Rect{{0, -0.5f}, {1, 0}}));
    EXPECT_EQ(dot.Border, (Edges{1, 2, 3, 4}));
    EXPECT_EQ(dot.PictureFor(1, false).Pixels.At(0, 0), Red);
    EXPECT_EQ(atlas.GetSprite("absent"), nullptr);
    // The atlas itself loads with the stray entry in it; the error comes once its picture is asked
    // for.
    EXPECT_THROW(atlas.GetSprite("stray")->PictureFor(1, false), IOException);

    WriteFileAtomically(file, "{\"pages\":");
    // Broken JSON is reported as an IOException that names the file, not as a bare parsing error.
    EXPECT_THAT([&] { Atlas{file}; }, ThrowsMessage<IOException>(HasSubstr("Icons.json")));
}

TEST(Bitmap, GivesItsColourApartFromTheAlpha) {
    Bitmap bitmap({4, 1});
    bitmap.Row(0)[0] = Red;
    bitmap.Row(0)[1] = 0x80800000;  // red at half alpha
    bitmap.Row(0)[2] = 0x40102030;
    // Each colour is divided by its alpha: with alpha 0x40, 0x10 becomes 16 times 255 / 64, which
    // rounds to 64, or 0x40. The last pixel has no alpha and stays 0, as there is nothing to
    // divide by.
    EXPECT_THAT(bitmap.Unmultiplied(), ElementsAre(Red, 0x80ff0000, 0x404080bf, 0));
}

// The library reports most files that are not pictures as a lack of memory.
TEST(Bitmap, AFileThatIsNoPictureIsNamedAsSuch) {
    const std::filesystem::path file = DataFolder::Path() / "art.png";
    Bitmap({64, 64}, Blue).SavePng(file);
    // The bytes of a good picture, from which the damaged ones below are cut.
    const std::string picture = ReadFile(file);
    std::string noise(4096, '\0');
    // Noise from a fixed formula, so each run tests the same bytes.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    const std::pair<std::string, const char*> cases[] = {
        {noise, "is not a PNG picture"},
        {"", "is not a PNG picture"},
        {"GIF89a", "is not a PNG picture"},
        {picture.substr(0, picture.size() / 2), "is damaged"},
        {picture.substr(0, 8) + noise, "is damaged"},
    };
    for (const auto& [bytes, named] : cases) {
        SCOPED_TRACE(bytes.size());
        WriteFileAtomically(file, bytes);
        // The message has to name both the file and what is wrong with it.
        EXPECT_THAT([&] { Bitmap::LoadPng(file); },
                    ThrowsMessage<IOException>(AllOf(HasSubstr(file.string()), HasSubstr(named))));
    }
}

}  // namespace
}  // namespace Engine
