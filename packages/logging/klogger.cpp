#include "packages/logging/klogger.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Korvin {
namespace {

struct LevelLook {
    std::string Name;
    const char* Color;
};

LevelLook LookOf(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return {"VERBOSE", "BFBFBF"};
        case LogLevel::Debug: return {"DEBUG", "57AEFF"};
        case LogLevel::Info: return {"INFO", "FFFFFF"};
        case LogLevel::Warning: return {"WARNING", "FFEB04"};
        case LogLevel::Error: return {"ERROR", "F46855"};
        case LogLevel::Fatal: return {"FATAL", "FF7FFF"};
        case LogLevel::All: return {"ALL", "FFFFFF"};
        default: return {std::to_string(static_cast<int>(level)), "FFFFFF"};
    }
}

std::string Colored(std::string_view text, const char* color) {
    return Engine::IsBlank(text) ? std::string(text) : fmt::format("<color=#{}>{}</color>", color, text);
}

std::string ColoredByLine(std::string_view message, const char* color, int entryLines) {
    if (entryLines == 0) return std::string(message);
    std::string text;
    for (unsigned splits = 0; splits < static_cast<unsigned>(entryLines); ++splits) {
        const std::size_t end = message.find('\n');
        if (end == std::string_view::npos) break;
        text += Colored(message.substr(0, end), color) + '\n';
        message.remove_prefix(end + 1);
    }
    return text + Colored(message, color);
}

std::string CallerLink(const KLogCaller& caller) {
    // The compiler gives the whole signature.
    std::string_view member = caller.MemberName;
    member = member.substr(0, member.rfind('('));
    member.remove_prefix(member.find_last_of(": ") + 1);
    const std::string file = std::filesystem::path(caller.FilePath).filename();
    return fmt::format("<a href=\"{}\" line=\"{}\">{}</a>", caller.FilePath, caller.LineNumber,
                       Colored(fmt::format("{}:{} → {}( )", file, caller.LineNumber, member), "202020"));
}

}  // namespace

bool KLogInformation::IsEmpty() const {
    return Engine::IsBlank(OrganizationName) && Engine::IsBlank(DisplayName);
}

std::string KLogInformation::ToString() const {
    if (IsEmpty()) return {};
    const std::string name = Engine::IsBlank(OrganizationName) ? DisplayName
                             : Engine::IsBlank(DisplayName)    ? OrganizationName
                                                               : OrganizationName + '.' + DisplayName;
    if (!LogUtil::IsFormattingEnabled || Engine::IsBlank(DocumentationLink)) return name;
    return fmt::format("<a href=\"{}\">{}</a>", DocumentationLink, Colored(name, "0066CC"));
}

void KLogImpl::Write(Korvin::LogLevel level, const std::string& line) const {
    using Engine::Log::Severity;
    const Severity severity = level == LogLevel::Error     ? Severity::Error
                              : level == LogLevel::Warning ? Severity::Warning
                                                           : Severity::Info;
    Engine::Log::Write(severity, line);
}

std::string KLogImpl::BuildLine(Korvin::LogLevel level, std::string_view message, Caller caller) const {
    const auto [name, color] = LookOf(level);
    const std::string who = identity.IsEmpty() ? "" : identity.ToString() + '|';
    if (!LogUtil::IsFormattingEnabled) return fmt::format("KLog|{}|{}{}", name, who, message);
    return fmt::format("{}|{}|{}{} (at <b>{}</b>)", Colored("KLog", "FFFFFF"), Colored(name, color), who,
                       ColoredByLine(message, color, entryLines), CallerLink(caller));
}

}  // namespace Korvin
