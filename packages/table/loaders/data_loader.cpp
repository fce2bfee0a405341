/*
 * Looks tables up by exact name in the map given at construction; that map is const, so the
 * pointers and views handed out stay valid while the loader lives.
 */
#include "packages/table/loaders/data_loader.h"

#include "packages/table/table_log.h"

namespace Korvin::Table {

const std::string* InMemoryDataLoader::GetContent(const std::string& name) const {
    const auto found = fileContentMap.find(name);
    return found == fileContentMap.end() ? nullptr : &found->second;
}

std::string_view InMemoryDataLoader::LoadText(const std::string& name) {
    if (const std::string* text = GetContent(name)) return *text;
    throw TableLog::Fatal(Engine::ArgumentException("존재하지 않는 데이터입니다. 이름 : \"" + name + '"'));
}

}  // namespace Korvin::Table
