/*
 * Takes content.xml out of an OpenDocument archive and writes each table row element as one CSV
 * line. ConvertContentToCsv walks the rows, ParseCells expands repeated cells into columns, and
 * Quoted prepares each text for CSV. Elements are matched by namespace and local name, so a
 * document is free to choose its prefixes.
 */
#include "packages/table/ods_converter.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "packages/zip/zip_archive.h"

namespace Korvin::Table::OdsConverter {
namespace {

constexpr std::string_view TableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view TextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
// The width of a sheet. A larger repeat count would only make a small file fill the memory.
constexpr int MostColumns = 16384;

// The XML library knows no namespaces, so a prefix is looked up in the declarations around the element.
bool HasName(pugi::xml_node scope, std::string_view written, std::string_view ns,
             std::string_view localName) {
    const std::size_t colon = written.find(':');
    // Without a colon, npos + 1 wraps around to 0 and the whole name is compared.
    if (written.substr(colon + 1) != localName) return false;
    const std::string declaration =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(written.substr(0, colon));
    for (; scope; scope = scope.parent()) {
        // The nearest declaration decides, even if one farther out would match, because an inner
        // declaration hides the outer ones.
        if (const pugi::xml_attribute declared = scope.attribute(declaration.c_str()))
            return declared.value() == ns;
    }
    return false;
}

bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view localName) {
    return HasName(node, node.name(), ns, localName);
}

// In document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node root) {
    // The walk covers the nodes below the root, not the root itself. A null root gives an empty
    // list, which CellText relies on for a cell without a paragraph.
    struct Collector : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> Nodes;
        bool for_each(pugi::xml_node& node) override {
            Nodes.push_back(node);
            return true;
        }
    } collector;
    root.traverse(collector);
    return std::move(collector.Nodes);
}

// A run of equal cells is stored as one element with a count: "x" with a count of 3 stands for
// three columns. No attribute means 1, and a negative count becomes 0, which adds no column. Text
// that is no integer, or a count above MostColumns, throws.
int RepeatCount(pugi::xml_node cell) {
    for (const pugi::xml_attribute attribute : cell.attributes()) {
        if (!HasName(cell, attribute.name(), TableNs, "number-columns-repeated")) continue;
        const std::optional<int> count = Engine::ParseInteger(attribute.value());
        if (count && *count <= MostColumns) return std::max(*count, 0);
        throw Engine::InvalidDataException(std::string("A cell is repeated \"") + attribute.value() +
                                           "\" times.");
    }
    return 1;
}

// Only a cell's first paragraph counts.
std::string CellText(pugi::xml_node cell) {
    const pugi::xml_node paragraph =
        cell.find_child([](pugi::xml_node child) { return IsElement(child, TextNs, "p"); });
    std::string text;
    // Elements have an empty value, so only text adds anything: "a" followed by a span holding "b"
    // gives "ab".
    for (const pugi::xml_node node : Descendants(paragraph)) text += node.value();
    return text;
}

// A cell that has quotes of its own is taken to be written for the CSV reader already.
std::string Quoted(std::string text) {
    // So 1,2 is wrapped in quotes, while a cell that already reads "1,2" with its quotes passes
    // unchanged.
    const bool needsQuotes =
        text.find_first_of(",\r\n") != std::string::npos && !Engine::Contains(text, "\"");
    return needsQuotes ? '"' + text + '"' : text;
}

}  // namespace

std::vector<std::string> ParseCells(pugi::xml_node row) {
    std::vector<std::string> cells;
    for (const pugi::xml_node node : Descendants(row)) {
        if (!IsElement(node, TableNs, "table-cell")) continue;
        cells.insert(cells.end(), static_cast<std::size_t>(RepeatCount(node)), CellText(node));
    }
    return cells;
}

std::string ConvertToCsv(const std::filesystem::path& odsFilePath) {
    try {
        // The whole archive is unpacked before the first name is compared.
        for (const auto& [name, bytes] : ReadZip(Engine::ReadFile(odsFilePath))) {
            if (name == "content.xml") return ConvertContentToCsv(bytes);
        }
        throw Engine::InvalidDataException("The archive has no content.xml.");
    } catch (Engine::InvalidDataException& error) {
        // The exception is caught by reference and rethrown as the same object, so the new message
        // travels with it. Exceptions of unrelated types pass without the path.
        error.SetMessage(odsFilePath.string() + ": " + error.Message());
        throw;
    }
}

std::string ConvertContentToCsv(std::string_view contentXml) {
    pugi::xml_document document;
    // By default the parser drops text made only of whitespace, and a space standing alone between
    // two spans would vanish from the cell.
    const auto parsed = document.load_buffer(contentXml.data(), contentXml.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw Engine::InvalidDataException(std::string("content.xml cannot be read: ") +
                                           parsed.description());
    std::vector<std::string> rows;
    for (const pugi::xml_node node : Descendants(document)) {
        if (!IsElement(node, TableNs, "table-row")) continue;
        std::vector<std::string> cells = ParseCells(node);
        // Quoting happens here and not in ParseCells, whose callers get the plain cell texts.
        std::ranges::transform(cells, cells.begin(), Quoted);
        rows.push_back(Engine::Join(cells, ","));
    }
    return Engine::Join(rows, "\r\n");
}

}  // namespace Korvin::Table::OdsConverter
