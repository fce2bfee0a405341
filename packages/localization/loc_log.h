// The localization package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Table::Extension::Localization {

using LocLog = PackageLog<"Localization", QuietInProduction>;

}  // namespace Korvin::Table::Extension::Localization
