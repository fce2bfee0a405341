// Publishes packs into the folder that the local services offer as their object storage. The folder's
// published.json lists each category's pack, and the services put that list into the app settings.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/core/bytes.h"

namespace Nimbra::AppSetting::Resource {

struct PublishedPack {
    std::int64_t Version = 0;
    std::int64_t Size = 0;
    std::string Hash;
    // Of the files and the key that it was made from.
    std::string SourceHash;
};
BOOST_DESCRIBE_STRUCT(PublishedPack, (), (Version, Size, Hash, SourceHash))

// Makes the category's next version from the files, by relative path, unless the last one holds just these.
PublishedPack PublishPack(const std::filesystem::path& storage, const std::string& gcpProjectId,
                          const std::string& category, const std::map<std::string, Engine::Bytes>& files);

}  // namespace Nimbra::AppSetting::Resource
