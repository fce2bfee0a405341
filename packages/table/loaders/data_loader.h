// A source of tables.
#pragma once

#include <map>
#include <string>

#include "engine/core/task.h"
#include "packages/table/csv/csv_convert.h"

namespace Korvin::Table {

class IDataLoader {
public:
    virtual ~IDataLoader() = default;

    // The rows of the table of that name. The source must outlive the task.
    template <class Row>
    Engine::Task<std::vector<Row>> Load(std::string name) {
        co_return TambleCsv::CsvConvert::DeserializeArray<Row>(co_await LoadText(std::move(name)));
    }

protected:
    // The table's CSV text, which the source keeps.
    virtual Engine::Task<std::string_view> LoadText(std::string name) = 0;
};

// CSV text by table name.
using FileContentMap = std::map<std::string, std::string>;

class InMemoryDataLoader final : public IDataLoader {
public:
    explicit InMemoryDataLoader(FileContentMap fileContentMap) : fileContentMap(std::move(fileContentMap)) {}

    // Null when there is no such table.
    const std::string* GetContent(const std::string& name) const;

private:
    Engine::Task<std::string_view> LoadText(std::string name) override;

    const FileContentMap fileContentMap;
};

}  // namespace Korvin::Table
