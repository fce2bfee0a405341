#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::Ads {

using KorvinAdsKLog = PackageLog<"KorvinAds", TalkativeOutsideProduction>;

}  // namespace Korvin::Ads
