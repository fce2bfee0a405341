#include "tests/support/game/game_test.h"

#include "game/data/player/game_data_manager.h"
#include "packages/save-store/firestore_client.h"

namespace Testing {
namespace {

using namespace Engine;
using Brackmoor::Data::GameDataManager;

class MemoryDocuments final : public Sdk::DocumentDatabase {
public:
    Task<Sdk::DocumentSnapshot> GetAsync(std::string path) override {
        co_return Sdk::DocumentSnapshot{path, documents[path]};
    }
    Task<> SetAsync(std::string path, Json fields) override {
        documents[path] = std::move(fields);
        co_return;
    }
    Task<> UpdateAsync(std::string path, Json fields) override { co_return documents[path].update(fields); }
    Task<> DeleteAsync(std::string path) override { return SetAsync(std::move(path), nullptr); }

    // There is no server to wait for or to hear from, and no device copy.
    Task<> WaitForPendingWritesAsync() override { co_return; }
    Subscription Listen(std::string, Listener) override { return {}; }
    void SetCacheSizeBytes(std::int64_t) override {}
    Task<> TerminateAsync() override { co_return; }
    Task<> ClearPersistenceAsync() override { co_return; }

private:
    std::map<std::string, Json> documents;
};

}  // namespace

void GameTest::SetUp() {
    DateTime::SetVirtualUtcNow(Noon);
    LoadContent();
    Sdk::DocumentDatabase::Install(std::make_unique<MemoryDocuments>());
    RestartPlayer();
    while (!GameDataManager::IsFullStamina()) GameDataManager::UpdateStamina();
}

void GameTest::TearDown() {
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
