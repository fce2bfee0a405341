// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::AppleSignIn {

using AppleSignInKLog = PackageLog<"AppleSignInKLog">;

}  // namespace Korvin::AppleSignIn
