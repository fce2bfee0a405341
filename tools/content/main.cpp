// tovrenhal-content: turns the text sources under content/ into what the game reads.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "engine/core/command_line.h"
#include "engine/core/program.h"
#include "packages/nimbra-client/pack/pack_publisher.h"
#include "packages/nimbra-client/pack/resource_category.h"
#include "sdk/cloud/cloud_project.h"
#include "tools/content/art/atlas.h"
#include "tools/content/art/icon.h"
#include "tools/content/check/check.h"
#include "tools/content/sound/sounds.h"
#include "tools/content/tables/tables.h"

namespace {

using namespace Content;

// A variable that is unset and one that is empty both lead to the default; the pointer is tested
// before it is read. For a program in build/bin the default is build/bake-cache.
fs::path CacheFolder() {
    const char* shared = std::getenv("TOVRENHAL_BAKE_CACHE");
    return shared && *shared ? fs::path(shared) : Engine::ProgramDirectory().parent_path() / "bake-cache";
}

// Runs the steps whose name matches, or all of them in this order. Any other word would silently
// bake nothing, so main admits only the known ones.
void Bake(const std::string& part, const fs::path& content, const fs::path& out) {
    const BakeCache cache(CacheFolder());
    if (part == "all" || part == "tables") BakeTables(content, out);
    // Atlases and sounds share one cache; tables and icons are made without it.
    if (part == "all" || part == "art") BakeAtlases(content / "art", out / "atlases", cache);
    if (part == "all" || part == "sound") BakeSounds(content / "sound", out / "sounds", cache);
    // The desktop looks for icons in its theme, which sits beside the data folder.
    if (part == "all" || part == "icon")
        BakeIcons(content / "desktop", content / "art", out.parent_path() / "icons/hicolor");
}

// Prints every problem before Reject is called, so the whole list is seen and not just the count.
// An empty code path means that --code was not given.
void Check(const fs::path& content, const fs::path& code) {
    const std::vector<std::string> problems = CheckContent(content, code);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    if (!problems.empty()) Reject(content.string(), std::to_string(problems.size()) + " problem(s)");
}

void Publish(const fs::path& content, const fs::path& out) {
    // The pack is made from the tables under content, not from those that Bake wrote to out, so
    // publishing does not need a bake first.
    const auto pack = Nimbra::AppSetting::Resource::PublishPack(
        out / "storage", Sdk::CloudProject::Load().ProjectId,
        Nimbra::Shared::UserCustom::ResourceCategory::Tables, TableFiles(content));
    std::cout << "The table pack is at version " << pack.Version << " (" << pack.Size << " bytes).\n";
}

}  // namespace

// The try block spans the whole function, so what a subcommand throws also ends in the handler
// below, as one line and a failing exit code.
int main(int argc, char** argv) try {
    CLI::App app("Prepares Tovrenhal's content.", "tovrenhal-content");
    Engine::AnswerBadArgumentsInTheGameForm(app);
    // Exactly one subcommand must be given.
    app.require_subcommand(1);
    // The options write into these variables and the callbacks read them by reference, so they
    // must live until parsing is over. An option that is not given leaves the default. All three
    // subcommands can share them because only one runs.
    fs::path content = "content";
    fs::path out = Engine::ShareDirectory();
    std::string part = "all";

    CLI::App* bake =
        app.add_subcommand("bake", "Make the tables, atlases, sounds and icons from their sources");
    // Without dashes the name makes this a positional argument, as in "bake art".
    bake->add_option("part", part, "What to bake")
        ->check(CLI::IsMember({"all", "tables", "art", "sound", "icon"}));
    bake->add_option("--content", content, "The sources (default: content)");
    bake->add_option("--out", out, "The run-time data folder (default: this build's)");
    // Only registered here. CLI11 calls it while parsing, after the options have been filled in.
    bake->callback([&] { Bake(part, content, out); });

    fs::path code;
    CLI::App* check =
        app.add_subcommand("check", "Name everything that dangles or breaks a rule of the game");
    check->add_option("--content", content, "The sources (default: content)");
    check
        ->add_option("--code", code,
                     "Also check the texts, sounds and icons that the C++ in this folder names")
        ->check(CLI::ExistingDirectory);
    check->callback([&] { Check(content, code); });

    CLI::App* publish =
        app.add_subcommand("publish", "Make a new version of the table pack, if the tables have changed");
    publish->add_option("--content", content, "The sources (default: content)");
    publish->add_option("--out", out, "The run-time data folder (default: this build's)");
    publish->callback([&] { Publish(content, out); });

    app.set_version_flag("--version", Engine::ProgramVersion());
    // On a bad argument, and for --help and --version, this macro returns from main with CLI11's
    // exit code. The line after it is reached only when the subcommand has finished without
    // throwing.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
