// Loads a data center: a described record whose DataContainer members are tables, each read from the file
// named after its row type. Main thread only, one load at a time.
//
// Once all are read, references are bound, and then the hooks run: PostLoad() of the center, PostLoad(center)
// of every row, and Validate likewise. All are optional. A row's hook fails the load through its
// DataLoadResult, the center's only by throwing.
#pragma once

#include <optional>

#include "engine/scene/frame_loop.h"
#include "packages/table/data/table_data_maker.h"

namespace Korvin::Table::Data {

// Specialise it as true for a container member that the service should leave alone.
template <auto Member>
inline constexpr bool IgnoreLoadDataContainer = false;

template <class Center>
class DataService {
public:
    // Unless forced, only the first call loads, and later ones answer its result, even a failure.
    static Engine::Task<LoadResult> LoadAll(std::shared_ptr<IDataLoader> loader, bool isForceLoad) {
        // What was loaded serves the application's run.
        static const Engine::Subscription forgetting = Engine::FrameLoop::Stopped().Subscribe([] {
            loadResult.reset();
            dataCenter.reset();
        });
        if (!loadResult || isForceLoad) {
            const auto center = std::make_shared<Center>();
            loadResult = co_await Internals::Run(Plan(*center), std::move(loader));
            if (loadResult->Success) dataCenter = center;
        }
        co_return *loadResult;
    }

    // That of the last load that succeeded, or null.
    static std::shared_ptr<const Center> GetDataCenter() { return dataCenter; }

private:
    static Internals::DataLoad Plan(Center& center) {
        Internals::DataLoad load;
        ForEachMember<Center>([&]<class Member>(Member) {
            if constexpr (!IgnoreLoadDataContainer<Member::pointer>)
                AddTable(load, center, center.*Member::pointer);
        });
        load.InvokeCenterHook = [&center](Internals::Hook hook) { InvokeHook(center, hook); };
        return load;
    }

    template <class Row>
    static void AddTable(Internals::DataLoad& load, Center& center, DataContainer<Row>& table) {
        if constexpr (std::is_abstract_v<Row>) {
            load.LateAllocations.push_back(
                [&table] { table = Internals::ReferenceBinder<Row>::MakeContainer(); });
        } else {
            load.Makers.push_back(std::make_unique<Internals::TableDataMaker<Row, Center>>(center, table));
        }
    }
    // Any other member is no table.
    static void AddTable(Internals::DataLoad&, Center&, const auto&) {}

    static void InvokeHook(Center& center, [[maybe_unused]] Internals::Hook hook) {
        if constexpr (requires { center.PostLoad(); }) {
            if (hook == Internals::Hook::PostLoad) center.PostLoad();
        }
        if constexpr (requires { center.Validate(); }) {
            if (hook == Internals::Hook::Validate) center.Validate();
        }
    }

    static inline std::shared_ptr<const Center> dataCenter;
    static inline std::optional<LoadResult> loadResult;
};

}  // namespace Korvin::Table::Data
