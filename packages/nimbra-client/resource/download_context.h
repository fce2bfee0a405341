// What a download run is about, as its confirmation and its errors see it.
#pragma once

#include <any>
#include <filesystem>
#include <vector>

#include "packages/nimbra-core/app_setting.h"

namespace Nimbra::V2::Client::Resource {

struct LoadTarget : Core::ResourceVersionState {
    std::string Category;
    // Empty unless the pack is to be extracted.
    std::string ExtractDir;
};
BOOST_DESCRIBE_STRUCT(LoadTarget, (Core::ResourceVersionState), (Category, ExtractDir))

struct DownloadContext {
    std::string Name;
    std::any CustomObject;
    Engine::DateTime StartedAt = Engine::DateTime::UtcNow();
    // Every requested category, by name.
    std::vector<LoadTarget> Targets;
};
BOOST_DESCRIBE_STRUCT(DownloadContext, (), (Name, StartedAt, Targets))

class DownloadFailException : public Engine::Exception {
public:
    DownloadFailException(LoadTarget target, std::exception_ptr innerException)
        : Exception("'" + target.Category + "' download fail", std::move(innerException)),
          Target(std::move(target)) {}

    LoadTarget Target;
};

}  // namespace Nimbra::V2::Client::Resource
