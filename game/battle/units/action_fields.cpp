/*
 * Looks up action rows by name and reports gaps in the tables through a log that speaks once, then
 * lets the caller go on.
 */
#include "game/battle/units/action_fields.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {

const Data::Actions* FindAction(const std::string& name) {
    const Data::Actions* const row = Data::TableDataManager::Instance().GetAction(name);
    if (!row) Log::ErrorOnce(Format("There is no Actions row \"{0}\"", name));
    return row;
}

ActionList FindActions(std::span<const std::string> names) {
    ActionList rows;
    for (const std::string& name : names) {
        // A missing row leaves no gap: three names with the second unknown give two rows, so
        // indices no longer match the names.
        if (const Data::Actions* row = FindAction(name)) rows.push_back(row);
    }
    return rows;
}

void ReportShortList(const std::string& rowName, std::size_t index) {
    Log::ErrorOnce(Format("The row \"{0}\" has a list that lacks entry {1}", rowName, index));
}

}  // namespace Brackmoor::Game
