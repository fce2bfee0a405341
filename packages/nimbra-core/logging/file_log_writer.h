// Appends events to one file for each interval of time. The logging call returns before any file work; a line
// that cannot be written is lost, with a warning on the engine's console.
#pragma once

#include <filesystem>

#include "packages/nimbra-core/logging/log_writer.h"

namespace Nimbra::V2::Core {

class FileLogWriter final : public ILogWriter {
public:
    // Intervals are counted from the Unix epoch and named in local time: a day rolls at midnight UTC.
    class RollingInterval {
    public:
        static RollingInterval Hour() { return {Engine::TimeSpan::FromHours(1), "yyyyMMdd_HH"}; }
        static RollingInterval Day() { return {Engine::TimeSpan::FromDays(1), "yyyyMMdd"}; }

        // The interval must be positive.
        RollingInterval(Engine::TimeSpan interval, std::string dateTimeFormat);

        // The start of the interval that holds the time.
        Engine::DateTime GetFileTime(Engine::DateTime timestamp) const;
        std::string MakeFileName(Engine::DateTime timestamp, const std::string& prefix,
                                 const std::string& suffix) const;

    private:
        Engine::TimeSpan interval;
        std::string dateTimeFormat;
    };

    FileLogWriter(std::shared_ptr<ILogFormatter> formatter, RollingInterval rollingInterval,
                  std::filesystem::path directory, std::string prefix = {}, std::string suffix = {});
    // Waits for the lines given so far.
    ~FileLogWriter() override;

    const ILogFormatter& Formatter() const override { return *formatter; }
    using ILogWriter::Write;
    void Write(const std::string& formattedResult, const LogEvent& source) override;
    // Writes the lines given so far and closes the file. Later ones are lost.
    Engine::Task<> DisposeAsync() override;

private:
    class Appender;

    std::shared_ptr<ILogFormatter> formatter;
    RollingInterval rollingInterval;
    std::filesystem::path directory;
    std::string prefix, suffix;
    std::shared_ptr<Appender> appender;
};

}  // namespace Nimbra::V2::Core
