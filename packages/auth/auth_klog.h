// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Auth {

using AuthKLog = PackageLog<"KorvinAuth", QuietInProduction>;

}  // namespace Korvin::Auth
