// The engine's console. Any thread may write to it.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/subscription.h"

namespace Engine::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception_ptr& error);

// For faults in the content, which would otherwise be reported every frame: each text is written once.
void ErrorOnce(std::string_view text);

// Entries below this severity reach the listeners but not the terminal.
void SetTerminalSeverity(Severity lowest);

// The listener is called on the writer's thread, one entry at a time.
Subscription Listen(std::function<void(Severity, std::string_view)> listener);

}  // namespace Engine::Log
