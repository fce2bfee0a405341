// The backend library's loggers form a tree: a child inherits its parent's level, writers and account, and an
// event carries the parameters of the whole chain. A child keeps its parent alive. Any thread may log.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/completion_source.h"
#include "packages/nimbra-core/logging/log_writer.h"
#include "packages/nimbra-core/logging/logger_extensions.h"

namespace Nimbra::V2::Core {

class Logger;
using LoggerPtr = std::shared_ptr<Logger>;
using LogWriters = std::vector<std::shared_ptr<ILogWriter>>;

class Logger : public std::enable_shared_from_this<Logger> {
public:
    static constexpr LogLevel DefaultMinimumLevel = LogLevel::Info;

    struct Builder {
        LoggerPtr Parent;
        std::string Name;
        std::optional<LogLevel> MinimumLevel;
        std::optional<LogWriters> Writers;
        Engine::Json Parameters;
        std::optional<std::string> AccountId;

        static Builder FromParent(LoggerPtr parent, std::string name = {});
        Builder& SetName(std::string name);
        Builder& SetMinimumLevel(std::optional<LogLevel> logLevel);
        Builder& ForAccount(std::optional<std::string> accountId);
        Builder& SetWriters(LogWriters writers);
        Builder& AddWriter(std::shared_ptr<ILogWriter> writer);
        Builder& AddParameters(const Engine::Json& parameters);
        // Needs at least one writer.
        LoggerPtr Build() const;
    };

    // Unnamed, at level Info, over the default writer.
    static const LoggerPtr& Default();

    // Empty for an unnamed logger.
    const std::string Name;
    const LoggerPtr Parent;
    const LogLevel MinimumLevel;
    const LogWriters Writers;
    const Engine::Json Parameters;

    // "/A/B": the names from the root down.
    std::string Path() const;
    std::string Hash() const;
    std::string HashPath() const;
    bool IsEnabled(LogLevel level) const { return level >= MinimumLevel; }
    // Its own, or else its parent's.
    std::optional<std::string> AccountId() const;
    void SetAccountId(std::optional<std::string> id);

    LoggerPtr CreateChild(std::string name, const Engine::Json& parameters = {});
    LoggerPtr CreateChild(std::string name, const Engine::Json& parameters, LogWriters writers);
    // From the root down to this one.
    std::vector<const Logger*> GetLoggers() const;
    bool IsDerivedFrom(const Logger& expectedParentLogger) const;
    // Later sets win; objects are merged, arrays joined and nulls ignored. Null when there is no set at all.
    Engine::Json GetAllParameters(const std::vector<Engine::Json>& additionalParameters = {}) const;
    Engine::Json AsParameter() const;

    NIMBRA_LOG_OPERATIONS(, const)
    void WriteImpl(LogLayer layer, LogLevel level, std::string_view message, const Engine::Json& parameters,
                   std::exception_ptr exception, std::source_location caller) const;

    // Disposes the writers that this logger added to its chain, once: every call gives the same outcome.
    Engine::Task<> DisposeAsync();

private:
    explicit Logger(const Builder& builder);
    LogWriters OwnWriters() const;

    const unsigned identity;
    mutable std::mutex mutex;
    std::optional<std::string> accountId;
    std::optional<Engine::CompletionSource<>> disposal;
};

}  // namespace Nimbra::V2::Core
