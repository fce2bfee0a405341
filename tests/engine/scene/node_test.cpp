/*
 * Pins down when nodes and components wake, update, sleep and end, and what handles, tasks and
 * scene switches do along the way. Probe notes its hooks in the shared string `hooks`, which the
 * tests compare with the expected order. RunFrames moves the engine on; destruction and scene
 * loads wait for it.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "engine/core/waits.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
std::string hooks;

class Nodes : public EngineTest {
protected:
    // The base goes first: nodes that end during its teardown may still note hooks, which must not
    // leak into the next test.
    void TearDown() override {
        EngineTest::TearDown();
        hooks.clear();
    }
};

struct Probe : Component {
    std::function<void()> OnUpdate;

    void Note(const char* hook) { hooks += GetNode().Name + "." + hook + " "; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void Update() override {
        Note("Update");
        if (OnUpdate) OnUpdate();
    }
};

// Counts after each wait, so the number is the frames survived. It does not end by itself; its
// owner has to stop it.
Task<> CountFrames(int* frames) {
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(Nodes, ATemplateWakesWholeAndOnlyOnce) {
    // Hooks stay silent until the whole tree is built; then the child wakes before its parent.
    const Template pair{"parent", [](Node& root) {
                            root.Add<Probe>();
                            root.AddChild("child").Add<Probe>();
                            EXPECT_EQ(hooks, "");
                        }};
    Node& node = pair.Instantiate();
    EXPECT_EQ(std::exchange(hooks, ""), "child.Awake child.Enable parent.Awake parent.Enable ");

    node.SetActive(false);
    RunFrames();
    node.SetActive(true);
    EXPECT_EQ(hooks, "child.Disable parent.Disable child.Enable parent.Enable ");
}

TEST_F(Nodes, ANodeMayBeDeactivatedOrDestroyedDuringTheWalk) {
    Probe& first = Node::Create("a").Add<Probe>();
    Node& hidden = Node::Create("b");
    hidden.Add<Probe>();
    const Handle<Probe> doomed = Node::Create("c").Add<Probe>();
    RunFrames();
    hooks.clear();

    first.OnUpdate = [&] {
        hidden.SetActive(false);
        doomed->GetNode().Destroy();
        first.GetNode().Destroy();
        // Destroy only marks the node: c still gets its Update, and the handle turns empty later.
        // SetActive acts at once, so b has no Update.
        EXPECT_TRUE(doomed);
    };
    RunFrames(2);
    EXPECT_EQ(hooks, "a.Update b.Disable c.Update c.Disable c.Destroy a.Disable a.Destroy ");
    EXPECT_FALSE(doomed);
}

TEST_F(Nodes, TasksOutliveDeactivationAndRoutinesDoNot) {
    Node& node = Node::Create("owner");
    Component& owner = node.Add<Component>();
    int taskFrames = 0, routineFrames = 0;
    owner.Run(CountFrames(&taskFrames));
    owner.StartRoutine(CountFrames(&routineFrames));

    RunFrames();
    node.SetActive(false);
    RunFrames();
    node.Destroy();
    RunFrames(5);
    EXPECT_EQ(routineFrames, 1);
    // One frame counts while the node is active and one while it is inactive; the third is the
    // frame in which Destroy takes effect.
    EXPECT_EQ(taskFrames, 3);
}

TEST_F(Nodes, AHandleNamesOneLifeOfAPooledObject) {
    Component& pooled = Node::Create("pooled").Add<Component>();
    const Handle<Component> firstLife = pooled;
    int frames = 0;
    pooled.Run(CountFrames(&frames));

    pooled.GetNode().EndLife();
    const Handle<Component> secondLife = pooled;
    RunFrames();
    // EndLife empties older handles and stops tasks, though the object stays the same.
    EXPECT_FALSE(firstLife);
    EXPECT_EQ(secondLife.Get(), &pooled);
    EXPECT_EQ(frames, 0);
}

TEST_F(Nodes, ReparentingKeepsTheWorldPlacement) {
    Node& slot = Node::Create("slot");
    slot.SetLocalPosition({10, 0});
    slot.SetLocalScale(0.5f);
    Node& piece = Node::Create("piece");
    piece.SetLocalPosition({12, 3});

    piece.SetParent(&slot);
    // (12 - 10) / 0.5 = 4 and 3 / 0.5 = 6. With the slot moved to 0, the same local place gives 4
    // * 0.5 = 2 and 6 * 0.5 = 3.
    EXPECT_EQ(piece.LocalPosition(), Vec2(4, 6));
    EXPECT_EQ(piece.WorldScale(), Vec2(1));
    slot.SetLocalPosition({0, 0});
    EXPECT_EQ(piece.Position(), Vec2(2, 3));
}

TEST_F(Nodes, ASceneSwitchSparesOnlyWhatIsKept) {
    Scenes::Register("Next", [](Node& root) { root.Add<Probe>(); });
    const Handle<Node> loose = Node::Create("loose"), kept = loose->AddChild("kept");
    // Marked on the child alone, which must outlive the parent it hangs from.
    kept->KeepAcrossScenes();

    Scenes::Load("Next");
    EXPECT_TRUE(loose);
    RunFrames();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    EXPECT_NE(Scenes::Find<Probe>(), nullptr);
    EXPECT_ANY_THROW(Scenes::Load("Nowhere"));
}

}  // namespace
