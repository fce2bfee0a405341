/*
 * Builds a mail link with the subject and body already written. GetInquiryBody joins a form in
 * Korean or English to a block about the player and device, and SupportMailUrl encodes the result
 * into the link. A model or system that cannot be read is given as "Unknown", so the block keeps
 * its shape.
 */
#include "game/ui/settings/support_mail.h"

#include <sys/utsname.h>

#include "engine/core/date_time.h"
#include "engine/core/encoding.h"
#include "engine/core/program.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/assets/settings_assets.h"
#include "sdk/device/emulator_detector.h"

namespace Brackmoor::Game {
namespace {

constexpr const char* InquiryTitle = "[Tovrenhal CS] - ";

// Only the year is filled in, and the other blanks are left for the player. Both language forms
// must take the same single value, since one Format call serves them both.
constexpr const char* KoreanForm =
    "[Tovrenhal]을 이용해 주셔서 감사합니다.\n정확한 안내를 위해 도움이 필요하신 내용을 자세히 작성해 주시기 "
    "바랍니다.\n\n"
    "==============================\n\n[기재 항목]\n"
    "발생 일시 : {0}년 __월 __일 __시\n"
    "상세 내용 : \n\n※ 스크린샷이나 영상을 첨부해 주시면 큰 도움이 됩니다.\n\n";
constexpr const char* EnglishForm =
    "Thank you for playing [Tovrenhal]\nPlease describe your issue in detail so we can provide accurate "
    "assistance.\n\n"
    "==============================\n\n[Required Information] \n"
    "Date of occurence : {0}/MM/DD HH:MM\n"
    "Detailed Description: \n\n※ Attaching screenshots or videos would be greatly helpful.\n\n";
// The order of the four values must match the arguments in GetInquiryBody.
constexpr const char* DeviceForm =
    "==============================\n\n-----------------------------------\n"
    "Player ID : {0}\nDevice Model : {1}\nDevice OS : {2}\nGame Version : {3}\n"
    "-----------------------------------";

// Joins the system's name and release with a space, and falls back when uname returns anything but
// 0.
std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? Format("{0} {1}", std::string(system.sysname), std::string(system.release))
                               : "Unknown";
}

std::string GetInquiryBody(const std::string& accountId) {
    const bool korean =
        LocalizationManager::Instance().GetCurrentSystemLanguage() == LocalizationLanguage::KO;
    const std::string model = Sdk::DeviceModel();
    return Format(korean ? KoreanForm : EnglishForm, DateTime::Now().Year()) +
           Format(DeviceForm, accountId, model == "n/a" ? "Unknown" : model, OperatingSystem(),
                  ProgramVersion());
}

}  // namespace

std::string SupportMailUrl(const std::string& accountId) {
    // The text holds line breaks, spaces and Korean letters, which a link cannot carry as they
    // are, and a bare "&" in the body would cut it short.
    return "mailto:" + Data::SettingsAsset<SupportSetting>().MailAddress +
           "?body=" + UrlEncode(GetInquiryBody(accountId)) + "&subject=" + UrlEncode(InquiryTitle);
}

}  // namespace Brackmoor::Game
