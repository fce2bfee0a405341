/*
 * Checks the rules for what a read may return, on fresh devices whose writes and reads are played
 * step by step through a small helper. The tests first read a known state, since an unknown one
 * would fit whatever is read next, and then make writes that are reported, failed or left open.
 */
#include "tests/drive/save_history.h"

#include <gtest/gtest.h>

namespace Drive {
namespace {

using Engine::Json;
using Engine::ParseJson;
using Kind = SaveHistory::Kind;

constexpr const char* Path = "user/a";

// One device's history, told in steps.
class History {
public:
    History() { history.NewRun(); }

    // Answers the write's number.
    std::int64_t Write(Kind kind, const char* fields) {
        const std::int64_t number = history.LastNumber() + 1;
        history.Begin(number, Path, kind, ParseJson(fields));
        return number;
    }
    std::int64_t Durable(Kind kind, const char* fields) {
        const std::int64_t number = Write(kind, fields);
        history.Durable(number);
        return number;
    }
    // True when the read fits.
    bool Read(const char* fields) { return !history.Read(Path, history.StartRead(), ParseJson(fields)); }

    // Open to the tests, which also report and fail writes on it themselves.
    SaveHistory history;
};

TEST(SaveHistory, AReadHoldsEveryWriteOnTheDiskAndPerhapsThoseAfter) {
    struct Case {
        const char* Read;
        bool Fits;
    };
    const Case cases[] = {
        {R"({"Game":{"Gold":2,"Stage":1}})", true},
        {R"({"Game":{"Stage":1,"Gold":2}})", true},  // in another order
        {R"({"Game":{"Gold":3,"Stage":1}})", true},  // the write still on its way
        {R"({"Game":{"Gold":4,"Stage":1}})", true},
        {R"({"Game":{"Gold":1,"Stage":1}})", false},  // older than the disk
        {"null", false},
        {R"({"Game":{"Gold":2}})", false},            // torn
        {R"({"Game":{"Gold":5,"Stage":1}})", false},  // never written
    };
    for (const Case& test : cases) {
        History device;
        ASSERT_TRUE(device.Read("null"));
        // This write and the next are required, so the allowed states are Gold 2, 3 and 4; Gold 1
        // lacks the second write.
        device.Durable(Kind::Set, R"({"Game":{"Gold":1,"Stage":1}})");
        device.Durable(Kind::Update, R"({"Game":{"Gold":2,"Stage":1}})");
        device.Write(Kind::Update, R"({"Game":{"Gold":3,"Stage":1}})");
        device.Write(Kind::Set, R"({"Game":{"Gold":4,"Stage":1}})");
        // Ending the run does not rule out the two unreported writes: the first read after it may
        // still show either.
        device.history.NewRun();
        EXPECT_EQ(device.Read(test.Read), test.Fits) << test.Read;
    }
}

TEST(SaveHistory, UpdatesReplaceTopLevelFieldsAndADeletionLeavesNothing) {
    struct Case {
        SaveHistory::Kind Kind;
        const char* Write;
        const char* Read;
        bool Fits;
    };
    const Case cases[] = {
        {Kind::Update, R"({"Game":{"Gold":2}})", R"({"Game":{"Gold":2},"Other":{"Value":7}})", true},
        {Kind::Update, R"({"Game":{"Gold":2}})", R"({"Game":{"Gold":2}})", false},
        {Kind::Set, R"({"Game":{"Gold":2}})", R"({"Game":{"Gold":2}})", true},
        {Kind::Delete, "null", "null", true},
        {Kind::Delete, "null", R"({"Game":{"Gold":1},"Other":{"Value":7}})", false},
    };
    for (const Case& test : cases) {
        History device;
        // The second member tells Update from Set: the one keeps Other, the other drops it. Were
        // this base unknown, the state after the Update would be unknown too and fit both reads.
        ASSERT_TRUE(device.Read(R"({"Game":{"Gold":1},"Other":{"Value":7}})"));
        device.Durable(test.Kind, test.Write);
        EXPECT_EQ(device.Read(test.Read), test.Fits) << test.Write << " then " << test.Read;
    }
}

TEST(SaveHistory, OnlyWhatWasOnTheDiskWhenTheReadBeganIsRequired) {
    History device;
    ASSERT_TRUE(device.Read("null"));
    device.Durable(Kind::Set, R"({"Gold":1})");
    // One write is on the disk by now, so start is 1, and the next, reported as 2, is not
    // required.
    const auto start = device.history.StartRead();
    // Reported during the read, and then a failed write, which never counts.
    device.history.Durable(device.Write(Kind::Set, R"({"Gold":2})"));
    device.history.Failed(device.Write(Kind::Set, R"({"Gold":3})"));
    // The failed write changes nothing, so the allowed states are Gold 1 and Gold 2, and no fault
    // is expected.
    EXPECT_FALSE(device.history.Read(Path, start, ParseJson(R"({"Gold":1})")));
    // The write reported during that read is required from now on.
    EXPECT_TRUE(device.Read(R"({"Gold":2})"));
}

TEST(SaveHistory, AWriteOfThisRunStillOnItsWayLandsOnTopOfARead) {
    History device;
    ASSERT_TRUE(device.Read(R"({"Gold":1})"));
    const auto pending = device.Write(Kind::Set, R"({"Gold":2})");
    // Fits because the write is still open. It stays queued on top of the new base, so its later
    // report leaves Gold 2 as the only state allowed.
    ASSERT_TRUE(device.Read(R"({"Gold":1})"));
    device.history.Durable(pending);
    EXPECT_FALSE(device.Read(R"({"Gold":1})"));

    // That of a run that has ended never lands later.
    History killed;
    ASSERT_TRUE(killed.Read(R"({"Gold":1})"));
    killed.Write(Kind::Set, R"({"Gold":2})");
    killed.history.NewRun();
    // This read drops the write, whose run is over, and leaves Gold 1 as the only state allowed.
    ASSERT_TRUE(killed.Read(R"({"Gold":1})"));
    EXPECT_FALSE(killed.Read(R"({"Gold":2})"));
}

TEST(SaveHistory, TheServicesMayLagButHoldOnlyStatesTheDocumentHad) {
    History device;
    ASSERT_TRUE(device.Read("null"));
    device.Durable(Kind::Set, R"({"Gold":1})");
    device.Durable(Kind::Set, R"({"Gold":2})");
    // The first read put null among the states held.
    EXPECT_TRUE(device.history.HasHeld(Path, ParseJson("null")));
    EXPECT_TRUE(device.history.HasHeld(Path, ParseJson(R"({"Gold":1})")));
    EXPECT_FALSE(device.history.HasHeld(Path, ParseJson(R"({"Gold":3})")));
    EXPECT_TRUE(SaveHistory::Same(*device.history.Latest(Path), ParseJson(R"({"Gold":2})")));
}

}  // namespace
}  // namespace Drive
