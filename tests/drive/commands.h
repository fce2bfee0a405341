// The scenario commands, one file for each topic.
#pragma once

#include "tests/drive/driver.h"

namespace Drive {

void AddScreenCommands(Driver& driver);
void AddInputCommands(Driver& driver);
void AddRunCommands(Driver& driver);
void AddStartCommands(Driver& driver);
void AddFlowCommands(Driver& driver);
void AddFieldCommands(Driver& driver);
void AddBattleCommands(Driver& driver);
void AddRandomCommands(Driver& driver);
void AddPlayerCommands(Driver& driver);

// Fails the step unless a stage is being played.
void RequireGameScene();

inline void AddAllCommands(Driver& driver) {
    AddScreenCommands(driver);
    AddInputCommands(driver);
    AddRunCommands(driver);
    AddStartCommands(driver);
    AddFlowCommands(driver);
    AddFieldCommands(driver);
    AddBattleCommands(driver);
    AddRandomCommands(driver);
    AddPlayerCommands(driver);
}

}  // namespace Drive
