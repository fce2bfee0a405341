/*
 * Follows log events from the logger or scope that makes them to a RecordingWriter installed at
 * the root, and checks what each picked up on the way: path, parameters, account and layer. Scopes
 * are tested with tasks that overlap, since the current logger has to follow the task and not the
 * order of the calls. The last tests cover the disposal of writers and the choice among registered
 * defaults.
 */
#include <gmock/gmock.h>

#include "engine/core/waits.h"
#include "packages/nimbra-core/logging/logging_default_attribute.h"
#include "tests/packages/nimbra-core/recording_writer.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

struct Logging : EngineTest {
    std::shared_ptr<RecordingWriter> writer = RecordingWriter::InstallAsRoot();

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const LogEvent& event : writer->Events) paths.push_back(event.categoryPath);
        return paths;
    }
};

TEST_F(Logging, AnEventCarriesItsWholeChain) {
    const auto parent = KorLog::Root()->CreateChild("A", ParseJson(R"({"x":1,"o":{"a":1},"l":[1],"k":1})"));
    // The child's parameters are merged over the parent's: x is replaced, the objects are joined,
    // the lists are strung together and a null leaves the parent's k at 1. The event's own y comes
    // last.
    const auto child =
        parent->CreateChild("")->CreateChild("B", ParseJson(R"({"x":2,"o":{"b":2},"l":[2],"k":null})"));
    // Below the level that the logger lets through, so the list holds just the two events after
    // it.
    child->Debug("dropped");
    child->InternalWarn("kept", {{"y", 3}});
    KorLog::Info("bare");

    ASSERT_THAT(Paths(), ElementsAre("/A/B", "/"));
    const LogEvent& event = writer->Events[0];
    EXPECT_EQ(DumpJson(event.parameters), R"({"x":2,"o":{"a":1,"b":2},"l":[1,2],"k":1,"y":3})");
    // Four hashes for the root, A, the unnamed logger and B, though the unnamed one adds nothing
    // to "/A/B".
    EXPECT_THAT(event.loggerHashPath, testing::MatchesRegex("(/[0-9A-F]{8}){4}"));
    EXPECT_EQ(event.logLayer, LogLayer::Nimbra);
    EXPECT_THAT(*event.CallerTag(), testing::StartsWith("logging_test.cpp:"));
    EXPECT_TRUE(writer->Events[1].parameters.is_null());
}

TEST_F(Logging, OnlyAChildMadeWithoutAnAccountFollowsItsParent) {
    // Made while the root has no account, so it keeps asking its parent; the later child has taken
    // over u1 and holds on to it.
    const auto early = KorLog::Root()->CreateChild("early");
    KorLog::Root()->SetAccountId("u1");
    const auto late = KorLog::Root()->CreateChild("late");
    KorLog::Root()->SetAccountId("u2");
    EXPECT_EQ(early->AccountId(), "u2");
    EXPECT_EQ(late->AccountId(), "u1");
}

Task<> LogInScope(std::string name) {
    const auto scope = LoggerScope::Create(name);
    // The scope stays open across this wait, while other tasks and the test itself log under
    // theirs.
    co_await DelayFrames(2);
    KorLog::Info("later");
}

TEST_F(Logging, AScopeFollowsItsTaskAndNoOther) {
    Task<> first = LogInScope("first");
    Task<> dropped = LogInScope("dropped");
    {
        const auto outer = LoggerScope::Create("outer");
        Task<> inner = LogInScope("inner");
        // Destroys the task in the middle of its wait, which closes its scope out of turn. It must
        // not log, nor disturb "outer", which is current here.
        dropped = {};
        KorLog::Info("now");
        Await(std::move(inner));
    }
    KorLog::Info("after");
    // "now" is logged at once; the waiting tasks follow two frames later, first and then inner,
    // which took "outer" as its parent when it started.
    EXPECT_THAT(Paths(), ElementsAre("/outer", "/first", "/outer/inner", "/"));
}

TEST_F(Logging, ALoggerDisposesItsOwnWritersOnce) {
    const auto own = std::make_shared<RecordingWriter>();
    // The child shares one writer with its parent and brings one of its own; only its own is its
    // to dispose.
    const auto child = KorLog::Root()->CreateChild("child", {}, {writer, own});
    Await(child->DisposeAsync());
    Await(child->DisposeAsync());
    EXPECT_EQ(own->Disposals, 1);
    EXPECT_EQ(writer->Disposals, 0);
    // An empty list of writers is refused, unlike leaving the argument out.
    EXPECT_THROW(child->CreateChild("mute", {}, {}), ArgumentException);
}

TEST(LoggingDefaults, RankByPriorityAndThenByModule) {
    using Attribute = LoggingDefaultAttribute;
    EXPECT_THROW(Attribute::Find<std::string>(), ApplicationException);
    const auto offer = [](Attribute priorities, const char* module, const char* name) {
        priorities.Register<std::string>(module, [name] { return std::make_shared<std::string>(name); });
    };
    offer({0, 9}, Attribute::ClientModule, "client");
    offer({5, 9}, Attribute::CoreModule, "core");
    offer({-1, -1}, "Elsewhere", "other");
    EXPECT_EQ(*Attribute::Find<std::string>(), "client");
    // The plain lookup passes over this module; its offer is found when the module is named.
    EXPECT_EQ(*Attribute::Find<std::string>({"Elsewhere"}), "other");
    // The offers stay the same and only the variable changes, so the lookup must read it anew
    // instead of keeping its first answer.
    setenv("K_SERVICE", "backend", 1);
    EXPECT_EQ(*Attribute::Find<std::string>(), "core");
}

}  // namespace
}  // namespace Nimbra::V2::Core
