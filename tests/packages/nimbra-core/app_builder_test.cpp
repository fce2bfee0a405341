/*
 * Drives an AppBuilder through whole builds and reads the result from one string that the builder,
 * the app and the steps append to. Service steps run first, then CreateInstance, then app steps,
 * so the order of words in Trail is the order of the phases. The other tests cover a step that
 * throws, a step that adds to a list, and the building contexts kept by type.
 */
#include "packages/nimbra-core/app_builder.h"

#include <gmock/gmock.h>

#include "engine/core/waits.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;
using namespace Testing;

struct App {
    std::string& Trail;
    Task<> DisposeAsync() {
        Trail += " dispose";
        co_return;
    }
};

struct Builder final : AppBuilder<App, Builder> {
    ServiceCollection Collection;
    std::string Trail;

    ServiceCollection& Services() override { return Collection; }
    // The += yields a reference to the builder's own Trail, which the App keeps, so both write to
    // one string and the builder must outlive the app.
    std::shared_ptr<App> CreateInstance() override { return std::make_shared<App>(Trail += " create"); }
};

Task<> SlowStep(std::string* trail) {
    co_await DelayFrames(2);
    *trail += "slow";
}

struct AppBuilding : EngineTest {
    Builder builder;
};

TEST_F(AppBuilding, RunsItsStepsInOrderAndOnlyOnce) {
    // Registered first but run third: the app steps wait until the service steps are done and the
    // app exists.
    builder.ConfigureApp([](App& app) { app.Trail += " app"; })
        .ConfigureServices([](ServiceCollection&, Builder& self) { return SlowStep(&self.Trail); })
        .ConfigureServices([](ServiceCollection&, Builder& self) {
            // Adding an app step from a service step is allowed, as the app steps have not begun;
            // it lands behind the one already there.
            self.ConfigureApp([](App& app) { app.Trail += " added"; });
        });
    Await(builder.BuildAsync());
    EXPECT_EQ(builder.Trail, "slow create app added");
    EXPECT_THROW(Await(builder.BuildAsync()), InvalidOperationException);
    EXPECT_THROW(builder.ConfigureApp([](App& app) { return SlowStep(&app.Trail); }),
                 InvalidOperationException);
}

TEST_F(AppBuilding, AFailingStepDisposesTheApplication) {
    builder.ConfigureApp([](App&) { throw TimeoutException(); }).ConfigureApp([](App& app) {
        app.Trail += " never";
    });
    // The app is disposed before the exception reaches the caller, and the second step is skipped.
    EXPECT_THROW(Await(builder.BuildAsync()), TimeoutException);
    EXPECT_EQ(builder.Trail, " create dispose");
}

TEST_F(AppBuilding, AStepMayNotGrowItsOwnList) {
    builder.ConfigureServices([](ServiceCollection&, Builder& self) {
        self.ConfigureServices([](ServiceCollection&, Builder&) {});
    });
    EXPECT_THROW(Await(builder.BuildAsync()), InvalidOperationException);
    // The build fails among the service steps, before CreateInstance, so there is no app to
    // dispose.
    EXPECT_EQ(builder.Trail, "");
}

TEST_F(AppBuilding, KeepsOneContextOfEachType) {
    EXPECT_THROW(builder.GetBuildingContext<int>(), InvalidOperationException);
    builder.GetOrAddBuildingContext<int>() = 7;
    EXPECT_EQ(builder.GetOrAddBuildingContext<int>([] { return 8; }), 7);
    EXPECT_THROW(builder.AddBuildingContext(9), ArgumentException);
}

}  // namespace
}  // namespace Nimbra::V2::Core
