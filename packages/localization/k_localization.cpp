/*
 * Finds texts, fonts and outlines by language index, the position of a code in LanguagesIsoCode.
 * The preferences hold the current code and its index; ChangeLanguage writes the two together, and
 * look-ups for the current language go through CurrentIndex. Loading replaces the map in
 * LocalizationData, which the text look-ups read through Texts. Indexes are checked against each
 * list before use, since the lists may differ in length.
 */
#include "packages/localization/k_localization.h"

#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "packages/locale/languages.h"
#include "packages/locale/locale_provider.h"
#include "packages/localization/loc_log.h"
#include "packages/localization/localization_csv.h"
#include "packages/localization/localization_data.h"
#include "packages/localization/localization_text.h"
#include "packages/table/korvin_table_setting.h"
#include "packages/table/text_decoding.h"

namespace Korvin::Table::Extension::Localization::KLocalization {
namespace {

namespace Preferences = Engine::Preferences;
using LanguageCodes::Languages::English;

LocalizationData& Data() {
    return LocalizationData::Instance();
}

// A stored index that the list of languages does not reach is repaired first.
std::size_t CurrentIndex() {
    // Read anew at each use, because the repair below rewrites it. A negative number turns into a
    // huge one in the cast and so counts as out of reach too.
    const auto stored = [] {
        return static_cast<std::size_t>(Preferences::GetInt(LocalizationData::CurrentLanguageIndexKey));
    };
    static bool repairing = false;
    // Changing the language redraws the texts, which ask for the index again.
    if (stored() >= Data().LanguagesIsoCode.size() && !std::exchange(repairing, true)) {
        // If English is not supported either, this changes nothing, so callers must still test the
        // index against their own lists.
        ChangeLanguage(English);
        repairing = false;
    }
    return stored();
}

void InitLanguage() {
    if (!CurrentLanguage().empty()) {
        LocLog::Verbose("Already initialized language:" + CurrentLanguage());
        return;
    }
    const std::string device = Scripting::KorvinLocale::LocaleProvider::SharedInstance->GetLanguageCode();
    ChangeLanguage(IsValidLanguage(device) ? device : English);
}

std::string TextAt(std::string_view stringId, std::size_t languageIndex) {
    const Dto::LocalizationDto* row = GetLanguageData(stringId);
    // The key is the answer for an unknown row and for a row cut short before this language. A
    // cell that is present but empty gives an empty text.
    return row && languageIndex < row->Locales.size() ? row->Locales[languageIndex].Value
                                                      : std::string(stringId);
}

std::string Fill(std::string_view stringId, std::string_view text, FormatArgs args) {
    // Line breaks are made before the arguments go in, so a "#n" inside an argument stays as
    // typed: "Hi#n{0}" with "a#n" gives "Hi", a line feed and "a#n".
    if (args.size() > 0) return Engine::FormatList(ReplaceSpecialCharacter(text), args);
    LocLog::Warning("string.Format으로 전달받을 인자가 없습니다. stringId를 반환합니다.");
    return std::string(stringId);
}

std::optional<Engine::Font> FontAt(std::optional<std::size_t> languageIndex) {
    const auto& fonts = Data().FontAsset;
    if (!languageIndex || *languageIndex >= fonts.size()) return std::nullopt;
    return Engine::Font::ForLanguage(fonts[*languageIndex]);
}

std::optional<Engine::TextOutline> MaterialAt(std::size_t languageIndex, std::size_t position) {
    const auto& entries = Data().Materials;
    if (languageIndex >= entries.size() || position >= entries[languageIndex].Materials.size())
        return std::nullopt;
    return entries[languageIndex].Materials[position].ToOutline();
}

}  // namespace

bool IsLocalizationCsv(std::string_view path) {
    return path == CsvName;
}

std::string Initialize(std::string_view csvText) {
    ParsedTexts parsed = ParseLocalizationCsv(csvText, KorvinTableSetting::Required().SkipColumnPrefix);
    // A refused file has no Texts, so the old map stays. No component is redrawn here: showing the
    // new texts takes a RefreshComponent.
    if (parsed.Texts) Data().SetDataMap(std::move(*parsed.Texts));
    return parsed.Problem;
}

void Load(Engine::ByteView bytes) {
    if (bytes.empty()) {
        LocLog::Error(std::string(CsvName) + " is missing or empty; the texts in use stay.");
    } else {
        // The returned problem can be dropped, as the parser has logged the refusal.
        Initialize(DecodeText(bytes));
    }
}

// Taking the buffer by value keeps the bytes alive in the coroutine's frame for as long as Load
// reads them.
Engine::Task<> LoadAsync(Engine::Bytes bytes) {
    co_return Load(bytes);
}

void PlayChangeScene() {
    static bool listening = false;
    // The flag keeps a second call from adding a second handler.
    if (!std::exchange(listening, true))
        Engine::Scenes::Loaded().Add([](const std::string&) { RefreshComponent(); });
    InitLanguage();
    // InitLanguage redraws just when it sets a language; with a stored one, this call brings the
    // texts up to date.
    RefreshComponent();
}

std::string CurrentLanguage() {
    return Preferences::GetString(LocalizationData::CurrentLanguageKey);
}

bool IsCurrentLanguage(std::string_view isoCode) {
    return isoCode == CurrentLanguage();
}

bool IsValidLanguage(std::string_view isoCode) {
    return Data().ValidLanguage(isoCode).has_value();
}

void ChangeLanguage(const std::string& isoCode) {
    if (Data().LanguagesIsoCode.empty()) {
        LocLog::Error(
            "Language 표준 언어코드가 정의되지 않았습니다. Table Setting의 Code Generate를 다시 "
            "실행해주세요.");
    } else if (const auto index = Data().ValidLanguage(isoCode); !index) {
        LocLog::Error('[' + isoCode + "] 코드는 현재 테이블에 존재하지 않습니다.");
    } else {
        // Both preferences must be written before the redraw, which reads the index back through
        // CurrentIndex. With the languages "en" and "ko", choosing "ko" stores "ko" and 1.
        // Choosing the current language again also redraws and raises the event.
        Preferences::SetString(LocalizationData::CurrentLanguageKey, isoCode);
        Preferences::SetInt(LocalizationData::CurrentLanguageIndexKey, static_cast<int>(*index));
        RefreshComponent();
        LanguageChanged().Raise();
    }
}

Engine::Event<>& LanguageChanged() {
    static Engine::Event<> changed;
    return changed;
}

// With no texts at all, not even baked ones, there is nothing to show, not even the key.
std::string GetCurrentLanguageString(std::string_view stringId) {
    const std::size_t index = CurrentIndex();
    return Data().Texts() ? TextAt(stringId, index) : std::string();
}

std::string GetLanguageString(std::string_view stringId, std::string_view isoCode) {
    const auto index = Data().ValidLanguage(isoCode);
    if (!index) {
        LocLog::Warning('[' + std::string(isoCode) + "] 국가 코드는 Localization 칼럼에 존재하지 않습니다.");
        return std::string(stringId);
    }
    if (stringId.empty())
        LocLog::Warning("stringId의 값이 null인 컴포넌트가 존재합니다. 빈 값을 반환합니다.");
    return TextAt(stringId, *index);
}

std::optional<std::string> GetCurrentLanguageStringFormat(std::string_view stringId, FormatArgs args) {
    const std::string text = GetCurrentLanguageString(stringId);
    // An unknown key is still filled, since its text is the key itself; nullopt means no texts at
    // all, an empty cell or an empty key.
    return text.empty() ? std::nullopt : std::optional(Fill(stringId, text, args));
}

std::string GetLanguageStringFormat(std::string_view stringId, std::string_view isoCode, FormatArgs args) {
    // Testing the code first answers the key for an unsupported language without the warning that
    // GetLanguageString would log.
    const std::string text = IsValidLanguage(isoCode) ? GetLanguageString(stringId, isoCode) : "";
    return text.empty() ? std::string(stringId) : Fill(stringId, text, args);
}

std::string ReplaceSpecialCharacter(std::string_view text) {
    // Any "#n" counts, even within a word: "#new" becomes a line feed and "ew".
    return Engine::ReplaceAll(Engine::ReplaceAll(text, "\\n", "\n"), "#n", "\n");
}

const Dto::LocalizationDto* GetLanguageData(std::string_view stringId) {
    const Dto::DataMap* const texts = Data().Texts();
    if (!texts || stringId.empty()) return nullptr;
    const auto found = texts->find(stringId);
    return found == texts->end() ? nullptr : &found->second;
}

std::optional<std::map<std::string, std::string>> GetLanguageDataToDictionary(std::string_view stringId) {
    const Dto::LocalizationDto* row = GetLanguageData(stringId);
    return row ? std::optional(row->GetDictionary()) : std::nullopt;
}

std::vector<Engine::Font> FontAssets() {
    std::vector<Engine::Font> fonts;
    for (const std::string& tag : Data().FontAsset) fonts.push_back(Engine::Font::ForLanguage(tag));
    return fonts;
}

std::optional<Engine::Font> CurrentFontAsset() {
    return FontAt(CurrentIndex());
}

Engine::Font GetFontAsset() {
    return CurrentFontAsset().value_or(Engine::Font::Default());
}

Engine::Font GetFontAsset(std::string_view isoCode) {
    return FontAt(Data().ValidLanguage(isoCode)).value_or(Engine::Font::Default());
}

const std::vector<FontMaterialDto>& Materials() {
    return Data().Materials;
}

std::optional<Engine::TextOutline> GetFontMaterial(std::span<const std::string> names,
                                                   std::string_view isoCode) {
    const auto index = Data().ValidLanguage(isoCode);
    if (!index || *index >= names.size() || *index >= Data().Materials.size()) return std::nullopt;
    const auto& known = Data().Materials[*index].MaterialNames;
    // The first name that contains the part wins. With index 1, names {"Bold", "Shadow"} and known
    // {"Thin", "KR Shadow"}, the match is at 1, so the answer is Materials[1].Materials[1].
    const auto match = std::ranges::find_if(
        known, [&](const std::string& name) { return Engine::Contains(name, names[*index]); });
    return match == known.end() ? std::nullopt
                                : MaterialAt(*index, static_cast<std::size_t>(match - known.begin()));
}

std::optional<Engine::TextOutline> GetFontMaterial(std::span<const int> selectIndex) {
    const std::size_t index = CurrentIndex();
    // A negative selection becomes a huge position in the cast, and MaterialAt answers nullopt.
    return index < selectIndex.size() ? MaterialAt(index, static_cast<std::size_t>(selectIndex[index]))
                                      : std::nullopt;
}

std::optional<Engine::TextOutline> GetFontSharedMaterial(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const FontMaterialDto& entry : Data().Materials) {
        const auto match = std::ranges::find(entry.MaterialNames, name);
        if (match == entry.MaterialNames.end()) continue;
        // The name's position in the first language that has it is reused for the current one, so
        // counterparts must stand at the same position in each language's list. A name found at 2
        // gives the current language's third outline, or nullopt if it has fewer.
        return MaterialAt(CurrentIndex(), static_cast<std::size_t>(match - entry.MaterialNames.begin()));
    }
    return std::nullopt;
}

void RefreshComponent() {
    // Texts that their owners fill have no component, and follow the language through the default font.
    Engine::Font::SetDefault(GetFontAsset());
    for (Engine::Node* top : Engine::Node::TopLevel()) RefreshComponent(*top);
}

// Leaves the default font alone, unlike the overload without a root.
void RefreshComponent(Engine::Node& root) {
    for (BaseTMPFont* text : root.GetAllInChildren<BaseTMPFont>(true)) text->Refresh();
}

}  // namespace Korvin::Table::Extension::Localization::KLocalization
