// What the document database's stand-in keeps on the device, in one SQLite file: each account's documents as
// the server last gave them, and its writes that the server does not have yet. The calls block, so they
// belong on the pool, one at a time. Failures are IOExceptions that name the file.
#pragma once

#include <memory>

#include "engine/core/database.h"
#include "engine/core/json.h"

namespace Sdk {

struct StoredDocument {
    std::int64_t Revision = 0;
    // Null for a document known not to exist.
    Engine::Json Fields;
};

struct DocumentWrite {
    // Stored as numbers.
    enum class Operation { Set = 0, Update = 1, Delete = 2 };

    Operation Kind{};
    std::string Path;
    Engine::Json Fields;
    // Its place in the queue.
    std::int64_t Id = 0;
};

class DeviceCopy {
public:
    // The file is opened on first use. A damaged one is reported, set aside and replaced by an empty one.
    explicit DeviceCopy(std::filesystem::path file) : file(std::move(file)) {}

    // With the queued writes applied. Nothing when the device cannot know the document.
    std::optional<StoredDocument> Read(const std::string& account, const std::string& path);
    // Ignores an older revision than the one it has. Documents stored longest ago make room.
    void Store(const std::string& account, const std::string& path, const StoredDocument& document);

    // The account that saved last on this device, else that of the newest queued write or stored document,
    // the first of them that has the document `collection/<account>`; with that document as Read has it.
    // Nothing when none has it.
    std::optional<std::pair<std::string, StoredDocument>> ReadLastUsers(const std::string& collection);

    void Enqueue(const std::string& account, const DocumentWrite& write);
    std::optional<DocumentWrite> OldestWrite(const std::string& account);
    // Takes a write off the queue and stores what the server made of it, as one step.
    void Settle(const std::string& account, const DocumentWrite& write,
                const std::optional<StoredDocument>& result);
    // Takes a write that the server refused off the queue, so that it holds up no other, and keeps it: reads
    // still see it, until the server takes a later write of its document.
    void Refuse(const std::string& account, const DocumentWrite& write);

    void Erase();

    std::int64_t CacheSizeBytes = std::int64_t{100} << 20;

private:
    Engine::Database& Open();
    void Verify(Engine::Database& opened) const;
    void SetAside(const std::string& reason);
    // The fields' text, once the row has passed its checksum.
    const std::string& Unseal(const Engine::SqlRow& row) const;
    DocumentWrite ReadWrite(const Engine::SqlRow& row) const;

    std::filesystem::path file;
    std::unique_ptr<Engine::Database> database;
};

}  // namespace Sdk
