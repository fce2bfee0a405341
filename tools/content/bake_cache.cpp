/*
 * Makes a recipe's files in a draft folder, renames the draft to an entry named after the recipe's
 * hash, and copies the entry's files out. An entry thus gets its final name only once it is
 * complete. RemoveAllBut deletes the files that are not in a given set, such as the copies that
 * Deliver answers.
 */
#include "tools/content/bake_cache.h"

#include <fmt/format.h>

#include "engine/core/uuid.h"

namespace Content {

std::set<fs::path> BakeCache::Deliver(std::string_view recipe, const fs::path& out, const Maker& make) const {
    const fs::path entry = folder / fmt::format("{:016x}", std::hash<std::string_view>()(recipe));
    if (!fs::exists(entry)) {
        const fs::path draft = folder / ("draft-" + Engine::NewUuid());
        fs::create_directories(draft);
        try {
            make(draft);
        } catch (...) {
            fs::remove_all(draft);
            throw;
        }
        std::error_code anotherBakeWasFirst;
        fs::rename(draft, entry, anotherBakeWasFirst);
        // After a successful rename nothing is left at this path; after a failed one this deletes
        // the losing draft.
        fs::remove_all(draft);
    }

    fs::create_directories(out);
    std::set<fs::path> copies;
    for (const fs::path& file : fs::directory_iterator(entry)) {
        fs::copy_file(file, out / file.filename(), fs::copy_options::overwrite_existing);
        copies.insert(out / file.filename());
    }
    return copies;
}

void RemoveAllBut(const std::set<fs::path>& kept, const fs::path& folder) {
    if (!fs::exists(folder)) return;
    // The paths are gathered first, so that no file is deleted during the walk.
    const std::vector<fs::path> entries(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& entry : entries) {
        if (fs::is_regular_file(entry) && !kept.contains(entry)) fs::remove(entry);
    }
}

}  // namespace Content
