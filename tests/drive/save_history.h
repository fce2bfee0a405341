// What a device's cloud documents may hold, after the writes it has made and the moments the store reported
// each on the disk. A write that was reported there must be read back, whatever happened to the process
// since; one that was not may or may not be. The journal of the drive feeds it, across runs of the game.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Drive {

class SaveHistory {
public:
    enum class Kind { Set, Update, Delete };
    // Where a read began: the writes reported on the disk by then are the ones it must hold.
    using ReadStart = std::int64_t;

    // A run of the game begins: the writes that the last one left unreported may or may not have landed.
    void NewRun() { ++run; }
    // Numbers go up across runs.
    void Begin(std::int64_t number, const std::string& path, Kind kind, Engine::Json fields);
    void Durable(std::int64_t number);
    void Failed(std::int64_t number);
    std::int64_t LastNumber() const { return lastNumber; }

    ReadStart StartRead() const { return durableCount; }
    // Empty when the read holds every write it must and nothing that was never written; else why not. Either
    // way the read is what later writes build on.
    std::optional<std::string> Read(const std::string& path, ReadStart start, const Engine::Json& fields);
    // The device copy was erased: what it held but had not sent may be gone.
    void Forget();

    // Whether a copy, such as the server's, is one of the states that the document has had.
    bool HasHeld(const std::string& path, const Engine::Json& fields) const;
    // After every write, or nothing when that is not known.
    std::optional<Engine::Json> Latest(const std::string& path) const;
    std::vector<std::string> Paths() const;
    // Member order carries no meaning in a document.
    static bool Same(const Engine::Json& left, const Engine::Json& right);

    // The writes that a read was required to hold, over all reads.
    int CheckedWrites() const { return checkedWrites; }

private:
    struct Write {
        std::int64_t Number = 0;
        SaveHistory::Kind Kind{};
        Engine::Json Fields;
        int Run = 0;
        bool Failed = false;
        // Its place among the writes reported on the disk; 0 until then.
        std::int64_t DurableAt = 0;
    };
    struct Document {
        // As last read; nothing before the first read.
        std::optional<Engine::Json> Base;
        std::vector<Write> Writes;
        std::set<std::string> Held;
    };

    // Nothing stands for a state that is not known.
    static std::optional<Engine::Json> Apply(std::optional<Engine::Json> state, const Write& write);
    static std::optional<Engine::Json> Replay(const Document& document);
    Write* Find(std::int64_t number);

    std::map<std::string, Document> documents;
    std::map<std::int64_t, std::string> pathOf;
    std::int64_t lastNumber = 0;
    std::int64_t durableCount = 0;
    int run = 0;
    int checkedWrites = 0;
};

}  // namespace Drive
