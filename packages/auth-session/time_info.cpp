#include "packages/auth-session/time_info.h"

#include "engine/core/format.h"
#include "packages/auth-session/auth_session_storage_klog.h"
#include "packages/time/korvin_time.h"

namespace Korvin::Session {

using namespace Engine;

DateTime KorvinTimeProvider::UtcNow() const {
    return Time::KorvinTime::Utc();
}

bool KorvinTimeProvider::IsServerTime() const {
    return Time::KorvinTime::IsServerTime();
}

DateTime KorvinTimeProvider::DeviceUtcNow() const {
    return DateTime::UtcNow();
}

TimeInfo::TimeInfo(DateTime utc, bool isServerTime)
    : Utc(utc), UtcDateTimeOffset(DateTimeOffset::From(utc)), IsServerTime(isServerTime) {}

std::string TimeInfo::ToString() const {
    return Format("{0:O} {1}", Utc, IsServerTime ? "from server" : "from device");
}

TimeInfo ToServerTimeInfo(const TimeInfo& timeInfo, const ITimeProvider& provider) {
    const bool wasNeverRead = timeInfo.Utc == DateTime::MinValue();
    if (timeInfo.IsServerTime || !provider.IsServerTime() || wasNeverRead) return timeInfo;
    try {
        const TimeSpan offset = provider.DeviceUtcNow() - provider.UtcNow();
        const TimeInfo server(timeInfo.Utc - offset, true);
        AuthSessionStorageKLog::Verbose(Format(
            "TimeInfo is not server time. Syncing. timeInfo: {0}, serverTimeOffset: {1}, serverTimeInfo: {2}",
            timeInfo.ToString(), offset, server.ToString()));
        return server;
    } catch (const std::exception& error) {
        AuthSessionStorageKLog::Verbose(
            Format("Filed to sync timeInfo to server time. exception: {0}", error.what()));
        return timeInfo;
    }
}

}  // namespace Korvin::Session
