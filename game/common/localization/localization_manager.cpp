/*
 * Keeps the game's language in step in three places: CurrentLanguage, the KLocalization package
 * and the stored preference. Init picks a language and hands it to SetLanguage, the one path that
 * updates all three. Ordinary texts are then looked up by the package in its own current language,
 * while the pre-localized ones use CurrentLanguage. Languages and codes are matched through the
 * Supported table, whose first entry catches whatever is not listed.
 */
#include "game/common/localization/localization_manager.h"

#include <array>

#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/assets/settings_assets.h"
#include "packages/locale/languages.h"
#include "packages/locale/locale_provider.h"
#include "packages/localization/k_localization.h"

namespace Brackmoor {
namespace {

namespace KLocalization = Korvin::Table::Extension::Localization::KLocalization;
namespace Languages = Korvin::LanguageCodes::Languages;
using Korvin::Scripting::KorvinLocale::SystemLocaleProvider;

// Must never equal a LocalizationLanguage number, or choosing that language would look like no
// choice at all.
constexpr int NeverChosen = -1;

struct SupportedLanguage {
    LocalizationLanguage Language;
    std::string_view Code;
};

// The first stands in for any that is not listed.
constexpr std::array<SupportedLanguage, 7> Supported{{
    {LocalizationLanguage::EN, Languages::English},
    {LocalizationLanguage::JA, Languages::Japanese},
    {LocalizationLanguage::KO, Languages::Korean},
    {LocalizationLanguage::PT, Languages::Portuguese},
    {LocalizationLanguage::ES, Languages::Spanish},
    {LocalizationLanguage::ZH_CN, Languages::ChineseSimplified},
    {LocalizationLanguage::ZH_TW, Languages::ChineseTraditional},
}};

// Searches Supported by either of its columns. Key is deduced from the member pointer alone, so a
// std::string can be passed where the column is a string_view. The result refers to the constant
// table and stays valid.
template <class Key>
const SupportedLanguage& Find(Key SupportedLanguage::* key, const std::type_identity_t<Key>& value) {
    const auto found = std::ranges::find(Supported, value, key);
    return found == Supported.end() ? Supported.front() : *found;
}

}  // namespace

// The device is asked only while nothing is stored. SetLanguage stores its result as well, so from
// the next start on, that language is kept even if the device's changes.
void LocalizationManager::Init() {
    const int stored = Util::GetPrefs(Constant::SELECT_LANGUAGE, NeverChosen);
    if (stored == NeverChosen) {
        SetLanguage(Locale::Current());
    } else {
        SetLanguage(static_cast<LocalizationLanguage>(stored));
    }
}

void LocalizationManager::SetLanguage(LocalizationLanguage language) {
    // Set before the package changes, so that code redrawing during ChangeLanguage already reads
    // the new language.
    CurrentLanguage = language;
    KLocalization::ChangeLanguage(GetLanguageCode(language));
    // Last, so that the package's own choice reaches the disk with it.
    Util::SetPrefs(Constant::SELECT_LANGUAGE, static_cast<int>(language));
}

void LocalizationManager::SetLanguage(const Locale& systemLanguage) {
    // Chinese without a region does not say which script is meant.
    const bool isRegionalChinese =
        SystemLocaleProvider::IsChinese(systemLanguage.Name()) && !systemLanguage.Region.empty();
    // Simplified and Traditional have separate entries in Supported, so Chinese needs a code taken
    // from the full locale name. For other languages the region is dropped, and all regions of a
    // language share one entry.
    const std::string code = isRegionalChinese
                                 ? SystemLocaleProvider::ExtractChineseLocalizationCode(systemLanguage.Name())
                                 : systemLanguage.Language;
    SetLanguage(Find(&SupportedLanguage::Code, code).Language);
}

std::string LocalizationManager::GetLanguageCode(LocalizationLanguage language) {
    return std::string(Find(&SupportedLanguage::Language, language).Code);
}

// Answers from CurrentLanguage and does not ask the device.
LocalizationLanguage LocalizationManager::GetCurrentSystemLanguage() const {
    return Find(&SupportedLanguage::Language, CurrentLanguage).Language;
}

Task<> LocalizationManager::LoadNimbraTable(Bytes bytes) {
    return KLocalization::LoadAsync(std::move(bytes));
}

// Uses the package's current language, not CurrentLanguage. Assigning that member directly would
// leave these texts in the old language, so change it through SetLanguage. Line feeds are
// converted before the overload with arguments fills them in, so a #n inside an argument stays as
// written.
std::string LocalizationManager::GetLocalization(std::string_view id) const {
    return ReplaceSpecialCharacter(KLocalization::GetCurrentLanguageString(id));
}

std::string LocalizationManager::GetLocalizationByLanguage(std::string_view id,
                                                           LocalizationLanguage language) const {
    return ReplaceSpecialCharacter(KLocalization::GetLanguageString(id, GetLanguageCode(language)));
}

std::string LocalizationManager::ReplaceSpecialCharacter(std::string_view text) {
    return KLocalization::ReplaceSpecialCharacter(text);
}

void LocalizationManager::LoadPreLocalization() {
    preLocalization = Data::SettingsAsset<Data::PreLocalization>();
}

std::string LocalizationManager::GetPreLocalization(std::string_view id) const {
    // Reads the table that LoadPreLocalization fills, so that must have run first.
    return preLocalization.GetValue(id, CurrentLanguage);
}

void LocalizationManager::Refresh() {
    KLocalization::RefreshComponent();
}

void LocalizationManager::Refresh(Node& root) {
    KLocalization::RefreshComponent(root);
}

void LocalizationManager::RedrawOnLanguageChange(const Object& owner, std::function<void()> redraw) {
    KLocalization::LanguageChanged().Add(owner, std::move(redraw));
}

}  // namespace Brackmoor
