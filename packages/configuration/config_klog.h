// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin {

using ConfigKLog = PackageLog<"Configuration", Quiet>;

}  // namespace Korvin
