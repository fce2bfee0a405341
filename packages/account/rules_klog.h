// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Account {

using RulesKLog = PackageLog<"SecureRules", QuietInProduction>;

}  // namespace Korvin::Account
