/*
 * Carries out a load as a coroutine: tables are read one after another, containers of abstract row
 * types are made from them, and then the phases run. Success and both texts of the result come
 * from DiagnasticReporter.
 */
#include "packages/table/data/data_load.h"

#include "engine/core/subscription.h"
#include "packages/table/data/reference_binder.h"

namespace Korvin::Table::Data::Internals {
namespace {

// Each phase runs only if there has been no error so far.
void RunPhases(const DataLoad& load) {
    const auto phase = [](const auto& run) {
        if (DiagnasticReporter::Count() == 0) run();
    };
    phase([&] {
        for (const auto& maker : load.Makers) maker->MakeReference();
    });
    // A phase that has begun goes through all makers, so one failing PostLoad still lets other
    // tables report theirs, but Validate is then skipped.
    for (const Hook hook : {Hook::PostLoad, Hook::Validate}) {
        phase([&] { load.InvokeCenterHook(hook); });
        phase([&] {
            for (const auto& maker : load.Makers) maker->InvokeMethodWith(hook);
        });
    }
}

}  // namespace

Engine::Task<LoadResult> Run(DataLoad load, std::shared_ptr<IDataLoader> loader) {
    // This also runs for a load that is abandoned half-way.
    const Engine::Subscription cleanUp([] {
        ReferenceBinderHelper::Release();
        DiagnasticReporter::Clear();
    });
    try {
        for (const auto& maker : load.Makers) co_await maker->Load(loader);
        for (const auto& allocate : load.LateAllocations) allocate();
        RunPhases(load);
    } catch (...) {
        DiagnasticReporter::Report(std::current_exception());
    }
    // The result copies the texts out before cleanUp is destroyed and clears them.
    co_return LoadResult{DiagnasticReporter::Count() == 0, DiagnasticReporter::WarningMessage(),
                         DiagnasticReporter::ErrorMessage()};
}

}  // namespace Korvin::Table::Data::Internals
