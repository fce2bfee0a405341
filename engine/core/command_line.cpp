/*
 * Puts a parser error on one line after the program's name, and checks folder names, where an
 * empty answer means that the name is accepted.
 */
#include "engine/core/command_line.h"

#include <CLI/CLI.hpp>

namespace Engine {

void AnswerBadArgumentsInTheGameForm(CLI::App& commandLine) {
    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        // The requirements are checked before the leftovers, whose name says more.
        const std::vector<std::string> unexpected = program->remaining(true);
        // A misspelt required option causes both errors at once; the leftover shows the user the
        // misspelling itself.
        const std::string reason = error.get_name() == "RequiredError" && !unexpected.empty()
                                       ? CLI::ExtrasError(unexpected).what()
                                       : error.what();
        return program->get_name() + ": " + reason + " (try --help)\n";
    });
}

std::string CheckNamesAFolder(const std::string& name) {
    return name.empty() ? "an empty name is no folder" : "";
}

}  // namespace Engine
