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

    // The rows of the table of that name, read before it returns: a missing table or a reading error is
    // thrown at the call.
    template <class Row>
    Engine::Task<std::vector<Row>> Load(const std::string& name) {
        return Ready(TambleCsv::CsvConvert::DeserializeArray<Row>(LoadText(name)));
    }

protected:
    // The table's CSV text, which the source keeps.
    virtual std::string_view LoadText(const std::string& name) = 0;

private:
    template <class T>
    static Engine::Task<T> Ready(T value) {
        co_return value;
    }
};

// CSV text by table name.
using FileContentMap = std::map<std::string, std::string>;

class InMemoryDataLoader final : public IDataLoader {
public:
    explicit InMemoryDataLoader(FileContentMap fileContentMap) : fileContentMap(std::move(fileContentMap)) {}

    // Null when there is no such table.
    const std::string* GetContent(const std::string& name) const;

private:
    std::string_view LoadText(const std::string& name) override;

    const FileContentMap fileContentMap;
};

}  // namespace Korvin::Table
