// The messages that end a start-up which cannot go on. Closing one does the same as confirming it.
#pragma once

#include "engine/core/file_faults.h"

namespace Brackmoor::Game::StartupPopups {

// Reloads the title.
void ShowNetworkCheck();
// Names the file and what is wrong with it, and reloads the title.
void ShowFileFault(const Engine::FileFaultException& fault);
// Reloads the title, behind the loading popup.
void ShowLoginFailure();
// Quits.
void ShowFatalError();

}  // namespace Brackmoor::Game::StartupPopups
