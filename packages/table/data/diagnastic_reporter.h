// Collects the problems of a load as lines of text. There is one collection for the process, so loads are
// made one at a time.
#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace Korvin::Table::Data::Internals::DiagnasticReporter {

// While it lives, the lines reported on this thread begin with its summary.
class [[nodiscard]] SectionGuard {
public:
    // Sections do not nest: throws InvalidOperationException inside another.
    explicit SectionGuard(std::string summary);
    SectionGuard(const SectionGuard&) = delete;
    SectionGuard& operator=(const SectionGuard&) = delete;
    ~SectionGuard();
};

SectionGuard BeginSection(std::string summary);

void Report(std::string_view message, std::source_location where = std::source_location::current());
void Report(const std::exception_ptr& error);
void Warning(std::string_view message, std::source_location where = std::source_location::current());

// The length of the error text: above 0 once there has been any error.
std::size_t Count();
std::string ErrorMessage();
std::string WarningMessage();
void Clear();

}  // namespace Korvin::Table::Data::Internals::DiagnasticReporter
