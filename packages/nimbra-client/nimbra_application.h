// The one object through which a game reaches the backend. Main thread only.
//
//     NimbraApplication::Builder builder;
//     builder.BuildAccountManager([](AccountManagerBuilder& accounts) { return accounts...Build(); });
//     app = co_await builder.BuildAsync();  // has fetched the app settings once
#pragma once

#include "packages/nimbra-client/account/account_manager_builder.h"
#include "packages/nimbra-client/net/login_option.h"
#include "packages/nimbra-client/resource/resource_manager.h"
#include "packages/nimbra-client/settings/maintenance_notice_manager.h"
#include "packages/nimbra-core/app_builder.h"

namespace Nimbra::V2::Client {

class NimbraApplication {
public:
    class Builder;

    NimbraApplication(const NimbraApplication&) = delete;
    ~NimbraApplication();

    const Core::LoggerPtr Logger;
    const std::shared_ptr<Client::AppSettingManager> AppSettingManager;
    const std::shared_ptr<Client::AccountManager> AccountManager;
    const std::shared_ptr<Resource::ResourceManager> ResourceManager;
    const std::shared_ptr<Client::MaintenanceNoticeManager> MaintenanceNoticeManager;
    Core::ServiceProvider Services;

    const Core::Version& Version() const { return AppSettingManager->AppVersion; }
    std::shared_ptr<IRpcGetter> RpcGetter() const { return AccountManager->RpcGetter(); }

    void ConfigureLoginOption(LoginOption& option) const;
    // Closes the account manager, then lets go of the services.
    Engine::Task<> DisposeAsync();

private:
    explicit NimbraApplication(Builder& builder);
};

class NimbraApplication::Builder final : public Core::AppBuilder<NimbraApplication, Builder> {
public:
    // Starts from the program's own version.
    Builder();

    std::function<Core::LoggerPtr()> LoggerFactory;
    std::optional<Core::Version> Version;
    std::shared_ptr<Client::AccountManager> AccountManager;

    Core::ServiceCollection& Services() override { return services; }

    Builder& OverrideAppVersion(std::string_view version) {
        return OverrideAppVersion(Core::Version::Parse(version));
    }
    Builder& OverrideAppVersion(std::optional<Core::Version> version);
    Builder& SetLogger(std::function<Core::LoggerPtr()> loggerFactory);
    Builder& BuildAccountManager(
        const std::function<std::shared_ptr<Client::AccountManager>(AccountManagerBuilder&)>& build);

private:
    Engine::Task<> PreBuildAsync() override;
    std::shared_ptr<NimbraApplication> CreateInstance() override;

    Core::ServiceCollection services;
};

}  // namespace Nimbra::V2::Client
