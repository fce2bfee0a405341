/*
 * Checks that commits survive lost connections, restarts, changes of account, a killed process, a
 * full disk and a damaged device copy. A commit goes from the client to documents.sqlite in the
 * data folder and from there to the services, and the tests compare the ledger at both ends with
 * the captured log. Ledger counts tell which commit arrived: OpenWithLedger leaves the server at
 * 1, and an Advance adds one. Where a second device is needed, the save-store-device program runs
 * behind a pipe and reports its progress in lines that begin with "=".
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/program.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/host/data_folder.h"
#include "engine/net/reachability.h"
#include "tests/packages/save-store/store_test.h"
#include "tests/support/disk/faulty_disk.h"

namespace Korvin::FirestoreDB {
namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Services::Condition;
namespace fs = std::filesystem;

// A run of other_device.cpp.
class OtherDevice {
public:
    OtherDevice(const std::string& servicesUrl, const std::vector<std::string>& arguments) {
        // The folder is the same for each run within a test, so a "write" run goes on with the
        // sign-in and the copy that an earlier "take-over" left there.
        const fs::path folder = DataFolder::Path().parent_path() / "other-device";
        // The shell prints its own process id and exec then keeps that id for the device program.
        // Without exec, Kill could hit the shell and leave the writer running.
        const std::string command = fmt::format("echo = $$; exec '{}' '{}' {} '{}'",
                                                (ProgramDirectory() / "save-store-device").string(),
                                                folder.string(), servicesUrl, Join(arguments, "' '"));
        output = popen(command.c_str(), "r");
        processId = NextNumber().value();
    }
    // pclose waits for the process to end, so a take-over has exited by the time its count is
    // returned.
    ~OtherDevice() { pclose(output); }

    // Nothing once the process has ended.
    std::optional<int> NextNumber() {
        for (char line[512]; std::fgets(line, sizeof line, output);) {
            // Other output on the pipe is skipped; "= 12" gives 12.
            if (line[0] == '=') return ParseInteger(line + 1);
        }
        return std::nullopt;
    }
    // SIGKILL cannot be caught, so the writer gets no chance to finish or close anything.
    void Kill() const { kill(processId, SIGKILL); }

private:
    FILE* output;
    pid_t processId;
};

class Durability : public StoreTest {
protected:
    // Signs the other process in with this test's identity and returns the count it sees once its
    // own writes are sent. This thread blocks on the pipe meanwhile, so the effect on the first
    // device has to be awaited afterwards with AwaitExit.
    std::optional<int> TakeOverFromAnotherDevice() {
        return OtherDevice(services.Url(), {"take-over", identity.PlatformType, identity.PlatformUserId,
                                            identity.Credentials})
            .NextNumber();
    }

    // A virtual clock does not wait for a listener.
    bool AwaitExit() {
        const Subscription realTime = LetClockRunOn();
        const Subscription busy = Scheduler::MarkBusy();
        return RunUntil([&] { return exits > 0; }, 20);
    }

    const fs::path deviceCopy = DataFolder::Path() / "documents.sqlite";
};

TEST_F(Durability, OfflineCommitsArriveInOrderAlsoAfterARestart) {
    auto client = OpenWithLedger();
    // The trigger notes the count of each inserted row from here on, which shows order and repeats
    // that the final row would hide. The ledger with count 1 is already on the server and is not
    // among them.
    services.State().Database.ExecuteScript(R"(
        CREATE TABLE arrivals (count INTEGER);
        CREATE TRIGGER note AFTER INSERT ON documents BEGIN INSERT INTO arrivals VALUES (new.fields ->> '$.Ledger.Count'); END)");
    Reachability::SetReachable(false);
    // These make the counts 2, 3 and 4. A Flush here would wait for writes that cannot leave the
    // device.
    for (int i = 0; i < 3; ++i) Advance(*client);
    Restart();

    client = Open();
    EXPECT_EQ(client->GetData<LedgerData>()->Count, 4);
    Advance(*client);
    Reachability::SetReachable(true);
    // The device is online again but the service fails in three ways. None of them may use up a
    // queued write or let a later one overtake it, so the server stays at 1.
    for (const auto condition : {Condition::Down, Condition::Failing, Condition::Nonsense}) {
        services.SetCondition("documents", condition);
        RunSeconds(3);
    }
    EXPECT_EQ(CountOnServer(), 1);

    services.SetCondition("documents", Condition::Up);
    EXPECT_TRUE(RunUntil([&] { return CountOnServer() == 5; }));
    EXPECT_EQ(services.State().Database.QueryFirst("SELECT group_concat(count) FROM arrivals")->Text(0),
              "2,3,4,5");
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Durability, TheLastCommitsAreSentBeforeTheirAccountIsLeft) {
    namespace Accounts = Account::AuthAccountService;
    // The path is taken while the account is signed in. OnServer asks for the current account's
    // path, which no longer fits after the logout.
    const auto sentCount = [this, path = FirestorePath::MyAccountIdPath()] {
        return services.State()
            .Database.QueryFirst("SELECT fields ->> '$.Ledger.Count' FROM documents WHERE path = ?", {path})
            ->Integer(0);
    };
    // Nothing flushes here, and the client is gone at the end of the line, so sending the commit
    // is left to the logout.
    Advance(*OpenWithLedger());
    Await(Accounts::LogoutAsync());
    EXPECT_EQ(sentCount(), 2);

    Await(Accounts::LoginAsync(identity));
    const auto client = Open();
    for (int i = 0; i < 10; ++i) Advance(*client);
    Await(Accounts::SwitchAccountAsync({Auth::PlatformTypeConst::SignInWithGuest, "", ""}));
    // The 2 from before plus ten commits makes 12.
    EXPECT_EQ(sentCount(), 12);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Durability, UnsentWritesWaitForTheirOwnAccount) {
    const auto client = OpenWithLedger();
    // With the service down, the logout cannot send this commit, and it stays queued on the
    // device.
    services.SetCondition("documents", Condition::Down);
    Advance(*client);
    Await(Account::AuthAccountService::LogoutAsync());
    services.SetCondition("documents", Condition::Up);
    Await(Account::AuthAccountService::LogInAsync(Account::AuthPlatformType::Guest));
    EXPECT_FALSE(Open()->GetData<LedgerData>());
    // A write of the first account sent under the guest would be refused by the server and show up
    // in the log checked at the end.
    Flush();

    Await(Account::AuthAccountService::LoginAsync(identity));
    EXPECT_EQ(Open()->GetData<LedgerData>()->Count, 2);
    Flush();
    EXPECT_EQ(CountOnServer(), 2);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Durability, WithoutServerOrDeviceCopyAReadFails) {
    for (const auto condition : {Condition::Down, Condition::Failing, Condition::Nonsense}) {
        services.SetCondition("documents", condition);
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<Sdk::DocumentDatabaseException>(
                                         StartsWith("KLog|FATAL|Korvin.FirestoreDB|")));
    }
}

TEST_F(Durability, ASecondDeviceTakesTheAccountOverAndTheFirstLeavesOnce) {
    const auto client = OpenWithLedger();
    EXPECT_EQ(TakeOverFromAnotherDevice(), 1);
    ASSERT_TRUE(AwaitExit());
    // Leaving also erases the device copy, so the commit that follows has no way to the server,
    // whose count stays 1.
    EXPECT_FALSE(fs::exists(deviceCopy));

    Advance(*client);
    RunSeconds(10);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(CountOnServer(), 1);
    EXPECT_THAT(log.Errors(), HasSubstr("terminated"));

    // Taking it back is no reason to leave, although the guard names the other device at first.
    Restart();
    Open();
    Flush();
    RunSeconds(1);
    EXPECT_EQ(exits, 1);
}

TEST_F(Durability, TheFirstDeviceLeavesEvenWhenItsCopyCannotBeErased) {
    OpenWithLedger();
    fs::remove(deviceCopy);
    // A folder that is not empty now stands where the file was, which makes erasing it fail.
    fs::create_directories(deviceCopy / "obstacle");
    TakeOverFromAnotherDevice();
    EXPECT_TRUE(AwaitExit());
    EXPECT_THAT(log.Errors(), HasSubstr("could not be cleared"));
}

TEST_F(Durability, AKilledWriterReopensToItsLastCommit) {
    OpenWithLedger();
    Restart();
    // Signs the other device in, which the "write" runs rely on, and gives the count that the
    // first round starts from.
    int committed = TakeOverFromAnotherDevice().value();
    Random random(11);
    for (int round = 0; round < 200; ++round) {
        // Rounds 1, 5, 9 and so on write while the server takes nothing. The last round, 199,
        // leaves it up for the final checks.
        services.SetCondition("documents", round % 4 == 1 ? Condition::Down : Condition::Up);
        OtherDevice writer(services.Url(), {"write"});
        // A torn ledger prints -1, and a writer that ends early prints nothing; both fail the
        // lower bound below.
        const int reopened = writer.NextNumber().value_or(-1);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(20'000)));
        writer.Kill();
        ASSERT_GE(reopened, committed) << "round " << round;
        // The kill can fall between a save reaching the disk and its line being printed. If 7 was
        // the last count printed, the next run may find 8, but not 9, because the writer awaits
        // each save before the next.
        ASSERT_LE(reopened, committed + 1) << "round " << round;
        // The pipe still holds what was printed before the kill, and its last count becomes the
        // new lower bound.
        committed = reopened;
        while (const auto count = writer.NextNumber()) committed = *count;
    }
    // Guards against a loop that passes because hardly anything was written.
    EXPECT_GT(committed, 20);
    EXPECT_GE(TakeOverFromAnotherDevice(), committed);
    EXPECT_GE(CountOnServer(), committed);
}

TEST_F(Durability, AFullDiskIsAnErrorAndTheNextCommitMakesUpForIt) {
    const auto client = OpenWithLedger();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit, to one byte; keeping the hard limit is what allows it to be
    // raised again.
    const rlimit full{1, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Advance(*client);
    const bool reported = RunUntil([&] { return !log.Errors().empty(); });
    // Restored ahead of the checks, since the limit holds for all files the process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(reported);
    EXPECT_THAT(log.Errors(), HasSubstr(deviceCopy.string()));
    Flush();
    // The commit that missed the disk was not sent either. The client still holds its 2 in memory,
    // so the next commit carries 3.
    EXPECT_EQ(CountOnServer(), 1);
    Advance(*client);
    Flush();
    EXPECT_EQ(CountOnServer(), 3);
}

TEST_F(Durability, ASaveThatFindsTheDiskFullIsNotKeptAndIsTriedAgainUntilThereIsRoom) {
    const FaultyDisk disk;
    const auto client = OpenWithLedger();
    FaultyDisk::SetFull(true);
    Advance(*client);
    EXPECT_FALSE(client->IsKept());
    ASSERT_TRUE(RunUntil([&] { return client->Failure().has_value(); }));
    EXPECT_EQ(client->Failure()->FullFile, deviceCopy.string());
    EXPECT_THAT(client->Failure()->Message, HasSubstr("database or disk is full"));
    const int faults = FaultyDisk::Faults();
    RunSeconds(20);
    // No further commit is made in these seconds, so the added faults come from repeated tries of
    // the same save.
    EXPECT_GT(FaultyDisk::Faults(), faults + 2);
    EXPECT_FALSE(client->IsKept());
    EXPECT_EQ(client->GetData<LedgerData>()->Count, 2);

    FaultyDisk::SetFull(false);
    EXPECT_TRUE(RunUntil([&] { return client->IsKept(); }, 10));
    EXPECT_FALSE(client->Failure());
    Restart();
    EXPECT_EQ(Open()->GetData<LedgerData>()->Count, 2);
    Flush();
    EXPECT_EQ(CountOnServer(), 2);
}

TEST_F(Durability, WithNoRoomForTheDeviceCopyTheLoadFailsAndNamesIt) {
    const FaultyDisk disk;
    FaultyDisk::SetFull(true);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Sdk::DocumentDatabaseException>(
                                     HasSubstr(deviceCopy.string() + ": database or disk is full")));
    FaultyDisk::SetFull(false);
    // The same process can load once there is room, without a Restart; the pointer is null because
    // this account has no ledger yet.
    EXPECT_EQ(Open()->GetData<LedgerData>(), nullptr);
}

TEST_F(Durability, ADamagedDeviceCopyIsReportedAndNeverSent) {
    // The text replacements keep the length, so the rest of the file stays where it was. The first
    // changes a stored value and leaves the JSON well formed.
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& file) { file = ReplaceAll(file, "\"Count\":2", "\"Count\":7"); },
        [](Bytes& file) { file.resize(file.size() / 2); },
        [](Bytes& file) { file.replace(0, 8, "not sql!"); },
        [](Bytes& file) { file = ReplaceAll(file, "revision", "revisiom"); },
        // The table of the account that saved last, given a third column of the same length of text.
        [](Bytes& file) { file = ReplaceAll(file, "account TEXT NOT NULL)", "a TEXT, extra TEXT   )"); },
        [](Bytes& file) { file.clear(); },
    };
    OpenWithLedger();
    for (const auto& damage : damages) {
        const auto client = Open();
        // Keeps the count 2 on the device alone. Each round starts from the server's 1, so a later
        // count other than 1 would mean that the damaged copy was sent.
        Reachability::SetReachable(false);
        Advance(*client);
        Restart();
        Bytes bytes = ReadFile(deviceCopy);
        damage(bytes);
        WriteFileAtomically(deviceCopy, bytes);

        const LogCapture errors;
        // Still offline, so there is no server to fall back on. The next Open, back online, gets
        // the server's ledger.
        EXPECT_THROW(Open(), Sdk::DocumentDatabaseException);
        EXPECT_THAT(errors.Errors(), HasSubstr(deviceCopy.string() + ".damaged"));
        Reachability::SetReachable(true);
        EXPECT_EQ(Open()->GetData<LedgerData>()->Count, 1);
        Flush();
        EXPECT_EQ(CountOnServer(), 1);
    }
}

}  // namespace
}  // namespace Korvin::FirestoreDB
