// Where this device keeps its preferences, caches and saves.
#pragma once

#include <filesystem>

#include "engine/core/subscription.h"

namespace Engine::DataFolder {

// $XDG_DATA_HOME/tovrenhal, or the same below ~/.local/share.
std::filesystem::path DefaultPath();

// Makes the folder the one in use, and locks it, while the subscription lives. Throws IOException, naming the
// folder, when it cannot be written or another running game holds it.
Subscription Open(const std::filesystem::path& folder);

// A fresh folder among the system's temporary files. It is removed, with all in it, when this object goes.
class Temporary {
public:
    Temporary();
    const std::filesystem::path Path;

private:
    Subscription removal;
};

// The folder in use, as an absolute path. Before any Open it is the default one, made on demand.
const std::filesystem::path& Path();

}  // namespace Engine::DataFolder
