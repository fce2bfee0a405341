// The steps of one load, apart from the types that it fills.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "packages/table/data/load_result.h"

namespace Korvin::Table {
class IDataLoader;
}

namespace Korvin::Table::Data::Internals {

enum class Hook { PostLoad, Validate };

// The worker of one table.
class ITableDataMaker {
public:
    virtual ~ITableDataMaker() = default;

    // A table that cannot be read is reported; a duplicate key is thrown.
    virtual Engine::Task<> Load(std::shared_ptr<IDataLoader> loader) = 0;
    virtual void MakeReference() = 0;
    virtual void InvokeMethodWith(Hook hook) = 0;
};

struct DataLoad {
    std::vector<std::unique_ptr<ITableDataMaker>> Makers;
    // The tables of abstract row types, made from the others.
    std::vector<std::function<void()>> LateAllocations;
    std::function<void(Hook)> InvokeCenterHook;
};

// Never throws for a fault in the data: every problem is a line of the result's error text.
Engine::Task<LoadResult> Run(DataLoad load, std::shared_ptr<IDataLoader> loader);

}  // namespace Korvin::Table::Data::Internals
