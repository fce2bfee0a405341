// The package's logger.
#pragma once

#include "packages/logging/package_log.h"

namespace Korvin::WebView {

using WebViewKLog = PackageLog<"KorvinWebview", QuietInProduction>;

}  // namespace Korvin::WebView
