// How this game's table files are laid out.
#pragma once

#include <string>

#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Table {

struct KorvinTableSetting : ZombieObject<KorvinTableSetting> {
    // The first line of data, counted from 1 among the lines that are not empty.
    int DataStartLine = 0;
    // Marks the header cells of comment columns.
    std::string SkipColumnPrefix = "~";
    std::string CustomArraySplit;
    // The end of the key of every encrypted source.
    std::string BaseKey;

    // What separates the elements of an array cell.
    char CustomArraySegment() const {
        if (CustomArraySplit.empty())
            throw Engine::InvalidOperationException("KorvinTableSetting lacks CustomArraySplit.");
        return CustomArraySplit.front();
    }
};
BOOST_DESCRIBE_STRUCT(KorvinTableSetting, (), (DataStartLine, SkipColumnPrefix, CustomArraySplit, BaseKey))

}  // namespace Korvin::Table
