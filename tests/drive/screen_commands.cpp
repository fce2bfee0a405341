// Commands that look at the screen.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/scene_drawing.h"
#include "tests/drive/commands.h"
#include "tests/drive/screen_query.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr double DefaultTimeout = 10;

void Until(Driver& driver, const Arguments& words) {
    const auto shows = [&] { return !FindVisible(words[0]).empty(); };
    if (!driver.RunUntil(shows, words.Number(1, DefaultTimeout))) Fail("it did not appear");
}

void Gone(Driver& driver, const Arguments& words) {
    const auto hidden = [&] { return FindVisible(words[0]).empty(); };
    if (!driver.RunUntil(hidden, words.Number(1, DefaultTimeout))) Fail("it is still visible");
}

void ExpectText(Driver& driver, const Arguments& words, bool whole) {
    std::vector<std::string> texts;
    const auto reads = [&] {
        texts.clear();
        for (const Node* node : FindVisible(words[0])) texts.push_back(TextOf(*node).value_or(""));
        return std::ranges::any_of(texts, [&](const std::string& text) {
            return whole ? text == words[1] : Contains(text, words[1]);
        });
    };
    if (driver.RunUntil(reads, words.Number(2, 0))) return;
    Fail(texts.empty() ? "it is not visible" : "it reads \"" + Join(texts, "\", \"") + "\"");
}

void Tree(Driver&, const Arguments& words) {
    const std::span<Node* const> top = Node::TopLevel();
    for (const Node* root : words.Count() > 0 ? FindVisible(words[0]) : std::vector(top.begin(), top.end())) {
        fmt::print("{}", DescribeTree(*root));
    }
    std::fflush(stdout);
}

void Shot(Driver&, const Arguments& words) {
    const auto width = static_cast<int>(std::clamp(words.Number(1, Screen::Width / 2), 16.0, 4096.0));
    TakeScreenshot({width, width * Screen::Height / Screen::Width}).SavePng(words[0]);
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.AddCommand("until NODE [SECONDS]", Until);
    driver.AddCommand("gone NODE [SECONDS]", Gone);
    driver.AddCommand("expect NODE TEXT [SECONDS]",
                      [](Driver& driver, const Arguments& words) { ExpectText(driver, words, true); });
    driver.AddCommand("contains NODE TEXT [SECONDS]",
                      [](Driver& driver, const Arguments& words) { ExpectText(driver, words, false); });
    driver.AddCommand("tree [NODE]", Tree);
    driver.AddCommand("shot FILE [WIDTH]", Shot);
}

}  // namespace Drive
