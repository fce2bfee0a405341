// The auth session's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Session {

using AuthSessionStorageKLog = PackageLog<"AuthSessionManagement", QuietInProduction>;

}  // namespace Korvin::Session
