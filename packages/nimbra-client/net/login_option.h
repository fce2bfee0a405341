// How to reach the realtime backend, and who is calling.
#pragma once

#include "packages/locale/locale_provider.h"
#include "packages/nimbra-client/nimbra_callback.h"
#include "packages/nimbra-core/app_setting.h"
#include "packages/nimbra-core/common/platform_type.h"
#include "packages/nimbra-core/common/version.h"

namespace Nimbra::V2::Client {

struct TimeoutOption {
    int retryCount = 1;
    int timeoutSec = 5;
};
BOOST_DESCRIBE_STRUCT(TimeoutOption, (), (retryCount, timeoutSec))

struct LoginOption {
    // For an option without a state of its own.
    static inline std::optional<Core::AppVersionState> CurrentAppVersion;

    std::string host = "ws://127.0.0.1:50000";
    Shared::Common::PlatformType targetPlatform = Shared::Common::PlatformType::Guest;
    std::string country = Korvin::Scripting::KorvinLocale::LocaleProvider().GetCountryCode();
    std::optional<std::string> userData;
    TimeoutOption connect;
    // After so many idle seconds the connection is let go; never at 0.
    TimeoutOption releaseConnection{.timeoutSec = 0};
    NimbraCallback callback;
    // The application fills these two in.
    std::optional<Core::Version> AppVersion;
    std::optional<Core::AppVersionState> AppVersionState;
    int compressThresholdByte = 400;
};

}  // namespace Nimbra::V2::Client
