// Commands for the start-up and the services behind it.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/program.h"
#include "engine/host/data_folder.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"
#include "engine/scene/frame_loop.h"
#include "game/startup/scene_controller.h"
#include "tests/drive/commands.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace Brackmoor::Game;

// Over HTTP, so that it also works with services in another process.
std::string Ask(Driver& driver, const std::string& method, const std::string& path, std::string body = {}) {
    // The request is only started here; the driver then keeps the game running until the answer is
    // in, for at most 30 seconds.
    Task<WebResponse> answer = SendWebRequest({.Method = method,
                                               .Url = ServicesAddress::Expand("{services}" + path),
                                               .Headers = {{"Content-Type", "application/json"}},
                                               .Body = std::move(body)});
    if (!driver.RunUntil([&] { return answer.IsDone(); }, 30)) Fail("the services did not answer");
    WebResponse response = answer.Result();
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and fails with the
    // body as the reason.
    if (response.Status / 100 != 2) Fail("the services refused: " + response.Body);
    return std::move(response.Body);
}

void SetCondition(Driver& driver, const Arguments& words) {
    // Reads the first two words only, so callers with longer argument lists can hand theirs on
    // whole.
    Ask(driver, "PUT", fmt::format("/control/condition?service={}&is={}", words[0], words[1]));
}

void PublishVersion(Driver& driver, const Arguments& words) {
    // Indexing creates the nested objects on the way, so version 1.2.0 sends
    // {"AppVersions":{"1.2.0":{"AosServerStatus":"Open"}}} and nothing else.
    Json patch;
    patch["AppVersions"][words[0]]["AosServerStatus"] = "Open";
    Ask(driver, "PUT", "/control/app-settings", patch.dump());
}

void ReloadTitle(Driver& driver, const Arguments&) {
    SceneController::Instance().LoadScene(SceneKind::TitleScene, false, true);
    driver.RunFrames(2);
}

// Breaks only that service, while the splash plays.
void BreakOnly(Driver& driver, const Arguments& words) {
    // The order matters: "service all up" clears what earlier commands broke, and would undo this
    // condition too if it came after it.
    driver.PlayLine("until SplashCanvas");
    driver.PlayLine("service all up");
    SetCondition(driver, words);
}

// Expects the start to end in a popup with the given title, and confirms it. It does not reload
// the title itself, so the splash must still be ahead or showing.
void StartStops(Driver& driver, const Arguments& words) {
    BreakOnly(driver, words);
    // With storage broken, a popup that has a cancel button comes first and is confirmed. Both
    // popups go by the same name, so the wait is for that button.
    if (words[0] == "storage") {
        driver.PlayLine("until SimplePopup/buttonCancel 60");
        driver.PlayLine("tap SimplePopup/buttonConfirm");
    }
    // The quotes keep a title with spaces together as one argument.
    driver.PlayLine(fmt::format("expect SimplePopup/textTitle \"{}\" 120", words[2]));
    driver.PlayLine("tap SimplePopup/buttonConfirm");
}

// Reloads the title first, so it can follow a start that has already finished. It passes once
// GameScene shows in spite of the broken service.
void StartGoesOn(Driver& driver, const Arguments& words) {
    ReloadTitle(driver, words);
    BreakOnly(driver, words);
    driver.PlayLine("until GameScene 120");
}

// Events leave the device in batches, so this waits for the count, and then for any that would be too many.
void ExpectEvents(Driver& driver, const Arguments& words) {
    // Fetches the whole list anew on each call, so every use costs a request.
    const auto count = [&] {
        const Json events = Json::parse(Ask(driver, "GET", "/events"));
        return std::ranges::count_if(events,
                                     [&](const Json& event) { return event["event_name"] == words[0]; });
    };
    const auto expected = static_cast<long>(words.Number(1));
    // Waits up to 30 times 2 seconds, and stops as soon as enough have come. The extra second lets
    // a surplus arrive: with 2 expected, a third event fails the check. An expected count of 0
    // skips the loop and gets that one second only.
    for (int tries = 0; tries < 30 && count() < expected; ++tries) driver.RunSeconds(2);
    driver.RunSeconds(1);
    if (const long found = count(); found != expected) Fail(fmt::format("the services hold {}", found));
}

// Damages a file of the data folder in one of the ways that disks and hands do; "none" removes it. A folder
// in the place of an SQLite file takes its journals' places too.
void BreakFile(Driver&, const Arguments& words) {
    namespace fs = std::filesystem;
    const fs::path file = DataFolder::Path() / words[0];
    const std::string& kind = words[1];
    const auto remove = [&file] {
        // An SQLite file keeps its journals beside it under these suffixes, and one left behind
        // could be applied to the new file. Removing a path that doesn't exist is no error, and a
        // folder goes with its contents.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(file.string() + suffix);
    };
    // Maps each kind to the exact bytes written. "empty" leaves a file of no length, unlike
    // "none", which leaves no file. Two kinds are keyed by the running program's own version, so
    // that the damage sits in the entry for this version.
    const std::map<std::string, std::string> contents = {
        {"empty", ""},
        {"truncated", R"({"AppVersions":{"1.0.0":{"AosSer)"},
        {"text", "AppVersions = open\n"},
        {"array", "[1, 2]"},
        {"wrong-type", R"({"AppVersions": 5})"},
        {"wrong-shape",
         R"({"AppVersions": {")" + ProgramVersion() + R"(": {"Resources": {"Tables": "x"}}}})"},
        // Read as the text "5", which no download can match.
        {"wrong-kind",
         R"({"AppVersions": {")" + ProgramVersion() + R"(": {"Resources": {"Tables": {"Hash": 5}}}}})"},
        {"deep", std::string(300, '[') + std::string(300, ']')},
    };
    if (kind == "none" || kind == "folder") {
        remove();
        if (kind == "folder") fs::create_directories(file);
    } else if (const auto found = contents.find(kind); found != contents.end()) {
        // Clears the place first, since an earlier call may have left a folder there.
        remove();
        WriteFileAtomically(file, found->second);
    } else {
        // An unknown kind ends here before anything has been removed.
        Fail(
            "expected none, folder or one of empty, truncated, text, array, wrong-type, wrong-shape, "
            "wrong-kind and deep");
    }
}

void ExpectQuit(Driver& driver, const Arguments&) {
    if (!driver.RunUntil(FrameLoop::IsQuitRequested, 1)) Fail("the game goes on");
}

}  // namespace

// The capitals in a pattern stand for the arguments, in the order the handler indexes them: TITLE
// is words[2] in StartStops. Handlers don't check the count, so a pattern and its handler must
// change together.
void AddStartCommands(Driver& driver) {
    driver.AddCommand("service NAME CONDITION", SetCondition);
    driver.AddCommand("publish-version VERSION", PublishVersion);
    driver.AddCommand("reload-title", ReloadTitle);
    driver.AddCommand("start-stops SERVICE CONDITION TITLE", StartStops);
    driver.AddCommand("start-goes-on SERVICE CONDITION", StartGoesOn);
    driver.AddCommand("events NAME COUNT", ExpectEvents);
    driver.AddCommand("quits", ExpectQuit);
    driver.AddCommand("break-file PATH KIND", BreakFile);
}

}  // namespace Drive
