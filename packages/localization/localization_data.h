// The package's settings: the languages, the look of each, and the texts to use until a file is loaded. It
// also holds the texts in use.
#pragma once

#include <optional>

#include "engine/render/font.h"
#include "packages/localization/localization_dto.h"
#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Table::Extension::Localization {

// A text's outline, with its sizes as fractions of the font's.
struct FontMaterial {
    float Width = 0;
    std::string Color;
    float Drop = 0;

    Engine::TextOutline ToOutline() const;
};
BOOST_DESCRIBE_STRUCT(FontMaterial, (), (Width, Color, Drop))

// One language's materials, and their names at the same positions.
struct FontMaterialDto {
    std::vector<std::string> MaterialNames;
    std::vector<FontMaterial> Materials;

    bool IsNotSettingMaterial() const { return Materials.empty(); }
};
BOOST_DESCRIBE_STRUCT(FontMaterialDto, (), (MaterialNames, Materials))

class LocalizationData : public ZombieObject<LocalizationData> {
public:
    // The index of no language.
    static constexpr int InvalidValue = -1;
    static constexpr const char* CurrentLanguageKey = "korvin.table.extension.localization.value";
    static constexpr const char* CurrentLanguageIndexKey = "korvin.table.extension.localization.value.index";

    // A DataMap as JSON, filled in by the content tool.
    std::string DataListJson;
    // A code's position is its language index. The two lists below and the columns of a file follow this
    // order.
    std::vector<std::string> LanguagesIsoCode;
    std::vector<FontMaterialDto> Materials;
    // The language tag of each typeface, for Engine::Font::ForLanguage.
    std::vector<std::string> FontAsset;

    static LocalizationData& Instance() { return Required(); }

    // The index of a supported language.
    std::optional<std::size_t> ValidLanguage(std::string_view isoCode) const;

    // The texts that were set, or else the baked ones. Null while there are neither.
    const Dto::DataMap* Texts();
    void SetDataMap(Dto::DataMap map) { dataMap = std::move(map); }
    void ClearDataMap() { dataMap.reset(); }

private:
    std::optional<Dto::DataMap> dataMap;
};
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (DataListJson, LanguagesIsoCode, Materials, FontAsset))

}  // namespace Korvin::Table::Extension::Localization
