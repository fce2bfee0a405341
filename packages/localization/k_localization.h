// The localization package's facade: the texts, the current language, and each language's font. A key without
// a text is answered as it is. Main thread only.
#pragma once

#include <optional>
#include <span>

#include "engine/core/bytes.h"
#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/task.h"
#include "engine/render/font.h"
#include "packages/localization/localization_dto.h"

namespace Engine {
class Node;
}

namespace Korvin::Table::Extension::Localization {
struct FontMaterialDto;
}

namespace Korvin::Table::Extension::Localization::KLocalization {

inline constexpr const char* CsvName = "Localization.csv";
inline constexpr int InvalidValue = -1;
bool IsLocalizationCsv(std::string_view path);

// ---- Loading. A file that is refused is logged, and the texts in use stay.

// Answers the problem, or nothing for success.
std::string Initialize(std::string_view csvText);
void Load(Engine::ByteView bytes);
Engine::Task<> LoadAsync(Engine::Bytes bytes);

// ---- The language, which is kept in the preferences

// Call once at the program's start: picks the device's language unless one is stored, and from then on
// redraws the texts after every scene load.
void PlayChangeScene();
std::string CurrentLanguage();
bool IsCurrentLanguage(std::string_view isoCode);
bool IsValidLanguage(std::string_view isoCode);
// Redraws the texts. An unsupported code is logged and changes nothing.
void ChangeLanguage(const std::string& isoCode);
// Raised by every change of language once the text components show it. A screen that fills texts itself
// listens here, with itself as the owner, and fills them again.
Engine::Event<>& LanguageChanged();

// ---- Texts

std::string GetCurrentLanguageString(std::string_view stringId);
std::string GetLanguageString(std::string_view stringId, std::string_view isoCode);
// These also make the line breaks. Without arguments they warn, and answer the key.
using FormatArgs = std::initializer_list<Engine::FormatArg>;
std::optional<std::string> GetCurrentLanguageStringFormat(std::string_view stringId, FormatArgs args);
std::string GetLanguageStringFormat(std::string_view stringId, std::string_view isoCode, FormatArgs args);
// Turns a written \n or #n into a line feed.
std::string ReplaceSpecialCharacter(std::string_view text);

// Valid until the next load; null for an unknown key.
const Dto::LocalizationDto* GetLanguageData(std::string_view stringId);
std::optional<std::map<std::string, std::string>> GetLanguageDataToDictionary(std::string_view stringId);

// ---- Fonts, with the engine's default where none is set, and materials, which are outlines

std::vector<Engine::Font> FontAssets();
// Absent when the settings name none for the current language.
std::optional<Engine::Font> CurrentFontAsset();
Engine::Font GetFontAsset();
Engine::Font GetFontAsset(std::string_view isoCode);
const std::vector<FontMaterialDto>& Materials();
// `names` holds a part of a material's name for each language index.
std::optional<Engine::TextOutline> GetFontMaterial(std::span<const std::string> names,
                                                   std::string_view isoCode);
// `selectIndex` holds a material's position for each language index.
std::optional<Engine::TextOutline> GetFontMaterial(std::span<const int> selectIndex);
// The current language's counterpart of any language's material of that name.
std::optional<Engine::TextOutline> GetFontSharedMaterial(std::string_view name);

// ---- Redrawing the text components, inactive ones too

void RefreshComponent();
void RefreshComponent(Engine::Node& root);

}  // namespace Korvin::Table::Extension::Localization::KLocalization

namespace Korvin::Table::Extension::Localization {

ENGINE_DECLARE_EXCEPTION(InvalidCountryCodeException, Engine::Exception, "There is no such language code.");
ENGINE_DECLARE_EXCEPTION(LocalizationNotFoundException, Engine::Exception, "There is no such text.");

inline std::optional<std::map<std::string, std::string>> ToAllLanguagesData(std::string_view stringId) {
    return KLocalization::GetLanguageDataToDictionary(stringId);
}

inline std::string ToLocalize(std::string_view stringId) {
    return KLocalization::GetCurrentLanguageString(stringId);
}

// A first argument that is a language code chooses the language; the others fill the text.
template <class First, class... Rest>
std::string ToLocalize(std::string_view stringId, const First& first, const Rest&... rest) {
    const std::string code = Engine::ToText(first);
    if (!KLocalization::IsValidLanguage(code)) {
        return KLocalization::GetCurrentLanguageStringFormat(stringId, {first, rest...}).value_or("");
    }
    if constexpr (sizeof...(rest) == 0) return KLocalization::GetLanguageString(stringId, code);
    return KLocalization::GetLanguageStringFormat(stringId, code, {rest...});
}

}  // namespace Korvin::Table::Extension::Localization
