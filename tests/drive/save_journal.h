// The cloud document database of the game, with a journal beside it. The journal is a file of JSON lines,
// kept across runs of the game on one device: each write is noted as it is handed to the store, and again
// once the store reports it on the disk. Each document that the game reads is checked against it, and so is
// the services' copy when the services run in this process. A read that lacks a write reported on the disk,
// or holds something never written, is logged as an error and noted in the journal as a fault, so that even a
// run killed at that moment leaves it behind.
#pragma once

#include <filesystem>

#include "sdk/cloud/document_database.h"
#include "tests/drive/save_history.h"

namespace Services {
class Server;
}

namespace Drive {

class SaveJournal final : public Sdk::DocumentDatabase {
public:
    // The stand-in is made on first use, so this may be installed before the data folder is open. A torn last
    // line, left by a killed run, is dropped.
    explicit SaveJournal(std::filesystem::path file);
    ~SaveJournal() override;

    // Null when the services run in another process.
    Services::Server* Services = nullptr;

    Engine::Task<Sdk::DocumentSnapshot> GetAsync(std::string path) override;
    Engine::Task<> SetAsync(std::string path, Engine::Json fields) override;
    Engine::Task<> UpdateAsync(std::string path, Engine::Json fields) override;
    Engine::Task<> DeleteAsync(std::string path) override;
    Engine::Task<std::optional<Sdk::DocumentSnapshot>> GetLastUsersCopyAsync(std::string collection) override;
    Engine::Task<> WaitForPendingWritesAsync() override;
    Engine::Subscription Listen(std::string path, Listener listener) override;
    void SetCacheSizeBytes(std::int64_t bytes) override;
    Engine::Task<> TerminateAsync() override;
    Engine::Task<> ClearPersistenceAsync() override;

    // Once every write of the signed-in cloud user has reached the services: that user's documents that
    // differ there from their last write.
    std::vector<std::string> CompareWithServices() const;

private:
    Engine::Task<> Write(SaveHistory::Kind kind, std::string path, Engine::Json fields);
    void CheckServicesCopy(const std::string& path);
    // Null when they have none.
    Engine::Json ServicesCopy(const std::string& path) const;
    void Fault(const std::string& text);
    void Replay(const std::string& text);
    void Note(const Engine::Json& line);
    DocumentDatabase& Real();

    const std::filesystem::path file;
    int descriptor = -1;
    SaveHistory history;
    std::unique_ptr<DocumentDatabase> real;
};

}  // namespace Drive
