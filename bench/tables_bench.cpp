// What loading tables costs: the shipped ones, and one table as it grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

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
void Load(benchmark::State& state, const DataLoaderFactory::Files& files) {
    const auto source = DataLoaderFactory::GetDictionaryFromBytes(files).Result();
    const Data::LoadResult result = Data::DataService<Center>::LoadAll(source, true).Result();
    if (!result) state.SkipWithError(result.ErrorMessage.c_str());
}

void LoadShippedTables(benchmark::State& state) {
    DataLoaderFactory::Files files;
    for (const auto& file : std::filesystem::directory_iterator(Engine::ShareDirectory() / "tables")) {
        files.emplace_back(file.path().filename(), Engine::ReadFile(file));
    }
    for (auto _ : state) Load<Brackmoor::Data::TableDataCenter>(state, files);
}
BENCHMARK(LoadShippedTables)->Unit(benchmark::kMillisecond);

DataLoaderFactory::Files TableOf(int rows) {
    std::string text = "Id,StringId,Value01,Value02\nint,string,int[],int[]\n";
    for (int id = 0; id < rows; ++id) text += Engine::Format("{0:D6},Row_{0:D6},1|20|300,4000\n", id);
    return {{"Common.csv", text}};
}

// Seconds for one load, which includes freeing a table of the same size.
double TimeReload(benchmark::State& state, const DataLoaderFactory::Files& files) {
    Load<OneTable>(state, files);
    const auto start = std::chrono::steady_clock::now();
    Load<OneTable>(state, files);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two sizes take turns and each is judged by its best time, so that other work on the machine stays out
// of their ratio.
void LoadTenTimesTheRows(benchmark::State& state) {
    const DataLoaderFactory::Files small = TableOf(10'000), large = TableOf(100'000);
    double bestSmall = INFINITY, bestLarge = INFINITY;
    for (auto _ : state) {
        bestSmall = std::min(bestSmall, TimeReload(state, small));
        bestLarge = std::min(bestLarge, TimeReload(state, large));
    }
    state.counters = {
        {"ms_10k", bestSmall * 1000}, {"ms_100k", bestLarge * 1000}, {"ratio", bestLarge / bestSmall}};
}
BENCHMARK(LoadTenTimesTheRows)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
