// The platform that the sign-in, the web view and the consent form take themselves to run on. It is a
// setting, so that the paths of the other platforms can be tried on the desktop too.
#pragma once

#include "packages/settings-assets/zombie_object.h"

namespace Korvin {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    LinuxPlayer,
    OSXPlayer,
    WindowsPlayer,
    LinuxEditor,
    OSXEditor,
    WindowsEditor
};
BOOST_DESCRIBE_ENUM(RuntimePlatform, Android, IPhonePlayer, LinuxPlayer, OSXPlayer, WindowsPlayer,
                    LinuxEditor, OSXEditor, WindowsEditor)

struct RuntimePlatformSetting : ZombieObject<RuntimePlatformSetting> {
    RuntimePlatform Platform = RuntimePlatform::Android;
};
BOOST_DESCRIBE_STRUCT(RuntimePlatformSetting, (), (Platform))

inline RuntimePlatform CurrentRuntimePlatform() {
    return RuntimePlatformSetting::Required().Platform;
}

constexpr bool IsEditor(RuntimePlatform platform) {
    return platform >= RuntimePlatform::LinuxEditor;
}

}  // namespace Korvin
