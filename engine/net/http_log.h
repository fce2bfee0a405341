// The parts of an HTTP exchange as a log may show them: without tokens, credentials or the device id.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace Engine::HttpLog {

inline constexpr const char* Mask = "***";

// Of a header, a query item or a JSON member.
bool IsSecret(const std::string& name);
Json Masked(Json json);
std::string MaskedUri(const std::string& address);

// "Not Found" and "NotFound" for 404; "Unknown" for a status without one.
std::string ReasonPhrase(int status);
std::string StatusName(int status);

}  // namespace Engine::HttpLog
