// Reads one table into its place in the data center, binds its references and runs its rows' hooks.
#pragma once

#include "packages/table/data/data_load.h"
#include "packages/table/data/make_reference_builder.h"
#include "packages/table/loaders/data_loader.h"

namespace Korvin::Table::Data::Internals {

template <ITableData Row, class Center>
class TableDataMaker final : public ITableDataMaker {
public:
    TableDataMaker(Center& dataCenter, DataContainer<Row>& container)
        : dataCenter(dataCenter), container(container) {}

    Engine::Task<> Load(std::shared_ptr<IDataLoader> loader) override {
        const std::string name = SimpleName<Row>();
        // This section stays open across the co_await. The summary is thread-local, so the load
        // must resume on the same thread, and nothing else there may open a section meanwhile.
        const auto section = DiagnasticReporter::BeginSection(name + "] ");
        try {
            *rows = co_await loader->Load<Row>(name);
        } catch (...) {
            // Reporting instead of throwing lets the remaining tables still be read, so one result
            // can list several failed files.
            DiagnasticReporter::Report(std::current_exception());
            DiagnasticReporter::Report(name + " load failed!.");
            co_return;
        }
        std::vector<const Row*> inOrder;
        inOrder.reserve(rows->size());
        for (const Row& row : *rows) inOrder.push_back(&row);
        // The container shares ownership of the rows, which must outlive this maker. A duplicate
        // key throws from here, outside the try above.
        container = DataContainer<Row>(std::move(inOrder), rows);
        // Pass the member itself, not a local copy: the binder keeps its address until Release.
        ReferenceBinderHelper::AddRange(container);
    }

    void MakeReference() override {
        // Build opens a section of its own, so it has to finish before the row sections begin.
        const auto statements = MakeReferenceBuilder<Row>::Build();
        if (statements.empty()) return;
        for (Row& row : *rows) {
            const auto section = DiagnasticReporter::BeginSection(DisplayName(row) + "] ");
            for (const auto& bind : statements) bind(row);
        }
    }

    void InvokeMethodWith(Hook hook) override {
        if constexpr (requires(Row row) { row.PostLoad(dataCenter); }) {
            if (hook == Hook::PostLoad) InvokeOnRows([this](Row& row) { return row.PostLoad(dataCenter); });
        }
        if constexpr (requires(Row row) { row.Validate(dataCenter); }) {
            if (hook == Hook::Validate) InvokeOnRows([this](Row& row) { return row.Validate(dataCenter); });
        }
    }

private:
    // A failing row does not end the loop. Hooks may change a row but not its Id or StringId,
    // which the container's indexes hash through their pointers.
    void InvokeOnRows(const std::function<DataLoadResult(Row&)>& hook) {
        for (Row& row : *rows) {
            const auto section = DiagnasticReporter::BeginSection(DisplayName(row) + "] ");
            if (const DataLoadResult result = hook(row); !result.IsSuccess())
                DiagnasticReporter::Report(result.Message);
        }
    }

    Center& dataCenter;
    DataContainer<Row>& container;
    // The container points into this vector, so its size must not change after Load.
    std::shared_ptr<std::vector<Row>> rows = std::make_shared<std::vector<Row>>();
};

}  // namespace Korvin::Table::Data::Internals
