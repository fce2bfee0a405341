// Plays a scenario, one command to a line, through the game's real input path. `main` owns it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/host/headless_host.h"

namespace Services {
class Server;
}

namespace Drive {

// The words of a line after the command. A word in double quotes may hold spaces, \" and \n.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    std::size_t Count() const { return words.size(); }
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    // Both fail the step when the word is no number.
    double Number(std::size_t index) const;
    double Number(std::size_t index, double whenAbsent) const {
        return index < Count() ? Number(index) : whenAbsent;
    }

private:
    std::vector<std::string> words;
};

// Ends the scenario with this reason.
[[noreturn]] void Fail(const std::string& reason);

class Driver {
public:
    using Command = std::function<void(Driver&, const Arguments&)>;
    // Gives the screen point for what follows the colon in a word such as "cell:3,4".
    using PointKind = std::function<Engine::Vec2(const std::string&)>;

    Driver();

    // The usage names the command and its arguments, optional ones in brackets: "until NODE [SECONDS]".
    void AddCommand(const std::string& usage, Command command);
    void AddPointKind(const std::string& prefix, PointKind kind);
    std::string Usage() const;

    // Throws at the first step that fails, naming its line.
    // It stops early at a restart, and then answers the line at which the next process goes on.
    std::optional<int> Play(std::istream& scenario, const std::string& name, int firstLine = 1);
    // The next process goes on after the running line, or plays it again.
    void RequestRestart(bool again = false) {
        restarts = true;
        playsAgain = again;
    }
    void PlayLine(const std::string& line);

    // All three fail the step when an unexpected error is logged.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    // A node, a point "540,1800" or a registered kind. For a node it waits until a touch can reach it.
    Engine::Vec2 PointOf(const std::string& target);
    void Tap(Engine::Vec2 point);
    // Moves the finger, pressed or not, from where it is.
    void Slide(Engine::Vec2 to, double seconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.3);

    // From now on, errors that hold this text fail nothing.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    // While on, every error is forgiven, and counted.
    void ExcuseErrors(bool excuse) { excusing = excuse; }
    int ExcusedErrors() const { return excused; }
    void LetClockRunOn(bool runOn) { clockRunsOn = runOn ? host.LetClockRunOn() : Engine::Subscription(); }
    void FailOnLoggedError();

    // Runs after each frame of the scenario; it may fail the step.
    std::function<void()> AfterEachFrame;
    // Null when the services run in another process.
    Services::Server* OwnServices = nullptr;
    // The folder of the scenario being played; empty for the standard input.
    std::filesystem::path ScenarioFolder;
    // What fixed every random generator of this run.
    std::uint64_t Seed = 1;

private:
    struct Entry {
        std::string Usage;
        Command Run;
    };

    Engine::HeadlessHost host;
    Engine::Subscription clockRunsOn;
    bool restarts = false, playsAgain = false;
    bool excusing = false;
    int excused = 0;
    std::map<std::string, Entry> commands;
    std::map<std::string, PointKind> pointKinds;
    std::vector<std::string> allowedErrors;
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    Engine::Subscription listening;
};

}  // namespace Drive
