// Commands for the run itself: its clock, its network, and the errors it expects.
#include "engine/net/reachability.h"
#include "tests/drive/commands.h"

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

void AllowError(Driver& driver, const Arguments& words) {
    driver.AllowError(words[0]);
}

}  // namespace

void AddRunCommands(Driver& driver) {
    driver.AddCommand("wait SECONDS", Wait);
    driver.AddCommand("clock run|hold", Clock);
    driver.AddCommand("network on|off", Network);
    driver.AddCommand("allow-error TEXT", AllowError);
    driver.AddCommand("restart", [](Driver& driver, const Arguments&) { driver.RequestRestart(); });
}

}  // namespace Drive
