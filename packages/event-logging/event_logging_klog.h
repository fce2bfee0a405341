// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Analytics::EventLogging {

using EventLoggingKLog = PackageLog<"EventLogging", QuietInProduction>;

}  // namespace Korvin::Analytics::EventLogging
