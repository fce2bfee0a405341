/*
 * Turns a localization code into the engine font for that language, by way of a language tag held
 * in the settings. The form calls GetFontAsset whenever it refreshes its texts.
 */
#include "packages/user-agreement/font_asset_provider.h"

#include "packages/settings-assets/zombie_object.h"
#include "packages/user-agreement/localization_service.h"

namespace Korvin::Policies::UserAgreement {
namespace {

// Each is the language tag under which the engine knows the font.
struct KorvinConsentFontAssetSet : ZombieObject<KorvinConsentFontAssetSet> {
    std::string _fontAssetEn, _fontAssetKo, _fontAssetJa, _fontAssetZhCn, _fontAssetZhTw;

    // Codes are compared exactly, and a code that matches none of the four gets the English tag. A
    // listed language whose tag is empty returns that empty tag.
    const std::string& For(const std::string& code) const {
        using namespace LocalizationCodeConst;
        if (code == Ko) return _fontAssetKo;
        if (code == Ja) return _fontAssetJa;
        if (code == ZhCn) return _fontAssetZhCn;
        return code == ZhTw ? _fontAssetZhTw : _fontAssetEn;
    }
};
BOOST_DESCRIBE_STRUCT(KorvinConsentFontAssetSet, (),
                      (_fontAssetEn, _fontAssetKo, _fontAssetJa, _fontAssetZhCn, _fontAssetZhTw))

}  // namespace

std::optional<Engine::Font> FontAssetProvider::GetFontAsset(const std::string& localizationCode) const {
    const std::string& tag = KorvinConsentFontAssetSet::Required().For(localizationCode);
    // With no tag there is no font to look up; the form then leaves the fonts of its texts as they
    // are.
    if (tag.empty()) return std::nullopt;
    return Engine::Font::ForLanguage(tag);
}

}  // namespace Korvin::Policies::UserAgreement
