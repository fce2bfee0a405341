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
// Raised with each address that is handed over.
Event<const std::string&>& UrlOpened();
// Raised on the main thread with an address that was refused, or that nothing on the desktop could open.
Event<const std::string&>& UrlNotOpened();
// Where no desktop is connected, an address counts as opened unless this says otherwise.
void SetHeadlessOpens(bool opens);

}  // namespace Engine::Desktop
