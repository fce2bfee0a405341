// Hands an address to the platform, which opens it in the browser, the mail client or the store.
#pragma once

#include <string>

#include "engine/host/desktop.h"

namespace Korvin::KorvinNative {

inline void OpenURL(const std::string& url) {
    Engine::Desktop::OpenUrl(url);
}

}  // namespace Korvin::KorvinNative
