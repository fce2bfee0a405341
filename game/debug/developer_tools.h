// The way into the debug panel and the developer's scenes, which only DEV and QA builds offer.
#pragma once

#include <string>

#include "packages/configuration/korvin_config.h"

namespace Brackmoor::Game {

inline constexpr bool HasDeveloperTools =
    Korvin::KorvinConfig::Env::IsDevelopment || Korvin::KorvinConfig::Env::IsQa;
inline constexpr const char* TestMapScene = "TestMapScene";
inline constexpr const char* StageListScene = "StageListScene";

// Once, after the launch. A scene that is named takes the title's place.
void StartDeveloperTools(const std::string& firstScene);

}  // namespace Brackmoor::Game
