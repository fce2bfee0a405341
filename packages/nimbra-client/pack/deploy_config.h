// nimbra.resource.deploy.json, at the top of a working tree: where each category's source files are.
#pragma once

#include <boost/describe/class.hpp>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Nimbra::AppSetting::Resource {

struct DeployConfig {
    static constexpr const char* DefaultFileName = "nimbra.resource.deploy.json";

    struct ResourceCategoryConfig {
        // Below the folder of the deploy file, with or without a leading slash.
        std::string SourceDirectory = "/Resources";
        // A pattern of file names.
        std::string Include = "*";
        std::vector<std::string> Exclude;
        bool SkipServer = false;
        BOOST_DESCRIBE_CLASS(ResourceCategoryConfig, (), (SourceDirectory, Include, Exclude, SkipServer), (),
                             ())
    };

    struct GenerateCategoryDefineConfig {
        static constexpr const char* DefaultNamespace = "Nimbra.Shared.UserCustom";

        std::string Namespace = DefaultNamespace;
        std::string FilePath = "Assets/Nimbra/Shared/UserCustom/ResourceCategory.h";
        BOOST_DESCRIBE_CLASS(GenerateCategoryDefineConfig, (), (Namespace, FilePath), (), ())
    };

    std::map<std::string, std::optional<ResourceCategoryConfig>> Category;
    GenerateCategoryDefineConfig GenerateCategoryDefine;
    std::vector<std::string> DefaultExclude = {".gitignore", ".git/*", ".vs/*", ".DS_Store"};
};
BOOST_DESCRIBE_STRUCT(DeployConfig, (), (Category, GenerateCategoryDefine, DefaultExclude))

struct ResourceFileReference {
    std::filesystem::path FullPath;
    std::string RelativePath;

    static std::string GetRelativePath(const std::filesystem::path& baseDir,
                                       const std::filesystem::path& entry);
};

// Patterns know "*" and "?", and mind the letter case. Listings take in all subfolders and are sorted.
namespace ResourceCommon {

std::vector<std::filesystem::path> IterateSourceEntry(const std::filesystem::path& dir,
                                                      const std::string& searchPattern);
// An exclusion is tried on the path below the source folder, and below each of its subfolders.
std::vector<ResourceFileReference> IterateSourceFile(
    const std::filesystem::path& baseDir, const std::vector<std::string>& defaultExclude,
    const DeployConfig::ResourceCategoryConfig& categoryConfig);

}  // namespace ResourceCommon
}  // namespace Nimbra::AppSetting::Resource
