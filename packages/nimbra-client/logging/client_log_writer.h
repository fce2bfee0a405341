// Where the backend library's events end on a device: in the package logger, as "Nimbra.V2.Client".
#pragma once

#include "packages/logging/klogger.h"
#include "packages/nimbra-core/logging/log_writer.h"

namespace Nimbra::V2::Client {

// "[layer] logger | message", the error if there is one, and the event's context as JSON.
class ClientLogFormatter final : public Core::ILogFormatter {
public:
    static std::shared_ptr<ILogFormatter> Default();

    std::string ToString(const Core::LogEvent& logEvent) const override;
};

class ClientLogWriter final : public Core::ILogWriter {
public:
    static std::shared_ptr<ILogWriter> Default();
    // Offers this writer and its formatter as the process's defaults. An application's builder sees to it.
    static void RegisterDefaults();

    explicit ClientLogWriter(std::shared_ptr<Core::ILogFormatter> formatter);

    const Core::ILogFormatter& Formatter() const override { return *formatter; }
    using ILogWriter::Write;
    void Write(const std::string& formatted, const Core::LogEvent& source) override;

private:
    Korvin::KLogImpl kLog;
    std::shared_ptr<Core::ILogFormatter> formatter;
};

}  // namespace Nimbra::V2::Client
