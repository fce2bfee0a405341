// The device copy under a fault at each of its changes to the disk in turn: the first, the second, and so on
// until a run meets none. After each, the copy must open undamaged and hold every write it reported done.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/errors.h"
#include "engine/host/data_folder.h"
#include "sdk/cloud/device_copy.h"
#include "tests/support/disk/faulty_disk.h"
#include "tests/support/engine/engine_test.h"

namespace Sdk {
namespace {

using namespace Engine;
using Testing::FaultyDisk;
namespace fs = std::filesystem;

constexpr const char* Account = "account";
constexpr const char* Path = "user/account";
constexpr int Saves = 6;

// Saves 1 to Saves in turn, each adding its own field; the server takes some of them. `done` hears of each
// save that returned.
void Play(DeviceCopy& copy, const std::function<void(int)>& done) {
    Json onServer = Json::object();
    std::int64_t revision = 0;
    for (int count = 1; count <= Saves; ++count) {
        try {
            const auto kind = count == 1 ? DocumentWrite::Operation::Set : DocumentWrite::Operation::Update;
            copy.Enqueue(Account, {kind, Path, {{fmt::format("Save{}", count), count}}});
            if (count % 3 == 0) {
                if (const auto oldest = copy.OldestWrite(Account)) {
                    Json taken = oldest->Kind == DocumentWrite::Operation::Set ? Json::object() : onServer;
                    taken.update(oldest->Fields);
                    copy.Settle(Account, *oldest, StoredDocument{++revision, taken});
                    onServer = std::move(taken);
                }
            }
            done(count);
        } catch (const IOException&) {
            // The fault, which the next save comes after.
        }
    }
}

struct Outcome {
    // Each save that returned.
    std::vector<int> Done;
    bool MetTheFault = false;
};

Outcome FailInProcess(const fs::path& file, int change) {
    Outcome outcome;
    const int faultsBefore = FaultyDisk::Faults();
    FaultyDisk::FailChange(change, FaultyDisk::Fault::Error);
    DeviceCopy copy(file);
    Play(copy, [&](int count) { outcome.Done.push_back(count); });
    outcome.MetTheFault = FaultyDisk::Faults() > faultsBefore;
    FaultyDisk::FailChange(0, FaultyDisk::Fault::Error);
    return outcome;
}

// The saves are played by a child process, which the fault ends; it reports each save done through a pipe.
Outcome KillInChild(const fs::path& file, int change) {
    int ends[2];
    if (pipe(ends) != 0) throw IOException("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        FaultyDisk::FailChange(change, FaultyDisk::Fault::Exit);
        DeviceCopy copy(file);
        Play(copy, [&](int count) {
            if (write(ends[1], &count, sizeof count) != sizeof count) _exit(2);
        });
        _exit(0);
    }
    close(ends[1]);
    Outcome outcome;
    for (int count = 0; read(ends[0], &count, sizeof count) == sizeof count;) outcome.Done.push_back(count);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != EXIT_FAILURE))
        throw IOException(fmt::format("the child ended with status {}", status));
    outcome.MetTheFault = WEXITSTATUS(status) == EXIT_FAILURE;
    return outcome;
}

// The saves whose fields the copy holds.
std::vector<int> Reopened(const fs::path& file) {
    DeviceCopy copy(file);
    std::vector<int> held;
    if (const auto document = copy.Read(Account, Path)) {
        for (int count = 1; count <= Saves; ++count) {
            if (document->Fields.contains(fmt::format("Save{}", count))) held.push_back(count);
        }
    }
    return held;
}

TEST(CrashLoop, AFaultAtAnyChangeToTheDiskLosesNoSaveThatWasDone) {
    const FaultyDisk disk;
    int faults = 0, kills = 0, losses = 0;
    for (const auto fault : {FaultyDisk::Fault::Error, FaultyDisk::Fault::Exit}) {
        for (int change = 1;; ++change) {
            const fs::path folder =
                DataFolder::Path() / fmt::format("run-{}-{}", static_cast<int>(fault), change);
            fs::create_directories(folder);
            const fs::path file = folder / "documents.sqlite";
            const Outcome outcome =
                fault == FaultyDisk::Fault::Error ? FailInProcess(file, change) : KillInChild(file, change);
            const std::vector<int> held = Reopened(file);
            if (!std::ranges::includes(held, outcome.Done) || fs::exists(file.string() + ".damaged")) {
                ++losses;
                ADD_FAILURE() << fmt::format(
                    "a fault at change {} left the saves {} of the saves {} that were done", change,
                    fmt::join(held, ","), fmt::join(outcome.Done, ","));
            }
            if (!outcome.MetTheFault) {
                EXPECT_EQ(held.size(), Saves);
                EXPECT_GT(change, 10);
                break;
            }
            if (fault == FaultyDisk::Fault::Error) {
                ++faults;
                // Only one change failed, so all the other saves went on.
                EXPECT_GE(outcome.Done.size(), Saves - 1) << "change " << change;
            } else {
                ++kills;
            }
        }
    }
    std::printf("%d faults and %d kills at each change in turn, %d losses\n", faults, kills, losses);
    EXPECT_EQ(losses, 0);
}

}  // namespace
}  // namespace Sdk
