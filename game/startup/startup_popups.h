// The messages that end a start-up which cannot go on. Closing one does the same as confirming it.
#pragma once

#include <cstdint>
#include <exception>

#include "engine/core/file_faults.h"

namespace Brackmoor::Game::StartupPopups {

// Reloads the title.
void ShowNetworkCheck();
// Names the file and what is wrong with it, and reloads the title.
void ShowFileFault(const Engine::FileFaultException& fault);
// Says what ended the start-up: a file of this device that cannot be used (one reported after `faultsBefore`
// counts too), the way to the services, or else the error itself. Each reloads the title.
void ShowStartFailure(const std::exception& error, std::uint64_t faultsBefore);
// Reloads the title, behind the loading popup.
void ShowLoginFailure();
// Quits.
void ShowFatalError();

}  // namespace Brackmoor::Game::StartupPopups
