// The form in which every program of the game answers a bad command line.
#pragma once

namespace CLI {
class App;
}

namespace Engine {

// Makes a bad argument fail with one line, "program: what is wrong (try --help)". An argument that was not
// expected is named even when a required one is missing too. The program's name is that of `commandLine`.
void AnswerBadArgumentsInTheGameForm(CLI::App& commandLine);

}  // namespace Engine
