/*
 * Steps frames by hand and checks when animators and tweens call back. Clip events are gathered as
 * letters in a string, so their order and number show at once; tweens are checked through the
 * tasks that wait for them.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "tests/support/engine/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using Animation = EngineTest;

TEST_F(Animation, EachClipEventFiresOnceAtAnySpeedAndFrameLength) {
    struct Case {
        float Scale;
        double FrameSeconds;
    };
    // In the last case a frame of 0.26 at speed 3 is 0.78, past the whole 0.75 in a single step.
    for (const auto [scale, frameSeconds] : {Case{1, FrameLength}, Case{3, FrameLength}, Case{3, 0.26}}) {
        std::string fired;
        const auto mark = [&](float time, char name) {
            return ClipEvent{time, [&fired, name] { fired += name; }};
        };
        Animator& animator = Node::Create("hero").Add<Animator>();
        animator.AddClip(
            "Attack",
            {.Length = 0.2f, .Events = {mark(0.2f, 'e'), mark(0, 's'), mark(0.1f, 'h')}, .Next = "Idle"});
        animator.AddClip("Idle", {.Length = 0.25f, .Events = {mark(0.2f, 'i')}, .Loop = true});

        Time::SetScale(scale);
        animator.Play("Attack");
        for (const double start = Time::Game(); Time::Game() - start < 0.75;) FrameLoop::Step(frameSeconds);
        // Attack gives s, h and e by 0.2, though they are listed out of order; Idle starts there
        // and gives i at 0.4 and 0.65, while the next would be at 0.9.
        EXPECT_EQ(fired, "sheii") << "scale " << scale << ", frame " << frameSeconds;
        // The events write to a string that ends with this round, so the animator must stop.
        animator.GetNode().SetActive(false);
    }
}

TEST_F(Animation, ATweenOfLengthZeroCompletesEvenInAPause) {
    Time::SetScale(0);
    Node& node = Node::Create("panel");
    bool completed = false;
    Await(Tween::LocalPosition(node, {3, 4}, 0).OnComplete([&] { completed = true; }).Wait());
    EXPECT_TRUE(completed);
    EXPECT_EQ(node.LocalPosition(), Vec2(3, 4));
}

TEST_F(Animation, ATweenThatEndsEarlyReleasesItsWaiterWithoutCompleting) {
    const auto never = [] { ADD_FAILURE() << "completed"; };
    Node& node = Node::Create("panel");
    const Tween killed = Tween::Scale(node, {2, 2}, 1).OnComplete(never);
    const Task<> killedWait = killed.Wait();
    const Task<> orphanWait = Tween::LocalPosition(node, {1, 0}, 1).OnComplete(never).Wait();

    RunFrames(5);
    killed.Kill();
    // Killing releases the waiter without another frame; the destroyed node's tween is given two.
    EXPECT_TRUE(killedWait.IsDone());
    node.Destroy();
    RunFrames(2);
    EXPECT_TRUE(orphanWait.IsDone());
}

}  // namespace
