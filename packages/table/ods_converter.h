// Turns an OpenDocument spreadsheet into the text of a table file. A tool for content work: the game reads
// CSV.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Korvin::Table::OdsConverter {

// The rows of every sheet, one after another. Throws, naming the file, when it cannot be read.
std::string ConvertToCsv(const std::filesystem::path& odsFilePath);

// The same from the spreadsheet's "content.xml".
std::string ConvertContentToCsv(std::string_view contentXml);

}  // namespace Korvin::Table::OdsConverter
