// The clipboard and the browser. Until a window connects them to the real desktop they stay inside the
// process, so that a headless run touches nothing outside it.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace Engine::Desktop {

void SetConnected(bool connected);

void SetClipboardText(const std::string& text);
std::string ClipboardText();

// Hands the address to the desktop's opener, never to a shell. Text that does not begin with a scheme, such
// as "https:" or "mailto:", is refused with a warning.
void OpenUrl(const std::string& url);
Event<const std::string&>& UrlOpened();

}  // namespace Engine::Desktop
