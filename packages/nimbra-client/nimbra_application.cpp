#include "packages/nimbra-client/nimbra_application.h"

#include "packages/nimbra-client/files/client_file_system_helper.h"
#include "packages/nimbra-client/logging/client_log_writer.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using Builder = NimbraApplication::Builder;

namespace {

Core::LoggerPtr MakeLogger(const Builder& builder) {
    const Core::LoggerPtr given = builder.LoggerFactory ? builder.LoggerFactory() : nullptr;
    return given ? given : Core::KorLog::Root()->CreateChild("NimbraApplication");
}

}  // namespace

NimbraApplication::NimbraApplication(Builder& builder)
    : Logger(MakeLogger(builder)),
      AppSettingManager(std::make_shared<Client::AppSettingManager>(*Logger, *builder.Version)),
      AccountManager(builder.AccountManager),
      ResourceManager(std::make_shared<Resource::ResourceManager>(*Logger, AppSettingManager)),
      MaintenanceNoticeManager(std::make_shared<Client::MaintenanceNoticeManager>(AppSettingManager)) {
    Core::ServiceCollection& services = builder.Services();
    services.AddSingleton(*this);
    services.AddSingleton(Logger);
    services.AddSingleton(AppSettingManager);
    services.AddSingleton(AccountManager);
    services.AddSingleton(ResourceManager);
    services.AddSingleton(MaintenanceNoticeManager);
    services.AddTransient<IRpcGetter>([accounts = AccountManager] { return accounts->RpcGetter(); });
    Services = services.BuildServiceProvider();
    AccountManager->OnInitializedFromApp(*this);
}

NimbraApplication::~NimbraApplication() {
    if (AccountManager->App == this) AccountManager->App = nullptr;
}

void NimbraApplication::ConfigureLoginOption(LoginOption& option) const {
    option.AppVersion = Version();
    option.AppVersionState = AppSettingManager->GetCurrentAppVersionState();
}

Task<> NimbraApplication::DisposeAsync() {
    co_await AccountManager->CloseAsync();
    Services.Dispose();
}

Builder::Builder() {
    ClientLogWriter::RegisterDefaults();
    OverrideAppVersion(ProgramVersion());
}

Builder& Builder::OverrideAppVersion(std::optional<Core::Version> version) {
    Version = std::move(version);
    return *this;
}

Builder& Builder::SetLogger(std::function<Core::LoggerPtr()> loggerFactory) {
    if (!loggerFactory) throw ArgumentNullException("loggerFactory");
    LoggerFactory = std::move(loggerFactory);
    return *this;
}

Builder& Builder::BuildAccountManager(
    const std::function<std::shared_ptr<Client::AccountManager>(AccountManagerBuilder&)>& build) {
    AccountManagerBuilder accounts;
    AccountManager = build(accounts);
    return *this;
}

Task<> Builder::PreBuildAsync() {
    if (!Version) throw ArgumentNullException("Version");
    if (!AccountManager) throw ArgumentNullException("AccountManager", "missing 'BuildAccountManager'");
    ConfigureServices([](Core::ServiceCollection& collection, Builder&) {
        collection.AddSingleton(ClientFileSystemHelper::Instance());
    });
    ConfigureApp([](NimbraApplication& app) { return app.AppSettingManager->RefreshAsync(); });
    return AppBuilder::PreBuildAsync();
}

std::shared_ptr<NimbraApplication> Builder::CreateInstance() {
    return std::shared_ptr<NimbraApplication>(new NimbraApplication(*this));
}

}  // namespace Nimbra::V2::Client
