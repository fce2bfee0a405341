/*
 * Gathers the tables, copied or generated, and writes them along with two JSON assets. TableFiles
 * builds everything in memory, so a rejected source stops BakeTables before it has written
 * anything. The assets come afterwards and carry just the early texts, in two different JSON
 * shapes.
 */
#include "tools/content/tables/tables.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "tools/content/bake_cache.h"
#include "tools/content/tables/maps.h"
#include "tools/content/tables/texts.h"

namespace Content {
namespace {

using Engine::Json;

// Keeps the topics whose name begins with "early", and the one called exactly "common". A topic is
// the file name without its extension.
std::vector<Text> EarlyTexts(const fs::path& content) {
    auto texts = ReadTexts(content / "texts");
    std::erase_if(
        texts, [](const Text& text) { return !text.Topic.starts_with("early") && text.Topic != "common"; });
    return texts;
}

Json PreLocalization(const std::vector<Text>& texts) {
    // An explicit array, so that no texts give [] and not null.
    Json entries = Json::array();
    for (const Text& text : texts) {
        Json locals;
        for (size_t language = 0; language < LanguageCodes.size(); ++language) {
            std::string column(LanguageCodes[language]);
            // The keys here use an underscore, "zh_cn" for "zh-cn"; BakedTexts keeps the hyphen.
            std::ranges::replace(column, '-', '_');
            locals[column] = text.Translations[language];
        }
        entries.push_back({{"ID", text.Key}, {"Locals", locals}});
    }
    return {{"preLocalValue", entries}};
}

Json BakedTexts(const std::vector<Text>& texts) {
    Json baked = Json::object();
    for (const Text& text : texts) {
        Json locales;
        for (size_t language = 0; language < LanguageCodes.size(); ++language) {
            locales.push_back({{"Key", LanguageCodes[language]}, {"Value", text.Translations[language]}});
        }
        // Entries are keyed by text, so a repeated key would replace the earlier one.
        baked[text.Key]["Locales"] = locales;
    }
    return baked;
}

}  // namespace

std::map<std::string, std::string> TableFiles(const fs::path& content) {
    std::map<std::string, std::string> files;
    for (const fs::path& file : FilesIn(content / "tables", ".csv"))
        files[file.filename()] = Engine::ReadFile(file);
    // Assigned after the copies, so the generated tables win over .csv files of the same name.
    files["Map.csv"] = MapTable(ReadMaps(content / "tables/maps.txt"));
    files["Localization.csv"] = JoinTexts(ReadTexts(content / "texts"));
    return files;
}

void BakeTables(const fs::path& content, const fs::path& share) {
    std::set<fs::path> written;
    for (const auto& [name, text] : TableFiles(content)) {
        Engine::WriteFileAtomically(share / "tables" / name, text);
        written.insert(share / "tables" / name);
    }
    // Comes after the writing, when `written` names the whole set.
    RemoveAllBut(written, share / "tables");

    const auto early = EarlyTexts(content);
    Engine::WriteFileAtomically(share / "settings/ScriptableObjects/PreLocalization.json",
                                PreLocalization(early).dump());
    const fs::path source = content / "settings/LocalizationData.json";
    // This asset is optional. The return skips everything below, so steps that must always run
    // belong above it.
    if (!fs::exists(source)) return;
    // With exceptions off, a syntax error yields a discarded value, which is no object either, so
    // the next line rejects both cases.
    Json localization = Json::parse(Engine::ReadFile(source), nullptr, false);
    if (!localization.is_object()) Reject(source.string(), "not a JSON object");
    // The member holds JSON as a string inside the JSON, hence the extra dump. The other members
    // of the source pass through unchanged.
    localization["DataListJson"] = BakedTexts(early).dump();
    Engine::WriteFileAtomically(share / "settings/LocalizationData.json", localization.dump());
}

}  // namespace Content
