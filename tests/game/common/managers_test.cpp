/*
 * Exercises singletons, the event bus and object pools on a running engine. Waking and destruction
 * take effect as frames run, so the singleton tests run frames before they look at the outcome.
 * Handles and raw pointers are compared on purpose: a handle follows one life of an object, while
 * an address can be used again.
 */
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "game/common/event_manager.h"
#include "game/common/pools/object_pool.h"
#include "game/common/pools/object_pool_manager.h"
#include "tests/support/engine/engine_test.h"

namespace Brackmoor {

// Declared outside the unnamed namespace because its qualified type name becomes the name of its
// node.
struct Mayor : Singleton<Mayor> {
    static inline int Wakes = 0;
    void OnAwake() override { ++Wakes; }
};

namespace {

using Testing::RunFrames;
class Managers : public Testing::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The counter is static and would carry its wakes into the next test.
        Mayor::Wakes = 0;
    }
};

TEST_F(Managers, AreMadeOnDemandAndOutliveARival) {
    const Handle<Mayor> first = Mayor::Instance();
    EXPECT_EQ(first->GetNode().Name, "Brackmoor::Mayor");
    const Handle<Mayor> rival = Node::Create("Rival").Add<Mayor>();
    RunFrames();
    EXPECT_FALSE(rival);
    EXPECT_EQ(&Mayor::Instance(), first.Get());
    EXPECT_EQ(Mayor::Wakes, 1);
}

TEST_F(Managers, TwoThatWakeTogetherBothDie) {
    // Building both under one root puts them in place before either wakes, so neither counts as
    // the earlier one and none is kept.
    Node& scene = Node::Build("Scene", nullptr, [](Node& root) {
        root.AddChild("A").Add<Mayor>();
        root.AddChild("B").Add<Mayor>();
    });
    RunFrames();
    EXPECT_TRUE(scene.Children().empty());
    EXPECT_EQ(Mayor::Existing(), nullptr);
    EXPECT_EQ(Mayor::Wakes, 0);
}

TEST_F(Managers, TheBusCallsHandlersInOrderUntilTheirOwnerGoes) {
    constexpr EventType type = EventType::UpdatedResourcesValue;
    std::string calls;
    auto a = std::make_unique<Object>();
    const Object b;
    const auto listen = [&](const Object& owner, char name) {
        EventManager::Add_Event(type, owner, [&calls, name](const EventArgs& args) {
            // The event is raised with two arguments, so index 3 is absent and its default of true
            // applies.
            if (args.Get<int>(1) == 7 && args.Get<bool>(3, true)) calls += name;
        });
    };
    const auto raise = [&] {
        EventManager::Invoke_Event(type, 1, 7);
        return std::exchange(calls, {});
    };
    listen(*a, 'a');
    listen(*a, 'a');
    listen(b, 'b');
    listen(*a, 'a');
    // A repeat directly after the same owner's entry is dropped, but one after another owner's is
    // kept: a, a, b, a gives aba.
    EXPECT_EQ(raise(), "aba");
    EventManager::Remove_Event(type, *a);
    // One removal takes out only the owner's latest entry, turning aba into ab.
    EXPECT_EQ(raise(), "ab");
    a.reset();
    EXPECT_EQ(raise(), "b");
    EventManager::Release();
    EXPECT_EQ(raise(), "");
}

const Template Spark{"Spark", [](Node&) {}};

TEST_F(Managers, APooledObjectComesBackAsANewLife) {
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    Node* spark = pools.GetObjectOrCreate(&Spark);
    const Handle<Node> firstLife = spark;
    spark->Get<ObjectPool>()->Release(100);
    // The pool has to recognise its object even when the name has changed.
    spark->Name += "(2)";
    pools.ReleaseObject(*spark);
    EXPECT_FALSE(firstLife);
    EXPECT_THROW(pools.ReleaseObject(*spark), InvalidOperationException);

    EXPECT_EQ(pools.GetObject("Spark", 1), spark);
    Testing::RunSeconds(1);
    EXPECT_TRUE(spark->ActiveSelf()) << "the delayed release belonged to the first life";

    spark->Get<ObjectPool>()->Release(100);
    // The delay runs on scaled time, so a whole second at scale 0 doesn't use it up.
    Time::SetScale(0);
    Testing::RunSeconds(1);
    EXPECT_TRUE(spark->ActiveSelf());
    Time::SetScale(1);
    Testing::RunSeconds(0.2);
    EXPECT_FALSE(spark->ActiveSelf());
}

TEST_F(Managers, OnlyListedPoolsCountAndStrangersAreDestroyed) {
    auto& pools =
        Node::Create("Pools").Add<ObjectPoolManager>(std::vector<PoolItemInfo>(2, {"Spark", 1, Spark}));
    EXPECT_NE(log.Text().find("listed twice"), std::string::npos);
    Node* first = pools.GetObject("Spark", 1);
    EXPECT_NE(pools.GetObject("Spark", 1), nullptr);
    // Two objects are out, so a third request gives null until one is released; that same node
    // then comes back.
    EXPECT_EQ(pools.GetObject("Spark", 1), nullptr);
    pools.ReleaseObject(*first);
    EXPECT_EQ(pools.GetObject("Spark", 1), first);

    EXPECT_EQ(pools.GetFxObject("Smoke"), nullptr);
    Resources::Register("Fx/Smoke", Spark.Build);
    EXPECT_EQ(pools.GetFxObject("Smoke", first)->Parent(), first);

    Node& stranger = Node::Create("Stranger");
    // A node from no pool is destroyed, not kept for reuse.
    pools.ReleaseObject(stranger);
    EXPECT_TRUE(stranger.IsDoomed());
}

}  // namespace
}  // namespace Brackmoor
