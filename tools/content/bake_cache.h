// Keeps what the bake has made under a hash of what it was made from, so that only changed art and sound is
// made again. Several builds may share one cache at the same time.
#pragma once

#include <functional>
#include <set>

#include "tools/content/sources.h"

namespace Content {

class BakeCache {
public:
    using Maker = std::function<void(const fs::path& folder)>;

    explicit BakeCache(fs::path folder) : folder(std::move(folder)) {}

    // Copies the files that belong to `recipe` into `out` and answers the copies. The first time a recipe is
    // seen, `make` writes those files. The recipe must hold everything that they depend on.
    std::set<fs::path> Deliver(std::string_view recipe, const fs::path& out, const Maker& make) const;

private:
    fs::path folder;
};

// Removes what an earlier bake left below the folder.
void RemoveAllBut(const std::set<fs::path>& kept, const fs::path& folder);

}  // namespace Content
