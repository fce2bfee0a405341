/*
 * Holds the built-in wording of the terms form for five languages and copies one set into the
 * object on request.
 */
#include "packages/user-agreement/korvin_consent_localization_text.h"

#include <map>

namespace Korvin::Policies::UserAgreement {

KorvinConsentLocalizationText& KorvinConsentLocalizationText::ResetToDefault(
    std::string_view localizationKey) {
    // Built at the first call. The keys are lower case and matched exactly. Each main text must
    // contain both markers, spelled as in KorvinConsentConst, because the form replaces them with
    // links; a misspelt marker would stay visible and its link would be missing.
    static const std::map<std::string_view, KorvinConsentLocalizationText> Defaults = {
        {"en",
         {"Notice", "Terms of Use", "Privacy Policy",
          "To link account, you must agree that you have reviewed the {{TERMS_OF_SERVICE}} and "
          "{{PRIVACY_POLICY}}.",
          "To continue linking the account, press the \"I Agree\" button.\n", "I Agree"}},
        {"ko",
         {"알림", "이용약관", "개인정보처리방침",
          "계정 연동을 진행하려면 {{TERMS_OF_SERVICE}} 및 {{PRIVACY_POLICY}}을 검토했음을 확인해야 합니다.",
          "계정 연동을 이어하려면 \"동의합니다\" 버튼을 누르십시오.", "동의합니다"}},
        {"ja",
         {"お知らせ", "利用規約", "プライバシーポリシー",
          "ゲームをご利用いただくには、{{TERMS_OF_SERVICE}}および{{PRIVACY_POLICY}}"
          "に同意していただく必要があります。",
          "アカウント連携をするためには、「同意する」ボタンを押してください。", "同意する"}},
        {"zh-cn",
         {"提醒", "使用条款", "隐私政策",
          "若要进行账户关联，需确认已阅读并同意{{TERMS_OF_SERVICE}}及{{PRIVACY_POLICY}}。",
          "若要继续账户链接，请按「同意」按钮。", "同意"}},
        {"zh-tw",
         {"提醒", "使用條款", "隱私政策",
          "若要進行帳戶關聯，需確認已閱讀並同意{{TERMS_OF_SERVICE}}及{{PRIVACY_POLICY}}。",
          "若要繼續帳戶連結，請按「同意」按鈕。", "同意"}},
    };
    // The key is checked first because at throws on an unknown one: "fr" is not in the table, so
    // "en" is looked up. The assignment overwrites all six texts, including any set before.
    return *this = Defaults.at(Defaults.contains(localizationKey) ? localizationKey : "en");
}

}  // namespace Korvin::Policies::UserAgreement
