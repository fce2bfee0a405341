/*
 * Checks the Common table and throws at the first required parameter that has no value, so that
 * later readers may take the front of a value list without testing it.
 */
#include "game/data/tables/table_data_center.h"

namespace Brackmoor::Data {

Korvin::Table::Data::DataLoadResult TableDataCenter::Validate() const {
    const auto require = [this](const char* key, std::vector<int> Data::Common::* values) {
        const Data::Common* row = Common.GetData(key);
        if (row && !(row->*values).empty()) return;
        throw Engine::InvalidDataException(Engine::Format("The Common table lacks a value of \"{0}\".", key));
    };
    using namespace CommonKey;
    for (const char* key : {DefaultHeart, MaxStamina, TimeChargeStamina, TutorialStage, FreeUnitReroll}) {
        require(key, &Data::Common::Value01);
    }
    // A cost needs both halves: the item id in Value01 and the count in Value02.
    for (const char* cost : {CostUnitReroll, ContinueCost}) {
        require(cost, &Data::Common::Value01);
        require(cost, &Data::Common::Value02);
    }
    return Korvin::Table::Data::DataLoadResult::Success();
}

}  // namespace Brackmoor::Data
