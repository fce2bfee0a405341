// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Scripting::KorvinHttp {

using KorvinHttpKLog = PackageLog<"KorvinHttp", QuietInProduction>;

}  // namespace Korvin::Scripting::KorvinHttp
