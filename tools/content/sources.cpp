/*
 * Lists source files in a fixed order and splits them into lines that remember where they came
 * from. The content readers build on this, and pass that place to Reject when a line is wrong.
 */
#include "tools/content/sources.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace Content {
namespace {

std::vector<fs::path> EntriesOf(const fs::path& folder) {
    // Iterating over a missing folder would throw.
    if (!fs::is_directory(folder)) return {};
    std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    // The iterator's order is unspecified; sorting keeps generated ids stable between machines.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    auto entries = EntriesOf(folder);
    std::erase_if(entries, [&](const fs::path& entry) { return entry.extension() != extension; });
    return entries;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
    auto entries = EntriesOf(folder);
    std::erase_if(entries, [](const fs::path& entry) { return !fs::is_directory(entry); });
    return entries;
}

std::vector<SourceLine> ReadLines(const fs::path& file) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string& text : Engine::Split(Engine::ReadFile(file), '\n')) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++number;
        if (text.ends_with('\r')) text.pop_back();
        // A ';' starts a comment only in the first column.
        if (Engine::Trim(text).empty() || text.starts_with(';')) continue;
        lines.push_back({std::move(text), fmt::format("{}:{}", file.string(), number)});
    }
    return lines;
}

std::vector<std::string> Words(std::string_view text) {
    return Engine::Split(text, ' ', Engine::SplitOptions::RemoveEmptyEntries);
}

void Reject(std::string_view place, std::string_view problem) {
    throw Engine::InvalidDataException(fmt::format("{}: {}", place, problem));
}

}  // namespace Content
