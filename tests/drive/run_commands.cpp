// Commands for the run itself: its clock, its network, the errors it expects, and other devices.
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "engine/core/file_faults.h"
#include "engine/core/strings.h"
#include "engine/host/data_folder.h"
#include "engine/host/desktop.h"
#include "engine/net/reachability.h"
#include "engine/net/services_address.h"
#include "tests/drive/commands.h"
#include "tests/drive/drive_process.h"
#include "tests/support/disk/faulty_disk.h"

namespace Drive {
namespace {

void Wait(Driver& driver, const Arguments& words) {
    driver.RunSeconds(words.Number(0));
}

void Clock(Driver& driver, const Arguments& words) {
    if (words[0] != "run" && words[0] != "hold") Fail("expected run or hold");
    driver.LetClockRunOn(words[0] == "run");
}

void Network(Driver&, const Arguments& words) {
    if (words[0] != "on" && words[0] != "off") Fail("expected on or off");
    Engine::Reachability::SetReachable(words[0] == "on");
}

// Whether anything on the desktop opens the pages that the game hands it.
void Browser(Driver&, const Arguments& words) {
    if (words[0] != "on" && words[0] != "off") Fail("expected on or off");
    Engine::Desktop::SetHeadlessOpens(words[0] == "on");
}

// The disk of the device's saves: with no space left, or with space again.
void Disk(Driver&, const Arguments& words) {
    if (words[0] != "full" && words[0] != "space") Fail("expected full or space");
    Testing::FaultyDisk::SetFull(words[0] == "full", (Engine::DataFolder::Path() / "documents").string());
}

// Reads of the files whose path holds PART fail, as when the process has no descriptor left; or all succeed.
void Reads(Driver&, const Arguments& words) {
    if (words[0] != "fail" && words[0] != "ok") Fail("expected fail or ok");
    if (words[0] == "fail" && words.Count() < 2) Fail("say which files");
    Engine::FileFaults::FailReads(words[0] == "fail" ? words[1] : "");
}

void AllowError(Driver& driver, const Arguments& words) {
    driver.AllowError(words[0]);
}

// Plays a scenario on a fresh device against the same services, while this device goes on in real time, so
// that it hears of what the other one does as a phone would.
void OtherDevice(Driver& driver, const Arguments& words) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(words.Number(1, 300));
    const pid_t other = StartDriveProcess({(driver.ScenarioFolder / words[0]).string(), "--services",
                                           Engine::ServicesAddress::Expand("{services}")});
    int status = 0;
    try {
        while (waitpid(other, &status, WNOHANG) != other) {
            if (Clock::now() > deadline) Fail("the other device did not finish in time");
            driver.RunFrames();
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::HeadlessHost::FrameLength));
        }
    } catch (...) {
        kill(other, SIGKILL);
        WaitForDriveProcess(other);
        throw;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the other device failed: its report is above");
}

// While the game runs, so that SQLite's journals are there too: whatever umask the run began with, nobody but
// the user may read or enter anything in the data folder.
void DataIsPrivate(Driver&, const Arguments&) {
    namespace fs = std::filesystem;
    std::vector<std::string> open;
    const auto check = [&](const fs::path& path, fs::perms wanted) {
        const fs::file_status status = fs::symlink_status(path);
        const fs::perms mode = status.permissions() & fs::perms::mask;
        if (mode != wanted) open.push_back(fmt::format("{} ({:o})", path.string(), static_cast<int>(mode)));
    };
    check(Engine::DataFolder::Path(), fs::perms::owner_all);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Engine::DataFolder::Path())) {
        check(entry.path(),
              entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    if (!open.empty()) Fail("others may reach " + Engine::Join(open, ", "));
}

}  // namespace

void AddRunCommands(Driver& driver) {
    driver.AddCommand("wait SECONDS", Wait);
    driver.AddCommand("clock run|hold", Clock);
    driver.AddCommand("network on|off", Network);
    driver.AddCommand("browser on|off", Browser);
    driver.AddCommand("disk full|space", Disk);
    driver.AddCommand("reads fail|ok [PART]", Reads);
    driver.AddCommand("allow-error TEXT", AllowError);
    driver.AddCommand("other-device FILE [SECONDS]", OtherDevice);
    driver.AddCommand("restart", [](Driver& driver, const Arguments&) { driver.RequestRestart(); });
    driver.AddCommand("data-is-private", DataIsPrivate);
}

}  // namespace Drive
