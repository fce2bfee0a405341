// A document database that lives in memory, for a game without services or an account.
#pragma once

#include <map>

#include "sdk/cloud/document_database.h"

namespace Autoplay {

class MemoryDocuments final : public Sdk::DocumentDatabase {
public:
    Engine::Task<Sdk::DocumentSnapshot> GetAsync(std::string path) override {
        co_return Sdk::DocumentSnapshot{path, documents[path]};
    }
    Engine::Task<> SetAsync(std::string path, Engine::Json fields) override {
        documents[path] = std::move(fields);
        co_return;
    }
    Engine::Task<> UpdateAsync(std::string path, Engine::Json fields) override {
        co_return documents[path].update(fields);
    }
    Engine::Task<> DeleteAsync(std::string path) override { return SetAsync(std::move(path), nullptr); }

    // There is no server to wait for or to hear from, and no device copy.
    Engine::Task<std::optional<Sdk::DocumentSnapshot>> GetLastUsersCopyAsync(std::string) override {
        co_return std::nullopt;
    }
    Engine::Task<> WaitForPendingWritesAsync() override { co_return; }
    Engine::Subscription Listen(std::string, Listener) override { return {}; }
    void SetCacheSizeBytes(std::int64_t) override {}
    Engine::Task<> TerminateAsync() override { co_return; }
    Engine::Task<> ClearPersistenceAsync() override { co_return; }

private:
    std::map<std::string, Engine::Json> documents;
};

}  // namespace Autoplay
