#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::FirestoreDB {

using FirestoreDBKLog = PackageLog<"FirestoreDB", QuietInProduction>;

}  // namespace Korvin::FirestoreDB
