/*
 * Reads the shipped tables into a map that a test can alter with Edited before LoadContent puts it
 * in use. The tables and texts live in singletons, so each load replaces what the last one set.
 */
#include "tests/support/game/shipped_content.h"

#include "engine/core/files.h"
#include "engine/core/program.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "tests/support/engine/engine_test.h"

namespace Testing {

using namespace Brackmoor;

TableFiles ShippedTableFiles() {
    TableFiles files;
    for (const auto& file : std::filesystem::directory_iterator(ShareDirectory() / "tables")) {
        // The key is the bare file name, such as "Localization.csv", which LoadContent looks up
        // below.
        files[file.path().filename()] = ReadFile(file);
    }
    return files;
}

void LoadContent(const TableFiles& files) {
    Data::TableDataManager& tables = Data::TableDataManager::Instance();
    tables.ResetInit();
    // Runs frames until the load is done and rethrows its exception.
    Await(tables.LoadTableData({files.begin(), files.end()}));

    LocalizationManager& texts = LocalizationManager::Instance();
    texts.LoadPreLocalization();
    Await(texts.LoadNimbraTable(files.at("Localization.csv")));
    texts.SetLanguage(LocalizationLanguage::EN);
}

// Works on a copy, so the caller's map stays as it was. Only the first match is replaced; a
// missing one throws, so a test can't run on an edit that changed nothing.
TableFiles Edited(TableFiles files, const std::string& file, const std::string& from, const std::string& to) {
    std::string& text = files.at(file);
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::invalid_argument(file + " has no \"" + from + '"');
    text.replace(at, from.size(), to);
    return files;
}

}  // namespace Testing
