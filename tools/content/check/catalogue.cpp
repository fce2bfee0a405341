/*
 * Loads the content into one Catalogue and answers questions about it through Subject. The
 * constructor sends each source through Attempt, which turns exceptions and logged warnings into
 * lines in Problems, so one bad file does not stop the rest from being read. From the texts, art
 * and sounds it builds sets of names for quick look-ups. The rules then take a Subject from At and
 * call its Needs methods, which go through Expect and add to the same list of problems.
 */
#include "tools/content/check/catalogue.h"

#include <functional>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "packages/table/csv/csv_convert.h"
#include "tools/content/art/sheet.h"
#include "tools/content/sound/sounds.h"

namespace Content {
namespace {

// The table reader only warns of a cell that it cannot convert, so a warning is a problem too.
void Attempt(Catalogue& all, const fs::path& source, const std::function<void(const fs::path&)>& read) {
    const fs::path path = all.Folder / source;
    const auto report = [&](std::string_view problem) {
        // A message that already begins with the content folder names its own file, as those made
        // by At do for a table, and gets no second path in front.
        const bool namesItsFile = problem.starts_with(all.Folder.string());
        all.Problems.push_back(namesItsFile ? std::string(problem)
                                            : fmt::format("{}: {}", path.string(), problem));
    };
    // The result is held in a named variable so that it lives until the read below is over.
    const auto listening = Engine::Log::Listen([&](Engine::Log::Severity severity, std::string_view text) {
        if (severity != Engine::Log::Severity::Info) report(text);
    });
    // The readers assign their result after the whole source has been converted, so an exception
    // leaves the target as it was, which is empty during construction.
    try {
        read(path);
    } catch (const std::exception& error) {
        report(error.what());
    }
}

template <class Row>
void ReadTable(Catalogue& all, Table<Row>& table, const std::string& name) {
    Attempt(all, "tables/" + name + ".csv", [&](const fs::path& path) {
        table = {path.string(),
                 Korvin::Table::TambleCsv::CsvConvert::DeserializeArray<Row>(Engine::ReadFile(path))};
    });
    for (const Row& row : table) {
        // Find answers the first match, so a row is unique if both look-ups lead back to the row
        // itself. If two rows have Id 7, the first passes and the second is reported.
        const bool isUnique = table.Find(row.Id) == &row && table.Find(row.StringId) == &row;
        all.At(table, row)
            .Expect(isUnique && !row.StringId.empty(), "it needs an Id and a StringId of its own");
    }
}

void ReadTables(Catalogue& all) {
    ReadTable(all, all.Actions, "Actions");
    ReadTable(all, all.Buffs, "Buff");
    ReadTable(all, all.Common, "Common");
    ReadTable(all, all.DailyResets, "DailyResetList");
    ReadTable(all, all.GameEvents, "GameEvent");
    ReadTable(all, all.GameItems, "GameItem");
    ReadTable(all, all.HeroShop, "HeroShop");
    ReadTable(all, all.Items, "Item");
    ReadTable(all, all.Boxes, "ItemRewardBox");
    ReadTable(all, all.Passes, "Pass");
    ReadTable(all, all.Products, "ShopProductList");
    ReadTable(all, all.Stages, "Stage");
    ReadTable(all, all.RerollEvents, "StageRerollEvent");
    ReadTable(all, all.Tiles, "Tile");
    ReadTable(all, all.TileSkills, "TileSkill");
    ReadTable(all, all.TileStyles, "TileStyle");
    ReadTable(all, all.Tutorial, "Tutorial");
    ReadTable(all, all.Units, "Unit");
    Attempt(all, "tables/maps.txt", [&](const fs::path& path) { all.Maps = ReadMaps(path); });
}

template <class Value>
void ReadJson(Catalogue& all, Value& value, const fs::path& source) {
    Attempt(all, source,
            [&](const fs::path& path) { value = Engine::FromJsonText<Value>(Engine::ReadFile(path)); });
}

}  // namespace

Catalogue::Catalogue(const fs::path& content, std::vector<std::string>& problems)
    : Folder(content), Problems(problems) {
    ReadTables(*this);
    ReadJson(*this, Shapes, "settings/ScriptableObjects/TowerGridSO.json");
    ReadJson(*this, Cameras, "settings/ScriptableObjects/CameraSettingSO.json");
    ReadJson(*this, ClipSets, "data/clips.json");
    for (const char* source :
         {"data/units.json", "data/monsters.json", "data/projectiles.json", "data/effects.json"}) {
        // The map is new for each file, so a file that cannot be read adds no templates left over
        // from the one before it.
        std::map<std::string, Engine::Json> templates;
        ReadJson(*this, templates, source);
        for (const auto& [path, fields] : templates) {
            // The four files share one map, so a path that occurs in two of them keeps the fields
            // and the place of the later file.
            Templates[path] = {fields, fmt::format("{}, {}", (Folder / source).string(), path)};
        }
    }
    Attempt(*this, "texts", [&](const fs::path& path) { Texts = ReadTexts(path); });
    for (const Text& text : Texts) TextKeys.insert(text.Key);
    Attempt(*this, "art", [&](const fs::path& path) {
        for (const auto& [atlas, sprites] : ReadArt(path)) {
            for (const Sprite& sprite : sprites) Sprites[atlas].insert(sprite.Name);
        }
    });
    Attempt(*this, "sound", [&](const fs::path& path) {
        // The key is the folder and the name: a sound "hit" in the folder "SFX" becomes "SFX/hit",
        // the form that NeedsSound looks for.
        for (const Sound& sound : ReadSounds(path)) Sounds.insert(sound.Folder + '/' + sound.Name);
    });
}

// Answers 0 if the row is missing or has no value. CheckFixedRows reports both cases.
int Catalogue::TutorialStage() const {
    const Data::Common* row = Common.Find("Tutorial_Stage");
    return row && !row->Value01.empty() ? row->Value01.front() : 0;
}

bool Subject::Expect(bool holds, std::string_view problem) const {
    // The catalogue is const here, but Problems is a reference to the caller's vector, so it can
    // still grow. That vector must outlive the catalogue and its subjects.
    if (!holds) all.Problems.push_back(fmt::format("{}: {}", place, problem));
    return holds;
}

void Subject::NeedsText(const std::string& key) const {
    Expect(all.TextKeys.contains(key), fmt::format("there is no text \"{}\"", key));
}

void Subject::NeedsSprite(const std::string& atlas, const std::string& name) const {
    const auto found = all.Sprites.find(atlas);
    // The atlas is tested first, because an iterator at the end must not be dereferenced. A
    // missing atlas and a missing sprite give the same message.
    Expect(found != all.Sprites.end() && found->second.contains(name),
           fmt::format("there is no sprite \"{}\" in the atlas \"{}\"", name, atlas));
}

void Subject::NeedsSound(const std::string& id) const {
    Expect(all.Sounds.contains("SFX/" + id), fmt::format("there is no sound \"{}\"", id));
}

// The pointer leads into the catalogue's own map and is valid as long as the catalogue is. A null
// result has already been reported, so a caller need only skip what depends on it.
const Engine::Json* Subject::NeedsTemplate(const std::string& path) const {
    const auto found = all.Templates.find(path);
    const bool exists =
        Expect(found != all.Templates.end(), fmt::format("there is no template \"{}\"", path));
    return exists ? &found->second.Fields : nullptr;
}

}  // namespace Content
