// The messages that end a start-up which cannot go on. Closing one does the same as confirming it.
#pragma once

namespace Brackmoor::Game::StartupPopups {

// Reloads the title.
void ShowNetworkCheck();
// Reloads the title, behind the loading popup.
void ShowLoginFailure();
// Quits.
void ShowFatalError();

}  // namespace Brackmoor::Game::StartupPopups
