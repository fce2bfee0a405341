#include "packages/logging/package_log.h"

namespace Korvin {
namespace {

// Straight from the build, since the configuration package itself logs.
constexpr bool IsProduction = std::string_view(TOVRENHAL_ENVIRONMENT) == "PROD";

std::atomic<IKLogger*> sharedLogger = nullptr;

}  // namespace

IKLogger& KLog::Logger() {
    IKLogger* const installed = sharedLogger;
    return installed ? *installed : PackageLog<"", nullptr, "">::Logger();
}

void KLog::SetLogger(IKLogger* logger) {
    sharedLogger = logger;
}

void Quiet(KLogImpl& logger) {
    logger.DisableFlags(LogLevel::Verbose | LogLevel::Debug);
}

void QuietInProduction(KLogImpl& logger) {
    if (IsProduction) Quiet(logger);
}

void Talkative(KLogImpl& logger) {
    logger.SetLogLevel(LogLevel::All);
}

void TalkativeOutsideProduction(KLogImpl& logger) {
    if (!IsProduction) Talkative(logger);
}

}  // namespace Korvin
