// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Time {

using KorvinTimeLog = PackageLog<"KorvinTime", QuietInProduction>;

}  // namespace Korvin::Time
