// Finding the source files of the content, and reporting what is wrong with one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

namespace fs = std::filesystem;

// The files of a folder that have the extension, in name order; none when the folder is missing.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension);
std::vector<fs::path> FoldersIn(const fs::path& folder);

// A line of a source file, and where it stands as "file:number".
struct SourceLine {
    std::string Text;
    std::string Place;
};

// The lines that are neither blank nor comments (which begin with ';').
std::vector<SourceLine> ReadLines(const fs::path& file);

// The words of a text, as blanks separate them.
std::vector<std::string> Words(std::string_view text);

// Throws InvalidDataException with "place: problem".
[[noreturn]] void Reject(std::string_view place, std::string_view problem);

}  // namespace Content
