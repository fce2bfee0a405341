// The package's settings.
#pragma once

#include <string>

#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Analytics::EventLogging {

// Which changes of the session become events. Without the file, all of them do.
struct EventLoggingAutoTrackOptions : ZombieObject<EventLoggingAutoTrackOptions> {
    bool _trackSessionStart = true, _trackSessionResume = true, _trackSessionPause = true,
         _trackSessionEnd = true;
};
BOOST_DESCRIBE_STRUCT(EventLoggingAutoTrackOptions, (),
                      (_trackSessionStart, _trackSessionResume, _trackSessionPause, _trackSessionEnd))

struct EventLoggingSettings : ZombieObject<EventLoggingSettings> {
    std::string CloudLoggingBaseUrl;
    // For the stored events. Changing them makes the files of earlier runs unreadable. Never log them.
    std::string EncryptionKey, InitializationVector;
};
BOOST_DESCRIBE_STRUCT(EventLoggingSettings, (), (CloudLoggingBaseUrl, EncryptionKey, InitializationVector))

}  // namespace Korvin::Analytics::EventLogging
