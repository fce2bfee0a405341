/*
 * Builds a player from scratch in a fixed order: clock, tables, document store, then the saved
 * state, which is loaded through the real client.
 */
#include "tests/support/game/game_test.h"

#include "game/data/player/game_data_manager.h"
#include "packages/save-store/firestore_client.h"
#include "tools/autoplay/memory_documents.h"

namespace Testing {
namespace {

using namespace Engine;
using Brackmoor::Data::GameDataManager;

}  // namespace

void GameTest::SetUp() {
    DateTime::SetVirtualUtcNow(Noon);
    LoadContent();
    // Installed once per test and left alone by RestartPlayer, so committed data survives a
    // restart.
    Sdk::DocumentDatabase::Install(std::make_unique<Autoplay::MemoryDocuments>());
    RestartPlayer();
    while (!GameDataManager::IsFullStamina()) GameDataManager::UpdateStamina();
}

void GameTest::TearDown() {
    // Ends the running tasks before the state they might use is reset.
    EngineTest::TearDown();
    GameDataManager::ResetInit();
}

void GameTest::RestartPlayer() {
    GameDataManager::ResetInit();
    GameDataManager::LoadFrom(
        Await(Korvin::FirestoreDB::FirestoreClientFactory::CreateClient("user", "player")));
    GameDataManager::InitailizeTime();
}

}  // namespace Testing
