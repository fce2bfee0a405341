/*
 * Builds the backend application, brings the game tables in from the server or from local files,
 * and sends players with an outdated version to the store. InitNimbra must succeed before
 * DownloadTable, which asks the player, shows progress in the same popup and then passes the files
 * to HandOutTables. LoadLocalTable joins at that last step and needs no application. The shared
 * application lives in App(), and announcedTotal carries the agreed size from the question to the
 * progress display.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/desktop.h"
#include "engine/host/preferences.h"
#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/publishing_settings.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "packages/nimbra-client/nimbra_application.h"
#include "sdk/store/review_manager.h"

namespace Brackmoor::Game {
namespace {

namespace Client = Nimbra::V2::Client;
namespace ResourceCategory = Nimbra::Shared::UserCustom::ResourceCategory;
using Client::Resource::DownloadConfirmHandler;
using Data::TableDataManager;
using Nimbra::AppSetting::Resource::ResourceLoader;

constexpr const char* LocalizationFile = "Localization.csv";

// Null until a build has succeeded. It goes with the frame loop, while the packages under it still stand.
std::shared_ptr<Client::NimbraApplication>& App() {
    static std::shared_ptr<Client::NimbraApplication> app;
    static const Subscription release = FrameLoop::Stopped().Subscribe([] { app = nullptr; });
    return app;
}

// Throws instead of returning null, so callers need no test of their own. The returned copy keeps
// the application alive across their awaits, even if the frame loop stops and App() is cleared
// meanwhile.
std::shared_ptr<Client::NimbraApplication> RequireApp() {
    if (!App()) throw InvalidOperationException("The backend application has not been built.");
    return App();
}

// For texts needed before HandOutTables has loaded the localization file, as in the download
// question.
std::string EarlyText(std::string_view key) {
    return LocalizationManager::Instance().GetPreLocalization(key);
}

// The size of the download that the player agreed to.
std::int64_t announcedTotal = 0;

// Any answer but yes quits the game, which cannot run without its tables. Closing the question quits too: the
// refused download would end the start-up, and the title would have nothing to offer who declined it.
Task<bool> ConfirmDownload(DownloadConfirmHandler::ConfirmContext context) {
    std::int64_t total = 0;
    // Targets of 1,200,000 and 300,000 bytes are shown as one download of 1,500,000 Bytes.
    for (const auto& target : context.DownloadTargets) total += target.Size;
    announcedTotal = total;

    const std::string title = EarlyText("Duplicate_Account_Notice");
    const Handle<SimplePopup> popup = &PopupManager::Instance().OpenPopup<SimplePopup>();
    popup->Show(title, EarlyText("Update_Download") + Format("\n({0:#,##0} Bytes)", total),
                EarlyText("Common_Confirm"), EarlyText("Button_ExitGame"), {}, {}, false, true);
    if (!co_await popup->AwaitResult()) {
        FrameLoop::RequestQuit();
        co_return false;
    }
    // Reached only after a yes, so a refusal leaves the table manager as it was.
    TableDataManager::Instance().ResetInit();
    popup->ShowProgress(title, EarlyText("Update_Des_Download2"), 0, Format("0/{0:#,##0}", total));
    co_return true;
}

void ShowDownloadProgress(const std::string& /*category*/, std::int64_t transferred,
                          std::int64_t reportedTotal) {
    SimplePopup* popup = nullptr;
    // Progress can be reported while no popup is open; such a report is dropped.
    if (!PopupManager::Instance().IsOpenPopup(popup)) return;
    // A negative total means that the size is unknown, and the agreed size takes its place. With
    // 250 transferred, -1 reported and 1000 announced, the bar stands at 0.25 and the text reads
    // 250/1,000. A total of 0 gives 0 and avoids the division.
    const std::int64_t total = reportedTotal < 0 ? announcedTotal : reportedTotal;
    popup->UpdateProgress(total == 0 ? 0 : static_cast<float>(transferred) / static_cast<float>(total),
                          Format("{0:#,##0}/{1:#,##0}", transferred, total));
}

