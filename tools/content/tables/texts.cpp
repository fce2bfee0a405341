/*
 * Reads the translations of every topic and joins them into one table. ReadTopic finds columns by
 * name and stores translations in the order of LanguageCodes, so from there on a language is just
 * an index. JoinTexts writes them in that same order.
 */
#include "tools/content/tables/texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Content {
namespace {

// A cell that holds a comma stands in double quotes, inside which a double quote is written twice.
std::vector<std::string> CellsOf(const SourceLine& line) {
    // Starts with one empty cell, so "a,,b" gives three cells and an empty one is kept.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t at = 0; at < line.Text.size(); ++at) {
        const char character = line.Text[at];
        // Must come before the test for a single quote, or a doubled one would close the cell. In
        // "a ""b"", c",d the cells are a "b", c and d.
        if (quoted && line.Text.compare(at, 2, "\"\"") == 0) {
            // Takes the first quote; this increment and the loop's own step over both.
            cells.back() += line.Text[at++];
        } else if (character == '"' && (quoted || cells.back().empty())) {
            // Outside quotes, a quote opens only an empty cell; in 5" it is plain text.
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
    }
    // A quoted cell cannot run on to the next line, as lines were split beforehand.
    if (quoted) Reject(line.Place, "a quote is not closed");
    return cells;
}

void ReadTopic(const fs::path& file, std::vector<Text>& texts) {
    const auto lines = ReadLines(file);
    if (lines.empty()) return;
    const auto header = CellsOf(lines.front());
    const auto columnOf = [&](std::string_view name) {
        const auto found = std::ranges::find(header, name);
        if (found == header.end()) Reject(lines.front().Place, fmt::format("the header lacks {}", name));
        return static_cast<size_t>(found - header.begin());
    };

    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const auto cells = CellsOf(*line);
        // Makes every index that columnOf returns valid for this row as well.
        if (cells.size() != header.size()) {
            Reject(line->Place,
                   fmt::format("{} cells, where the header has {}", cells.size(), header.size()));
        }
        Text text{cells[columnOf("StringId")], {}, file.stem(), line->Place};
        std::ranges::transform(LanguageCodes, text.Translations.begin(),
                               [&](std::string_view code) { return cells[columnOf(code)]; });
        texts.push_back(std::move(text));
    }
}

}  // namespace

std::vector<Text> ReadTexts(const fs::path& folder) {
    std::vector<Text> texts;
    for (const fs::path& file : FilesIn(folder, ".csv")) ReadTopic(file, texts);
    return texts;
}

std::string JoinTexts(const std::vector<Text>& texts) {
    std::string joined = fmt::format("Id,StringId,{}\nint,string", fmt::join(LanguageCodes, ","));
    for (size_t language = 0; language < LanguageCodes.size(); ++language) joined += ",string";
    // Ids follow file name and line order, so inserting a text shifts the ids after it.
    int id = 0;
    for (const Text& text : texts) {
        // Each record brings its own leading line break; the last line end is added on return.
        joined += fmt::format("\n{},{},\"{}\"", ++id, text.Key, fmt::join(text.Translations, "\",\""));
    }
    return joined + '\n';
}

}  // namespace Content
