/*
 * Plays a scenario line by line against a headless game. Play hands each line to PlayLine, which
 * finds the command by its first word, checks the number of arguments and runs it. Commands move
 * the game on through RunFrames, which fails the step after a frame if an error was logged that is
 * neither allowed nor excused. Failures are exceptions, and Play adds the scenario's name and line
 * number to those its lines raise.
 */
#include "tests/drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "tests/drive/screen_query.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr double ReachTimeout = 5;
constexpr int FramesPerTouch = 2;

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessHost::FrameLength));
}

std::vector<std::string> SplitWords(const std::string& line) {
    // A backslash followed by n becomes a real line break, which stays in a word inside quotation
    // marks but parts words outside them.
    std::istringstream stream(ReplaceAll(line, "\\n", "\n"));
    std::vector<std::string> words;
    // A # ends the line only where a word would begin: tap "New game" # first gives two words,
    // while a#b stays one.
    for (std::string word; (stream >> std::ws).peek() != '#' && !stream.eof(); words.push_back(word)) {
        if (!(stream >> std::quoted(word))) Fail("a quotation mark is not closed");
    }
    return words;
}

std::optional<Vec2> ParsePoint(const std::string& word) {
    const std::vector<std::string> parts = Split(word, ',');
    if (parts.size() != 2 || !ParseFloat(parts[0]) || !ParseFloat(parts[1])) return std::nullopt;
    return Vec2(*ParseFloat(parts[0]), *ParseFloat(parts[1]));
}

}  // namespace

double Arguments::Number(std::size_t index) const {
    if (const std::optional<double> number = ParseDouble((*this)[index])) return *number;
    Fail(fmt::format("\"{}\" is not a number", (*this)[index]));
}

void Fail(const std::string& reason) {
    throw Exception(reason);
}

Driver::Driver() {
    listening = Log::Listen([this](Log::Severity severity, std::string_view text) {
        const std::lock_guard lock(errorsMutex);
        if (severity == Log::Severity::Error) errors.emplace_back(text);
    });
}

void Driver::AddCommand(const std::string& usage, Command command) {
    // Without a space in the usage, find gives npos and the whole text becomes the name.
    commands[usage.substr(0, usage.find(' '))] = {usage, std::move(command)};
}

void Driver::AddPointKind(const std::string& prefix, PointKind kind) {
    pointKinds[prefix] = std::move(kind);
}

std::string Driver::Usage() const {
    std::string text = "Commands:\n";
    for (const auto& [name, entry] : commands) text += "  " + entry.Usage + "\n";
    return text;
}

std::optional<int> Driver::Play(std::istream& scenario, const std::string& name, int firstLine) {
    if (name != "-") ScenarioFolder = std::filesystem::path(name).parent_path();
    std::string line;
    for (int number = 1; std::getline(scenario, line); ++number) {
        try {
            // The errors a scenario allows stay allowed in the process that goes on after a restart.
            const std::vector<std::string> words = SplitWords(line);
            if (number < firstLine && (words.empty() || words.front() != "allow-error")) continue;
            PlayLine(line);
        } catch (const std::exception& error) {
            Fail(fmt::format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
        }
        if (restarts) return playsAgain ? number : number + 1;
    }
    // Catches errors logged since the last frame, as by a command that ran none.
    FailOnLoggedError();
    return std::nullopt;
}

void Driver::PlayLine(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    const auto found = commands.find(words.front());
    if (found == commands.end()) Fail("there is no such command (try --help)");

    const auto& [usage, run] = found->second;
    // Each space in the usage stands for one argument and each [ makes one optional: a usage of
    // "wait [SECONDS]" takes none or one. A usage must therefore hold no other spaces.
    const auto most = std::ranges::count(usage, ' ');
    const auto given = std::ssize(words) - 1;
    if (given > most || given < most - std::ranges::count(usage, '[')) Fail("expected " + usage);
    run(*this, Arguments({words.begin() + 1, words.end()}));
}

void Driver::FailOnLoggedError() {
    const std::lock_guard lock(errorsMutex);
    // The list is emptied as it is read, so an error is judged once. What counts is excusing as it
    // stands now, not as it stood when the error was logged.
    for (const std::string& error : std::exchange(errors, {})) {
        if (excusing) {
            ++excused;
            continue;
        }
        const auto excuses = [&](const std::string& allowed) { return Contains(error, allowed); };
        if (std::ranges::none_of(allowedErrors, excuses)) Fail("an error was logged: " + error);
    }
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        host.RunFrame();
        if (AfterEachFrame) AfterEachFrame();
        FailOnLoggedError();
    }
}

void Driver::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more after the last, so 0 seconds means a
    // single test and no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

Vec2 Driver::PointOf(const std::string& target) {
    if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
    // An unknown prefix falls through, and the whole text, colon included, is looked for on the
    // screen.
    if (const std::size_t colon = target.find(':'); colon != std::string::npos) {
        const auto kind = pointKinds.find(target.substr(0, colon));
        if (kind != pointKinds.end()) return kind->second(target.substr(colon + 1));
    }

    // A node that is still sliding in would be gone from the point by the time of the release.
    std::optional<Vec2> point;
    const auto settled = [&] {
        // Two looks in a row must find the target less than 3 apart: a step from 100 to 102
        // settles, one from 100 to 104 does not. The first look has none before it and cannot
        // settle.
        const std::optional<Vec2> before = std::exchange(point, ReachablePoint(target));
        return point && before && glm::distance(*point, *before) < 3;
    };
    // A target still moving at the timeout is used where it was last seen; the step fails only if
    // the last look found none.
    if (!RunUntil(settled, ReachTimeout) && !point) Fail(WhyUnreachable(target));
    return *point;
}

void Driver::Tap(Vec2 point) {
    Input::PushPress(point);
    RunFrames(FramesPerTouch);
    Input::PushRelease(point);
    RunFrames(FramesPerTouch);
}

void Driver::Slide(Vec2 to, double seconds) {
    const Vec2 from = Input::PointerPosition();
    // At least one step, so the pointer reaches the goal even for a time of 0. Four steps from 0
    // to 100 go to 25, 50, 75 and 100.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Input::PushMove(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::PushPress(from);
    RunFrames(FramesPerTouch);
    // Slide sets out from the pointer's current position, so the press at the starting point has
    // to come first.
    Slide(to, seconds);
    Input::PushRelease(to);
    RunFrames(FramesPerTouch);
}

}  // namespace Drive
