/*
 * Answers the buttons of the settings window. The sound buttons change a switch in SoundManager
 * and redraw the marks from it, so the popup keeps no copy of that state. Language and account
 * each open a further popup, while restoring loads the title scene and closes this one.
 */
#include "game/ui/settings/setting_popup.h"

#include "game/common/util.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/account/platform_link_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/settings/language_popup.h"
#include "game/ui/settings/support_mail.h"
#include "game/ui/sound/sound_manager.h"
#include "packages/auth-session/korvin_native.h"

namespace Brackmoor::Game {

void SettingPopup::Show() {
    textUid->SetText(KorvinPackageManager::AccountId());
    textVersion->SetText(Util::GetGameVersion());
    DrawSoundMarks();
}

void SettingPopup::DrawSoundMarks() {
    // The mark stands for silence, so it shows when the switch is off.
    objectMuteBGM->SetActive(!SoundManager::Instance().GetBGM());
    objectMuteSFX->SetActive(!SoundManager::Instance().GetSFX());
}

void SettingPopup::OnClickedBGM() {
    // This toggles, whatever its name suggests: a second press turns the music back on.
    SoundManager::Instance().SetMuteBGM();
    DrawSoundMarks();
}

void SettingPopup::OnClickedSFX() {
    SoundManager::Instance().SetMuteSFX();
    DrawSoundMarks();
}

void SettingPopup::OnClickedQnA() {
    // The link is made at each press, so it carries the account id of that moment.
    Korvin::KorvinNative::OpenURL(SupportMailUrl(KorvinPackageManager::AccountId()));
}

void SettingPopup::OnClickedLanguage() {
    PopupManager::Instance().OpenPopup<LanguagePopup>().Show();
}

void SettingPopup::OnClickedRestore() {
    SceneController::Instance().LoadScene(SceneKind::TitleScene, false, true);
    OnClickClose();
}

void SettingPopup::OnClickedPlatformLink() {
    PopupManager::Instance().OpenPopup<PlatformLinkPopup>().Show();
}

void SettingPopup::OnClickPrivacyPolicy() {
    KorvinPackageManager::OnClickShowPrivacyPolicy();
}

void SettingPopup::OnClickTermsOfService() {
    KorvinPackageManager::OnClickShowTermsOfService();
}

}  // namespace Brackmoor::Game
