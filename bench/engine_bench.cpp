// What a crowded frame costs the engine: 2,000 walking, animated sprites and 100 labels.
#include <benchmark/benchmark.h>

#include <deque>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/rasterizer.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/build.h"

namespace {

using namespace Engine;

constexpr int LabelCount = 100;
constexpr int FramesPerKind = 4;
constexpr int Kinds = 12;
constexpr double FrameLength = 1.0 / 60;
constexpr Vec2Int WindowSize{540, 1080};

// A filled circle. The lowest byte of the colour grows by one every eight rows, up to 11 on a side
// of 96 and 134 on a side of 1080, so it does not spill into the next byte while it starts at
// zero.
Bitmap Disc(int side, Pixel color) {
    Bitmap disc({side, side});
    const float radius = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (glm::distance(Vec2(x, y), Vec2(radius)) < radius)
                disc.Row(y)[x] = color + static_cast<Pixel>(y / 8);
        }
    }
    return disc;
}

class Walker : public Component {
public:
    explicit Walker(SpriteRenderer& body) : body(&body) {}

private:
    void Update() override {
        Vec2 position = GetNode().LocalPosition() - Vec2(0, speed * Time::DeltaTime());
        // A walker that leaves at the bottom comes back at the top, so the number in view stays
        // the same.
        if (position.y < -4.8f) position.y = 4.8f;
        GetNode().SetLocalPosition(position);
        // The lower a walker stands, the higher its order: 480 at y -4.8 and -480 at 4.8. The
        // orders change as they walk, so sorting has work to do in each frame.
        body->Sorting = Sorting{body->Sorting->Layer, static_cast<int>(-position.y * 100)};
    }

    SpriteRenderer* body;
    float speed = Random::Shared().Range(0.3f, 1);
};

class Crowd {
public:
    explicit Crowd(std::int64_t spriteCount) {
        // Seeded before the walkers are made, since their places and speeds are drawn at random.
        Random::SeedAll(1);
        // The largest i is 47, which takes the two middle colour bytes to 220 and 205, still below
        // 255.
        for (Pixel i = 0; i < Kinds * FramesPerKind; ++i)
            frames.emplace_back("frame", Disc(96, 0xff204000 + i * 0x040300)).PixelsPerUnit = 200;

        Node& root = Node::Create("root");
        root.AddChild("camera").Add<Camera>();
        for (std::int64_t i = 0; i < spriteCount; ++i) AddWalker(root, static_cast<std::size_t>(i % Kinds));

        Node& canvas = AddCanvas(root, "canvas").GetNode();
        // Five columns and twenty rows: label 7 goes to (432, 108).
        for (int i = 0; i < LabelCount; ++i) {
            AddText(canvas, "label", "Label " + std::to_string(i), {.Outline = {0.1f}})
                .GetRect()
                .Place(Alignment::BottomLeft, {i % 5 * 216, i / 5 * 108}, {216, 108});
        }
        // One second of frames passes before anything is measured.
        for (int frame = 0; frame < 60; ++frame) RunFrame();
    }
    // The walkers' animators point into frames, so the loop is shut down before that member is
    // destroyed.
    ~Crowd() { FrameLoop::Shutdown(); }

    void RunFrame() {
        FrameLoop::Step(FrameLength);
        DrawScene(List, WindowSize);
    }

    DrawList List;

private:
    void AddWalker(Node& root, std::size_t kind) {
        Node& node = root.AddChild("walker");
        node.SetLocalPosition({Random::Shared().Range(-2.4f, 2.4f), Random::Shared().Range(-4.8f, 4.8f)});
        auto& body = node.Add<SpriteRenderer>(nullptr, Sorting{"Unit"});
        node.Add<Walker>(body);
        const auto pose = [this, &body, kind](float progress) {
            // Progress 0.6 of kind 3 gives 3 * 4 + 2, frame 14. The remainder turns progress 1
            // into the first frame instead of the next kind's.
            body.Sprite = &frames[kind * FramesPerKind +
                                  static_cast<std::size_t>(progress * FramesPerKind) % FramesPerKind];
        };
        auto& animator = node.Add<Animator>();
        animator.AddClip("Walk", {.Length = 0.5f, .Pose = pose, .Loop = true});
        animator.Play("Walk");
    }

    // A deque does not move its elements when it grows at the end, so pointers to the sprites stay
    // valid.
    std::deque<Sprite> frames;
};

void UpdateAndBuildDrawList(benchmark::State& state) {
    Crowd crowd(state.range(0));
    for ([[maybe_unused]] auto frame : state) crowd.RunFrame();
    // The counters describe the last frame drawn, not a sum.
    state.counters["draw_calls"] = static_cast<double>(crowd.List.Calls().size());
    state.counters["quads"] = static_cast<double>(crowd.List.Quads().size());
}
BENCHMARK(UpdateAndBuildDrawList)->Arg(2000)->Unit(benchmark::kMillisecond);

// With no graphics card, over a background that covers the window.
void RasterizeOnTheProcessor(benchmark::State& state) {
    Crowd crowd(state.range(0));
    const Sprite background("background", Disc(1080, 0xff206000));
    Node::Create("background").Add<SpriteRenderer>(&background, Sorting{"Background"});
    // Drawn again so that the list includes the background. The loop then rasterizes this one
    // list, without stepping the scene.
    crowd.RunFrame();
    Bitmap picture;
    for ([[maybe_unused]] auto frame : state) Rasterize(crowd.List, picture);
}
// CPU time is counted over all threads of the process, while real time decides how many iterations
// run.
BENCHMARK(RasterizeOnTheProcessor)
    ->Arg(300)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
