// How TableDataManager comes by its tables.
#include "game/data/tables/table_data_center.h"
#include "game/data/tables/table_data_manager.h"
#include "packages/logging/package_log.h"
#include "packages/table/loaders/data_service_loader.h"

namespace Brackmoor::Data {
namespace {

using Korvin::KLog;
using Korvin::Table::DataServiceLoader;
using TableService = Korvin::Table::Data::DataService<TableDataCenter>;

constexpr const char* FolderName = "TableDatas";

// Every set that was ever loaded: whoever took a row from an earlier one may still be reading it.
std::vector<std::shared_ptr<const TableDataCenter>> loadedSets;

}  // namespace

Task<> TableDataManager::LoadTableData(std::vector<std::pair<std::string, Bytes>> datas) {
    if (std::exchange(isInit, true)) co_return;
    try {
        const auto serviceLoader = DataServiceLoader::CreateFromNimbra<TableDataCenter>();
        co_await Load(serviceLoader, co_await serviceLoader->GetLoaderFromNimbraAsync(std::move(datas)));
    } catch (...) {
        FailLoad();
    }
}

Task<> TableDataManager::LoadTableData() {
    if (std::exchange(isInit, true)) co_return;
    try {
        const auto serviceLoader = co_await DataServiceLoader::Create<TableDataCenter>(FolderName);
        co_await Load(serviceLoader, co_await serviceLoader->GetLoaderPathAsync());
    } catch (...) {
        FailLoad();
    }
    KLog::Debug(Format("[AssetInfoData]  tableDataCenter.Tile Count : {0}", Tables().Tile.Count()));
    KLog::Debug(Format("[AssetInfoData]  tableDataCenter.Map Count : {0}", Tables().Map.Count()));
    KLog::Debug(Format("[AssetInfoData]  tableDataCenter.Buff Count : {0}", Tables().Buff.Count()));
    KLog::Debug("LoadTableData Successed");
}

Task<> TableDataManager::Load(std::shared_ptr<Korvin::Table::IDataServiceLoader> serviceLoader,
                              std::shared_ptr<Korvin::Table::IDataLoader> source) {
    // Forced: only a first load or new files get past isInit, and the service would answer its old result.
    const auto result = co_await serviceLoader->LoadAsync(std::move(source), true);
    if (!result.Success) throw InvalidDataException(result.ErrorMessage);
    tableDataCenter = loadedSets.emplace_back(TableService::GetDataCenter()).get();
}

// It ends the start-up rather than go on with the old tables or none: no screen can be drawn without its
// rows, and the start-up's failure popup offers the reload. Were the guard left set, a retry would pass for a
// success.
void TableDataManager::FailLoad() {
    isInit = false;
    const std::string message = "LoadTableData Failed : " + ErrorMessage(std::current_exception());
    KLog::Error(message);
    throw InvalidDataException(message);
}

}  // namespace Brackmoor::Data
