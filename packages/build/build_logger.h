// A build's console lines, marked so that a pipeline can pick them out.
#pragma once

#include <exception>
#include <string_view>

namespace Korvin::Build::BuildLogger {

inline constexpr std::string_view Prefix = "[Korvin Build]";
inline constexpr std::string_view ErrorPrefix = "[Korvin Build] ERROR";

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
// The error mark comes first, on a line of its own unless the message starts with it.
void LogException(const std::exception_ptr& exception);

}  // namespace Korvin::Build::BuildLogger
