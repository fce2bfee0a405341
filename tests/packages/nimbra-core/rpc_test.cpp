/*
 * Takes a small interface, ISum, through the two halves of a call: the resolver that builds the
 * implementing object, and the router that finds a method by its key and runs it. The remaining
 * tests pin down the JSON of the records and the results of helper functions by literal values.
 * Failures are checked by their logged messages too, which a RecordingWriter catches at the root
 * logger.
 */
#include <gmock/gmock.h>

#include "packages/nimbra-core/common/platform_type.h"
#include "packages/nimbra-core/rpc/account_records.h"
#include "packages/nimbra-core/rpc/envelopes.h"
#include "packages/nimbra-core/rpc/rpc_instance_resolver.h"
#include "packages/nimbra-core/rpc/rpc_router.h"
#include "tests/packages/nimbra-core/recording_writer.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;

struct ISum : IRpcMarker {
    virtual Task<int> Add(int number) = 0;
};

struct Sum final : ISum {
    // The order of these pointers must match the types listed after Sum in the RpcClass entry
    // below.
    Sum(std::shared_ptr<std::string> name, std::shared_ptr<int> start)
        : Name(std::move(name)), Start(std::move(start)) {}
    Task<int> Add(int number) override { co_return *Start + number; }

    std::shared_ptr<std::string> Name;
    std::shared_ptr<int> Start;
};

}  // namespace

// A specialization must stand in a namespace that encloses the finder, so the unnamed one is
// closed around it. It also has to come before the first use of Find<ISum>.
template <>
struct ServerRpcFinder::Find<ISum> : RpcClass<Sum, std::string, int> {};

namespace {

TEST(Rpc, TheResolverBindsParametersAndThenServices) {
    ServiceCollection services;
    services.AddSingleton(std::make_shared<std::string>("provided"));
    services.AddSingleton(std::make_shared<int>(1));
    // The int passed here wins over the 1 in the services, so Add(2) gives 40 + 2; the string is
    // not passed and comes from the services.
    const auto sum = RpcInstanceResolver<ISum, ServerRpcFinder>::Create(std::make_shared<int>(40),
                                                                        services.BuildServiceProvider());
    EXPECT_EQ(sum->Add(2).Result(), 42);
    EXPECT_EQ(*static_cast<Sum&>(*sum).Name, "provided");

    const auto log = RecordingWriter::InstallAsRoot();
    for (int call = 0; call < 2; ++call) EXPECT_FALSE((RpcInstanceResolver<ISum, RpcSenderFinder>::Create()));
    // Two failed calls leave three events, so one of the messages is logged for just one of the
    // calls.
    ASSERT_EQ(log->Events.size(), 3u);
    EXPECT_EQ(log->Events[0].message, "not found rpc class. interface! ISum, finder:RpcSenderFinder");
}

TEST(Rpc, ARepeatedKeyEndsTheRouteTable) {
    const auto log = RecordingWriter::InstallAsRoot();
    const RpcHandler<ISum, int, int> add = &ISum::Add;
    // Reading stops at the second "ISum/Add": the first stays usable, and "ISum/Late" behind it
    // never enters the table.
    RpcRouter::AddRouteBaker(
        [add] { return std::vector<RpcRoute>{{"ISum/Add", add}, {"ISum/Add", add}, {"ISum/Late", add}}; });
    // Add reads only Start, so the name may be null.
    Sum sum(nullptr, std::make_shared<int>(1));

    EXPECT_EQ((RpcRouter::Route<ISum, int, int>(sum, 2, {"ISum", "Add"}).Result()), 3);
    // No result is taken, so the exception comes from the call to Route itself and not from its
    // task.
    EXPECT_THROW((void)(RpcRouter::Route<ISum, int, int>(sum, 2, {"ISum", "Late"})), KeyNotFoundException);
    // The key exists, but its handler returns an int; asking for a bool counts as not found.
    EXPECT_THAT(([&] { (void)RpcRouter::Route<ISum, int, bool>(sum, 2, {"ISum", "Add"}); }),
                testing::ThrowsMessage<Exception>("not found route!. ISum/Add"));
    // Three calls and one event: the repeated key is not reported again for each call.
    EXPECT_EQ(log->Events.size(), 1u);
}

TEST(Rpc, RecordsHaveTheirWireForm) {
    EXPECT_EQ(ToJsonText(KorWebSocketRpcRequest{{"builtin", "ping"}}),
              R"({"methodInfo":{"interfaceName":"builtin","methodName":"ping"},"requestJson":null})");
    // The context is written out in full even on an error, and its mixed upper and lower case
    // names belong to the wire form.
    EXPECT_EQ(
        ToJsonText(AccountResult{{NimbraErrorCode::ResponseTimeout}}),
        R"({"response":{"errorCode":18},"context":{"accountId":"","credentials":"","Uuid":"","SessionId":"","IsSessionActive":false,"SessionStartedAt":0}})");
    EXPECT_EQ(ClientEnvironment{.os = "IOS"}.OsType(), Korvin::PlatformType::IOS);
    // The name is compared with its case, and an unknown one gives a value instead of an
    // exception.
    EXPECT_EQ(ClientEnvironment{.os = "ios"}.OsType(), Korvin::PlatformType::NotSupported);
}

TEST(Helpers, MatchKnownValues) {
    using Shared::Common::PlatformType;
    EXPECT_EQ(Utils::GetEnumMemberValue(PlatformType::Google), "SIGN_IN_WITH_GOOGLE");
    EXPECT_EQ(Utils::GetValueFromEnumMember<PlatformType>("SIGN_IN_WITH_KAKAO_GAMES"),
              PlatformType::KakaoGames);
    EXPECT_THROW(Utils::GetValueFromEnumMember<PlatformType>("sign_in_with_guest"), Exception);
    // The URL alphabet without padding: the characters stand for 62, 63 and 60, whose 18 bits give
    // FB and FF with two bits left over.
    EXPECT_EQ(Utils::Base64Decode("-_8"), "\xFB\xFF");
    // Five characters leave one over after the first four, and its six bits cannot make a byte.
    EXPECT_THROW(Utils::Base64Decode("AAAAA"), FormatException);
    // The hash is 0xE40C292C, which is negative when read as a signed 32-bit number.
    EXPECT_EQ(FNV1A32::GetHashCode("a"), -468965076);

    const auto log = RecordingWriter::InstallAsRoot();
    EXPECT_THROW(KorConditions::ThrowIfNull(std::optional<int>(), "count"), ArgumentNullException);
    EXPECT_EQ(log->Events.at(0).message, "count(int) is null!");
}

}  // namespace
}  // namespace Nimbra::V2::Core
