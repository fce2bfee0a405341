/*
 * Finds the notice in force for the running version and picks its text. The manager keeps no copy
 * of the notice: each call reads the current settings, checks the dates and passes the result to
 * the language lookup, so a refresh takes effect on the next call.
 */
#include "packages/nimbra-client/settings/maintenance_notice_manager.h"

#include "packages/locale/languages.h"
#include "packages/locale/locale_provider.h"
#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

namespace {

std::string DeviceLanguage() {
    return Korvin::Scripting::KorvinLocale::LocaleProvider::SharedInstance->GetLanguageCode();
}

}  // namespace

std::optional<std::string> MaintenanceNoticeExtensions::TryGetMessage(
    const std::optional<MaintenanceNotice>& notice, const std::string& language) {
    if (!notice) return std::nullopt;
    const auto& messages = notice->Messages;

    KorLog::InternalDebug("MaintenanceNotice/1: try get " + language);
    // The code must match as a whole: when only "fr" has a text, "fr-CA" goes on to the default
    // language.
    if (messages.contains(language)) return messages.at(language);

    const std::string& fallback = notice->DefaultLanguage;
    KorLog::InternalDebug("MaintenanceNotice/2: try get defaultLanguage(" + fallback + ")");
    if (!fallback.empty() && messages.contains(fallback)) return messages.at(fallback);

    const std::string english = Korvin::LanguageCodes::Languages::English;
    KorLog::InternalDebug("MaintenanceNotice/3: try get " + english);
    if (messages.contains(english)) return messages.at(english);
    // A notice can be in force and still have no text to show, so a missing message does not prove
    // that there is no notice.
    return std::nullopt;
}

std::optional<std::string> MaintenanceNoticeExtensions::TryGetMessage(
    const std::optional<MaintenanceNotice>& notice) {
    return TryGetMessage(notice, DeviceLanguage());
}

MaintenanceNoticeManager::MaintenanceNoticeManager(std::shared_ptr<const AppSettingManager> settings)
    : settings(std::move(settings)) {
    static std::once_flag announced;
    // Logged for the first manager only, however many are made.
    std::call_once(announced, [] {
        KorLog::InternalInfo("[MaintenanceNoticeManager] language is " + DeviceLanguage());
    });
}

std::optional<MaintenanceNotice> MaintenanceNoticeManager::GetMaintenanceNotice(DateTime dateTime) const {
    if (dateTime.Kind != DateTimeKind::Utc) throw ArgumentException("Kind must be Utc", "dateTime");
    const auto state = settings->GetCurrentAppVersionState();
    if (!state || !state->MaintenanceNotice) return std::nullopt;
    const MaintenanceNotice& notice = *state->MaintenanceNotice;
    // With a notice from 02:00 to 04:00, 02:00 is inside and 04:00 is not.
    if (dateTime < notice.StartDate || dateTime >= notice.EndDate) return std::nullopt;
    return notice;
}

}  // namespace Nimbra::V2::Client
