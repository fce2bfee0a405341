// Turns an OpenDocument spreadsheet into the text of a table file. A tool for content work: the game reads
// CSV.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Korvin::Table::OdsConverter {

// The rows of every sheet, one after another. Throws, naming the file, when it cannot be read.
std::string ConvertToCsv(const std::filesystem::path& odsFilePath);

// The same from the spreadsheet's "content.xml".
std::string ConvertContentToCsv(std::string_view contentXml);
// One text for each column position of a row element.
std::vector<std::string> ParseCells(pugi::xml_node row);

}  // namespace Korvin::Table::OdsConverter
