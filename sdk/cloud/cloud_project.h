// settings/CloudProject.json, which the app and the publishing tool both read.
#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/program.h"

namespace Sdk {

struct CloudProject {
    std::string ProjectId;

    // Reads the file anew on each call, and throws JsonException if its text does not fit.
    static CloudProject Load();
};
BOOST_DESCRIBE_STRUCT(CloudProject, (), (ProjectId))

inline CloudProject CloudProject::Load() {
    const std::filesystem::path file = Engine::ShareDirectory() / "settings/CloudProject.json";
    try {
        return Engine::FromJsonText<CloudProject>(Engine::ReadFile(file));
    } catch (Engine::JsonException& error) {
        // Puts the file's path in front of the message. Catching by reference lets the rethrow
        // carry the change.
        error.SetMessage(file.string() + ": " + error.Message());
        throw;
    }
}

}  // namespace Sdk
