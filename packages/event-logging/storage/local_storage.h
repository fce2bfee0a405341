// The folder of stored events, one file each. Its operations block, and any thread may call them. Every
// object stands for the same folder, so they share one lock and one count.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/bytes.h"

namespace Korvin::Analytics::EventLogging {

class LocalStorage {
public:
    explicit LocalStorage(int maxFileCount);

    int CurrentFileCount() const;
    bool HasLoadableData() const { return CurrentFileCount() > 0; }

    // A full folder drops files to make room.
    void Save(const std::string& key, Engine::ByteView data) const;
    // Reads any one file and deletes it. Throws FileNotFoundException when there is none.
    Engine::Bytes Dequeue() const;
    void ClearAll() const;

private:
    std::filesystem::path folder;
    int maxFileCount;
};

}  // namespace Korvin::Analytics::EventLogging
