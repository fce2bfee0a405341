/*
 * Gathers errors and warnings in two separate strings, from which a load builds its result before
 * calling Clear. A SectionGuard sets the prefix that Line puts before each message.
 */
#include "packages/table/data/diagnastic_reporter.h"

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "packages/table/table_log.h"

namespace Korvin::Table::Data::Internals::DiagnasticReporter {
namespace {

std::string errorBuilder;
std::string warningBuilder;
thread_local std::string currentSummary;

std::string Line(std::string_view message, std::source_location where) {
    const std::string file = std::filesystem::path(where.file_name()).filename();
    return Engine::Format("{0}{1} ({2}:{3})\n", currentSummary, message, file, where.line());
}

}  // namespace

SectionGuard::SectionGuard(std::string summary) {
    if (!currentSummary.empty()) {
        // Thrown before the assignment, and a guard whose constructor throws is not destroyed, so
        // the outer section keeps its summary.
        throw TableLog::Fatal(Engine::InvalidOperationException(
            "duplicated guard in same thread!. cur:" + currentSummary + ", new:" + summary));
    }
    currentSummary = std::move(summary);
}

SectionGuard::~SectionGuard() {
    currentSummary.clear();
}

SectionGuard BeginSection(std::string summary) {
    return SectionGuard(std::move(summary));
}

void Report(std::string_view message, std::source_location where) {
    errorBuilder += Line(message, where);
}

// Adds neither summary nor source position, so a caller that wants the section named must report a
// second line.
void Report(const std::exception_ptr& error) {
    errorBuilder += Engine::DescribeError(error) + '\n';
}

void Warning(std::string_view message, std::source_location where) {
    warningBuilder += Line(message, where);
}

std::size_t Count() {
    // Warnings do not count, and even an empty error message leaves a line break, so it counts.
    return errorBuilder.size();
}

std::string ErrorMessage() {
    return errorBuilder.empty() ? "" : "TemplateLoaderError!\n" + errorBuilder;
}

std::string WarningMessage() {
    return warningBuilder.empty() ? "" : "TemplateLoaderWarning!. \n" + warningBuilder;
}

void Clear() {
    errorBuilder.clear();
    warningBuilder.clear();
}

}  // namespace Korvin::Table::Data::Internals::DiagnasticReporter
