// The fixture for tests of the game: the shipped tables and texts, and a new player whose state is loaded,
// whose clock ticks and whose stamina is full. The real save store keeps that state in memory, without an
// account.
#pragma once

#include "engine/core/date_time.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/shipped_content.h"

namespace Testing {

class GameTest : public EngineTest {
protected:
    // What the virtual clock reads when a test begins.
    static inline const Engine::DateTime Noon{2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc};

    void SetUp() override;
    void TearDown() override;

    // Loads the player again, as a restart would: whatever was not committed is gone.
    static void RestartPlayer();
};

}  // namespace Testing
