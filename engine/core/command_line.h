// The form in which every program of the game answers a bad command line.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace Engine {

// Makes a bad argument fail with one line, "program: what is wrong (try --help)". An argument that was not
// expected is named even when a required one is missing too. The program's name is that of `commandLine`.
void AnswerBadArgumentsInTheGameForm(CLI::App& commandLine);

// The check of an option that names a folder: an empty name would stand for the working folder, or a default
// one, which the user did not ask for. Empty when the name is fine.
std::string CheckNamesAFolder(const std::string& name);

}  // namespace Engine
