// What loading tables costs: the shipped ones, and one table as it grows.
#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/core/program.h"
#include "game/data/tables/table_data_center.h"
#include "packages/table/loaders/data_service_loader.h"

namespace {

using namespace Korvin::Table;

struct OneTable {
    Data::DataContainer<Brackmoor::Data::Common> Rows;
};
BOOST_DESCRIBE_STRUCT(OneTable, (), (Rows))

template <class Center>
void MeasureLoad(benchmark::State& state, const DataLoaderFactory::Files& files) {
    for (auto _ : state) {
        const auto source = DataLoaderFactory::GetDictionaryFromBytes(files).Result();
        const Data::LoadResult result = Data::DataService<Center>::LoadAll(source, true).Result();
        if (!result) return state.SkipWithError(result.ErrorMessage.c_str());
    }
}

void LoadShippedTables(benchmark::State& state) {
    DataLoaderFactory::Files files;
    for (const auto& file : std::filesystem::directory_iterator(Engine::ShareDirectory() / "tables")) {
        files.emplace_back(file.path().filename(), Engine::ReadFile(file));
    }
    MeasureLoad<Brackmoor::Data::TableDataCenter>(state, files);
}
BENCHMARK(LoadShippedTables)->Unit(benchmark::kMillisecond);

void LoadTableOfRows(benchmark::State& state) {
    std::string text = "Id,StringId,Value01,Value02\nint,string,int[],int[]\n";
    for (int id = 0; id < state.range(0); ++id)
        text += Engine::Format("{0:D6},Row_{0:D6},1|20|300,4000\n", id);
    MeasureLoad<OneTable>(state, {{"Common.csv", text}});
}
BENCHMARK(LoadTableOfRows)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
