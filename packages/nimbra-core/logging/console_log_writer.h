// Writers for a process with a terminal or a log collector: errors go to the standard error, all else to the
// standard output.
#pragma once

#include "packages/nimbra-core/logging/log_writer.h"

namespace Nimbra::V2::Core {

class ConsoleLogWriter : public ILogWriter {
public:
    static std::shared_ptr<ILogWriter> Default();
    // Offers the writers and the formatter of this file as the defaults of last resort.
    static void RegisterDefaults();

    explicit ConsoleLogWriter(std::shared_ptr<ILogFormatter> formatter) : formatter(std::move(formatter)) {}

    const ILogFormatter& Formatter() const override { return *formatter; }
    using ILogWriter::Write;
    // Throws IOException.
    void Write(const std::string& formattedResult, const LogEvent& source) override;

private:
    std::shared_ptr<ILogFormatter> formatter;
};

// Colours each line by its level, where the stream is a terminal.
class LocalConsoleLogWriter final : public ConsoleLogWriter {
public:
    static std::shared_ptr<ILogWriter> Default();

    using ConsoleLogWriter::ConsoleLogWriter;
    using ILogWriter::Write;
    void Write(const std::string& formattedResult, const LogEvent& source) override;
};

// "14:03:07.250 | Warn | [Nimbra] Loader | cache miss (loader.cpp:88)"
class LocalConsoleLogFormatter final : public ILogFormatter {
public:
    static std::shared_ptr<ILogFormatter> Default();

    std::string ToString(const LogEvent& logEvent) const override;
};

}  // namespace Nimbra::V2::Core
