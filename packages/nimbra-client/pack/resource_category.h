// The categories of downloadable packs, as nimbra.resource.deploy.json lists them.
#pragma once

#include <string>
#include <vector>

namespace Nimbra::Shared::UserCustom::ResourceCategory {

inline constexpr const char* Tables = "Tables";
inline const std::vector<std::string> All = {Tables};

}  // namespace Nimbra::Shared::UserCustom::ResourceCategory
