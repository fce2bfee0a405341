/*
 * Finds a category's source files in three steps: the folder is walked, the include pattern is
 * tried on bare file names, and the exclusions are tried on the paths below the source folder.
 */
#include "packages/nimbra-client/pack/deploy_config.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace Nimbra::AppSetting::Resource {
namespace fs = std::filesystem;

namespace {

bool Matches(const std::string& pattern, const std::string& text) {
    const std::string withoutClasses = Engine::ReplaceAll(pattern, "[", "[[]");
    return fnmatch(withoutClasses.c_str(), text.c_str(), FNM_NOESCAPE) == 0;
}

bool IsExcluded(const std::string& relativePath, const std::vector<std::string>& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return Matches(pattern, relativePath) || Matches("*/" + pattern, relativePath);
    });
}

}  // namespace

std::string ResourceFileReference::GetRelativePath(const fs::path& baseDir, const fs::path& entry) {
    return Engine::ReplaceAll(entry.lexically_relative(baseDir).string(), "\\", "/");
}

std::vector<fs::path> ResourceCommon::IterateSourceEntry(const fs::path& dir,
                                                         const std::string& searchPattern) {
    std::vector<fs::path> files;
    // A missing folder makes the iterator throw, so it is not mistaken for an empty one.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_directory() && Matches(searchPattern, entry.path().filename()))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<ResourceFileReference> ResourceCommon::IterateSourceFile(
    const fs::path& baseDir, const std::vector<std::string>& defaultExclude,
    const DeployConfig::ResourceCategoryConfig& categoryConfig) {
    // Joining an absolute path would replace the base folder, so the leading slash is taken off
    // first: "/Resources" below "/work" gives "/work/Resources".
    const fs::path dir =
        fs::absolute(baseDir / fs::path(categoryConfig.SourceDirectory).relative_path()).lexically_normal();
    std::vector<ResourceFileReference> files;
    for (const fs::path& entry : IterateSourceEntry(dir, categoryConfig.Include)) {
        const std::string relativePath = ResourceFileReference::GetRelativePath(dir, entry);
        if (!IsExcluded(relativePath, defaultExclude) && !IsExcluded(relativePath, categoryConfig.Exclude))
            files.push_back({entry, relativePath});
    }
    return files;
}

}  // namespace Nimbra::AppSetting::Resource
