#include "packages/nimbra-core/logging/logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/core/task_scope.h"

namespace Nimbra::V2::Core {
using namespace Engine;

namespace {

std::atomic<unsigned> loggersMade = 0;

void Merge(Json& target, const Json& incoming) {
    if (incoming.is_null()) return;
    if (!incoming.is_object()) throw ArgumentException("is not a JSON object", "parameters");
    if (target.is_null()) target = Json::object();
    for (const auto& [name, value] : incoming.items()) {
        Json& held = target[name];
        if (held.is_object() && value.is_object()) {
            Merge(held, value);
        } else if (held.is_array() && value.is_array()) {
            held.insert(held.end(), value.begin(), value.end());
        } else if (!value.is_null()) {
            held = value;
        }
    }
}

Task<> DisposeInOrder(LogWriters writers, CompletionSource<> outcome) {
    try {
        for (const auto& writer : writers) co_await writer->DisposeAsync();
        outcome.TrySetResult();
    } catch (const std::exception&) {
        outcome.TrySetException(std::current_exception());
    }
}

}  // namespace

Logger::Builder Logger::Builder::FromParent(LoggerPtr parent, std::string name) {
    if (!parent) throw ArgumentNullException("parent");
    return {parent, std::move(name), parent->MinimumLevel, parent->Writers, Json(), parent->AccountId()};
}

Logger::Builder& Logger::Builder::SetName(std::string name) {
    Name = std::move(name);
    return *this;
}

Logger::Builder& Logger::Builder::SetMinimumLevel(std::optional<LogLevel> logLevel) {
    MinimumLevel = logLevel;
    return *this;
}

Logger::Builder& Logger::Builder::ForAccount(std::optional<std::string> accountId) {
    AccountId = std::move(accountId);
    return *this;
}

Logger::Builder& Logger::Builder::SetWriters(LogWriters writers) {
    if (std::ranges::count(writers, nullptr) > 0) throw ArgumentNullException("writers");
    Writers = std::move(writers);
    return *this;
}

Logger::Builder& Logger::Builder::AddWriter(std::shared_ptr<ILogWriter> writer) {
    if (!writer) throw ArgumentNullException("writer");
    if (!Writers) Writers.emplace();
    Writers->push_back(std::move(writer));
    return *this;
}

Logger::Builder& Logger::Builder::AddParameters(const Json& parameters) {
    Merge(Parameters, parameters);
    return *this;
}

LoggerPtr Logger::Builder::Build() const {
    if (!Writers) throw ArgumentNullException("Writers");
    if (Writers->empty()) throw ArgumentException("not allowed empty", "Writers");
    return LoggerPtr(new Logger(*this));
}

Logger::Logger(const Builder& builder)
    : Name(builder.Name),
      Parent(builder.Parent),
      MinimumLevel(builder.MinimumLevel.value_or(DefaultMinimumLevel)),
      Writers(*builder.Writers),
      Parameters(builder.Parameters),
      identity(++loggersMade),
      accountId(builder.AccountId) {}

const LoggerPtr& Logger::Default() {
    static const LoggerPtr logger = Builder().AddWriter(ILogWriter::Default()).Build();
    return logger;
}

std::string Logger::Path() const {
    std::string path;
    for (const Logger* logger : GetLoggers()) {
        if (!logger->Name.empty()) path += "/" + logger->Name;
    }
    return path.empty() ? "/" : path;
}

std::string Logger::Hash() const {
    return fmt::format("{:08X}", identity);
}

std::string Logger::HashPath() const {
    return (Parent ? Parent->HashPath() : "") + "/" + Hash();
}

std::optional<std::string> Logger::AccountId() const {
    const std::lock_guard lock(mutex);
    return accountId || !Parent ? accountId : Parent->AccountId();
}

void Logger::SetAccountId(std::optional<std::string> id) {
    const std::lock_guard lock(mutex);
    accountId = std::move(id);
}

LoggerPtr Logger::CreateChild(std::string name, const Json& parameters) {
    return CreateChild(std::move(name), parameters, Writers);
}

LoggerPtr Logger::CreateChild(std::string name, const Json& parameters, LogWriters writers) {
    return Builder::FromParent(shared_from_this(), std::move(name))
        .SetWriters(std::move(writers))
        .AddParameters(parameters)
        .Build();
}

std::vector<const Logger*> Logger::GetLoggers() const {
    std::vector<const Logger*> chain = Parent ? Parent->GetLoggers() : std::vector<const Logger*>();
    chain.push_back(this);
    return chain;
}

bool Logger::IsDerivedFrom(const Logger& expectedParentLogger) const {
    return std::ranges::count(GetLoggers(), &expectedParentLogger) > 0;
}

Json Logger::GetAllParameters(const std::vector<Json>& additionalParameters) const {
    Json all;
    for (const Logger* logger : GetLoggers()) Merge(all, logger->Parameters);
    for (const Json& parameters : additionalParameters) Merge(all, parameters);
    return all;
}

Json Logger::AsParameter() const {
    return {{"Path", Path()},
            {"HashPath", HashPath()},
            {"Parameters", GetAllParameters()},
            {"AccountId", ToJson(AccountId())}};
}

void Logger::WriteImpl(LogLayer layer, LogLevel level, std::string_view message, const Json& parameters,
                       std::exception_ptr exception, std::source_location caller) const {
    if (!IsEnabled(level)) return;
    const LogEvent event{.level = level,
                         .category = Name,
                         .categoryPath = Path(),
                         .loggerHash = Hash(),
                         .loggerHashPath = HashPath(),
                         .message = std::string(message),
                         .parameters = GetAllParameters(std::vector<Json>(1, parameters)),
                         .exception = std::move(exception),
                         .accountId = AccountId(),
                         .filePath = caller.file_name(),
                         .lineNumber = static_cast<int>(caller.line()),
                         .logLayer = layer};
    for (const auto& writer : Writers) writer->Write(event);
}

Task<> Logger::DisposeAsync() {
    if (!disposal) ApplicationTasks().Start(DisposeInOrder(OwnWriters(), disposal.emplace()));
    return disposal->Wait();
}

LogWriters Logger::OwnWriters() const {
    LogWriters own = Writers;
    for (const Logger* above = Parent.get(); above; above = above->Parent.get()) {
        for (const auto& inherited : above->Writers) std::erase(own, inherited);
    }
    return own;
}

}  // namespace Nimbra::V2::Core
