// The table package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Table {

using TableLog = PackageLog<"Table">;

}  // namespace Korvin::Table
