// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Policies::UserAgreement {

using UserAgreementKLog = PackageLog<"UserAgreement", TalkativeOutsideProduction>;

}  // namespace Korvin::Policies::UserAgreement