// The loader is taken by value, so the coroutine owns a share of it until the files are read.
// LoadLocalTable relies on this, since it returns the task at once and keeps no reference itself.
Task<> HandOutTables(std::shared_ptr<const ResourceLoader> loader) {
    std::vector<std::pair<std::string, Bytes>> files;
    Bytes texts;
    for (ResourceLoader::LoadedFile& file : co_await loader->LoadAllAsync()) {
        // Copied, not moved, because the same file also goes to the tables on the next line. If no
        // file has this name, the localization manager receives empty bytes.
        if (file.RelativePath == LocalizationFile) texts = file.Bytes;
        files.emplace_back(std::move(file.RelativePath), std::move(file.Bytes));
    }
    co_await TableDataManager::Instance().LoadTableData(std::move(files));
    co_await LocalizationManager::Instance().LoadNimbraTable(std::move(texts));
}

// There is no way past this popup: however it ends, the game quits. Closing it quits too, since the start-up
// has ended and the title would stay with nothing to press.
Task<> AskForUpdate() {
    SimplePopup& popup = PopupManager::Instance().OpenPopup<SimplePopup>();
    popup.Show("Duplicate_Account_Notice",
               Localize("Msg_NewVersionAvailable") + "\n\n" + Localize("Msg_RequireLatestUpdate"),
               "Common_Update", "Button_ExitGame");
    if (co_await popup.AwaitResult()) Desktop::OpenUrl(KorvinPackageManager::GetStoreUrl());
    FrameLoop::RequestQuit();
}

}  // namespace

Task<> KorvinPackageManager::InitNimbra() {
    // The slot is emptied before the wait, so RequireApp throws during a rebuild and never hands
    // out an application that is being disposed of. If the build fails, the slot stays empty.
    if (const auto previous = std::exchange(App(), nullptr)) co_await previous->DisposeAsync();

    Client::NimbraApplication::Builder builder;
    builder.BuildAccountManager([](Client::AccountManagerBuilder& accounts) {
        return accounts.UseKorvinAuthServerHandler()
            .UseSignInWithGoogle()
            .UseSignInWithApple()
            .CompleteAuthProviderRegistration()
            .Build();
    });
    App() = co_await builder.BuildAsync();
}

Task<> KorvinPackageManager::DownloadTable() {
    const auto app = RequireApp();
    const Client::Resource::ResourceLoaders loaders = co_await app->ResourceManager->ReadyDownload()
                                                          .ForCategories(ResourceCategory::All)
                                                          .UseDownloadConfirm({.Delegate = ConfirmDownload})
                                                          .OnDownloadProgress(ShowDownloadProgress)
                                                          .StartAsync();
    // The popup that ConfirmDownload turned into a progress display is closed here, before the
    // files are read.
    PopupManager::Instance().ClosePopup<SimplePopup>();
    co_await HandOutTables(loaders.at(ResourceCategory::Tables));
}

Task<> KorvinPackageManager::LoadLocalTable() {
    return HandOutTables(std::make_shared<ResourceLoader::AutoSearch>(ResourceCategory::Tables));
}

Task<bool> KorvinPackageManager::VersionCheck() {
    try {
        const auto settings = RequireApp()->AppSettingManager;
        co_await settings->RefreshAsync();
        if (settings->GetNewVersions().empty()) co_return true;
    } catch (const std::exception& error) {
        // A failed check counts as up to date, so a lost connection does not keep the player out.
        // RequireApp is called inside the try, so an application that was never built ends here
        // too.
        Log::Warning("The version could not be checked: " + DescribeError(error));
        co_return true;
    }
    ShowUpdatePopup();
    co_return false;
}

void KorvinPackageManager::ShowUpdatePopup() {
    // Runs as an application task, so VersionCheck can return false without waiting for the
    // player's answer.
    ApplicationTasks().Start(AskForUpdate());
}

std::string KorvinPackageManager::GetStoreUrl() {
    return PublishingSettings::Required().StoreUrl;
}

Task<> KorvinPackageManager::LaunchReviewFlow() {
    const std::optional<Sdk::ReviewInfo> info = co_await Sdk::ReviewManager::Instance().RequestReviewFlow();
    // Without review info nothing is recorded, so the preference is written only after a flow has
    // been launched and has finished.
    if (!info) co_return;
    co_await Sdk::ReviewManager::Instance().LaunchReviewFlow(*info);
    Preferences::SetString("Review", "True");
}

}  // namespace Brackmoor::Game
