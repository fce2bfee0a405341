/*
 * Runs the title from the end of the splash to the request for the game scene. StartUp is one
 * coroutine whose steps depend on their order, and StartUpOrReport around it turns an escaping
 * exception into a popup. When the player has to sign in, StartUp waits in Login on the flag
 * waitToLogin, while the buttons run SignIn as separate tasks; LoginResult clears the flag after a
 * success. The percentage is drawn by a routine of its own, so no step waits for it.
 */
#include "game/startup/title/title_scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "game/common/constant.h"
#include "game/common/event_manager.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/internet_manager.h"
#include "game/startup/scene_controller.h"
#include "game/startup/startup_popups.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "sdk/social/social_sdk.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using EResultCode = KorvinPackageManager::EResultCode;

void ActivateSocialSdk() try {
    const auto activate = [] {
        // Asked again here because this also serves as the callback of Initialize, which may end
        // without the SDK being ready.
        if (Sdk::SocialSdk::Instance().IsInitialized()) Sdk::SocialSdk::Instance().ActivateApp();
    };
    if (Sdk::SocialSdk::Instance().IsInitialized()) {
        activate();
    } else {
        Sdk::SocialSdk::Instance().Initialize(activate);
    }
} catch (const std::exception&) {
    // The game needs nothing of it.
}

}  // namespace

void TitleSceneManager::Awake() {
    buttonGoogle->OnClick.Add([this] { OnClickGoogle(); });
    buttonApple->OnClick.Add([this] { OnClickApple(); });
    buttonGuest->OnClick.Add([this] { OnClickGeust(); });
    DrawLoadingText(0);
    // After a logout the sequence will stop at the sign-in buttons, so the bar starts hidden, and
    // LoginResult brings it back.
    objtitleloading->SetActive(!KorvinPackageManager::Logout);
}

void TitleSceneManager::Start() {
    // A reload of the title may have opened this popup in LoadScene, which leaves the closing to
    // the new scene.
    PopupManager::Instance().ClosePopup<LoadingPopup>();
    KorvinPackageManager::InitAttribution();
    InternetManager::Init();
}

void TitleSceneManager::Init() {
    Run(StartUpOrReport());
}

Task<> TitleSceneManager::StartUpOrReport() {
    // Taken before the first step, so that a file fault reported during the start-up can be found
    // even if a different exception comes out at the end.
    const std::uint64_t faultsBefore = FileFaults::Count();
    try {
        co_await StartUp();
    } catch (const std::exception& error) {
        // A refused download ends the sequence too, but that player is already on the way out.
        if (FrameLoop::IsQuitRequested()) co_return;
        Log::Error("The game could not start: " + DescribeError(error));
        StartupPopups::ShowStartFailure(error, faultsBefore);
    }
}

Task<> TitleSceneManager::StartUp() {
    ActivateSocialSdk();
    Screen::SetTargetFrameRate(60);
    SoundManager::Instance().PlayEffect("bgm_tovrenhal_title");
    EventManager::Release();
    // Comes before the first step that can open a popup; the full Init below has to wait for the
    // downloaded tables.
    LocalizationManager::Instance().LoadPreLocalization();

    // False is no error: a popup or a reload has already taken over, so the sequence ends without
    // a report. The version check below works the same way.
    if (!co_await KorvinPackageManager::InitializeAgreement()) co_return;
    co_await KorvinPackageManager::CheckUMPATT();
    co_await KorvinPackageManager::InitNimbra();
    DrawLoadingText(30);

    EventLogManager::Initialize();
    KorvinPackageManager::InitializeAdManager();
    co_await KorvinPackageManager::DownloadTable();
    LocalizationManager::Instance().Init();
    DrawLoadingText(50);

    if (!co_await KorvinPackageManager::VersionCheck()) co_return;
    DrawLoadingText(60);

    co_await (KorvinPackageManager::Logout ? Login() : KorvinPackageManager::InitializeLogin());
    DrawLoadingText(100);

    KorvinPackageManager::StartAttribution();
    co_await GameDataManager::InitializeFirestoreClient();
    GameDataManager::InitailizeTime();
    EventLogManager::SendEventLog_UserData();
    SceneController::Instance().LoadScene(SceneKind::GameScene, false, true);
}

Task<> TitleSceneManager::Login() {
    DrawLoadingText(-1);
    objLogin->SetActive(true);
    waitToLogin = true;
    // A failed sign-in leaves the flag set, so the player can try as often as needed and the
    // start-up stays here.
    co_await WaitUntil([this] { return !waitToLogin; });
}

Task<> TitleSceneManager::SignIn(KorvinPackageManager::PlatformType platform) {
    objLogin->SetActive(false);
    // Stands if LoginPlatform throws. LoginResult then treats the exception like any other failure
    // and shows the buttons again, which were hidden above.
    EResultCode code = EResultCode::Fatal;
    try {
        code = co_await KorvinPackageManager::LoginPlatform(platform);
    } catch (const std::exception& error) {
        Log::Error("The sign-in failed: " + DescribeError(error));
    }
    LoginResult(code);
}

void TitleSceneManager::LoginResult(EResultCode result) {
    const bool signedIn = result == EResultCode::Success;
    objLogin->SetActive(!signedIn);
    objtitleloading->SetActive(signedIn);
    if (signedIn) {
        waitToLogin = false;
    } else {
        PopupManager::Instance().ShowToast(Localize("Common_LinkAccount_Failed"));
    }
}

void TitleSceneManager::DrawLoadingText(int target) {
    // Two counts running at once would overwrite each other's text, so the old one ends first. The
    // new one goes on from the last percentage shown.
    Stop(loadingTextRoutine);
    if (target == 0) {
        ShowPercent(0);
    } else if (target != shownPercent) {
        loadingTextRoutine = StartRoutine(CountTo(target));
    }
}

Task<> TitleSceneManager::CountTo(int target) {
    constexpr float Seconds = 0.5f;
    const auto from = static_cast<float>(shownPercent), to = static_cast<float>(target);
    for (float elapsed = 0; elapsed < Seconds; elapsed += Time::DeltaTime()) {
        // Counting from 30 to 50, a quarter of a second gives the fraction 0.5 and shows 40.
        ShowPercent(Lerp(from, to, elapsed / Seconds));
        co_await NextFrame();
    }
    // The loop stops short of the target, since its last frame lies before the half second is
    // over.
    ShowPercent(to);
}

void TitleSceneManager::ShowPercent(float percent) {
    // The text gets the whole percent and the slider the exact value: 42.7 reads as 42, with the
    // slider at 0.427.
    shownPercent = static_cast<int>(percent);
    textLoading->SetText(Format(Constant::STR_RATE, shownPercent));
    titleloadingslider->SetValue(percent / 100);
}

}  // namespace Brackmoor::Game
