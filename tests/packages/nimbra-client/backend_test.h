// A backend application against real services whose object storage belongs to the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/program.h"
#include "engine/host/data_folder.h"
#include "engine/net/services_address.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/nimbra-client/nimbra_application.h"
#include "services/server.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Client {

class BackendTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // Members are built before SetUp runs, so the server already has its address, and it is
        // set before a test can build an application.
        Engine::ServicesAddress::Set(services.Url());
        Korvin::Session::StartUp::Main();
    }

    static std::shared_ptr<NimbraApplication> BuildApp() {
        NimbraApplication::Builder builder;
        builder.BuildAccountManager([](AccountManagerBuilder& accounts) {
            return accounts.UseKorvinAuthServerHandler()
                .UseSignInWithGoogle()
                .CompleteAuthProviderRegistration()
                .Build();
        });
        return Testing::Await(builder.BuildAsync());
    }

    // The text replaces the whole file, so two edits do not add up. Writing it atomically keeps
    // the server from reading half a file.
    void EditSettings(std::string_view patch) const {
        Engine::WriteFileAtomically(cloud / "app-settings.json", patch);
    }

    // The order of these three members matters: cloud is derived from data, and the server takes
    // cloud when it is constructed.
    const std::filesystem::path data = Engine::DataFolder::Path();
    const std::filesystem::path cloud = data.parent_path() / "cloud";
    Services::Server services{{cloud, cloud}};
};

}  // namespace Nimbra::V2::Client
