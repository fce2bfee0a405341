// All of the content, read from its sources for the check. The tables go through the game's own reader and
// row types.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/json.h"
#include "game/data/assets/camera_setting.h"
#include "game/data/assets/tower_grid.h"
#include "game/data/rows.h"
#include "tools/content/tables/maps.h"
#include "tools/content/tables/texts.h"

namespace Content {

namespace Data = Brackmoor::Data;

template <class Row>
struct Table {
    std::string File;
    std::vector<Row> Rows;

    auto begin() const { return Rows.begin(); }
    auto end() const { return Rows.end(); }

    const Row* Find(int id) const { return FindBy(id, &Row::Id); }
    const Row* Find(const std::string& stringId) const { return FindBy(stringId, &Row::StringId); }

    const Row* FindBy(const auto& value, auto column) const {
        const auto found = std::ranges::find(Rows, value, column);
        return found == Rows.end() ? nullptr : &*found;
    }
};

struct Catalogue;

// One file or row under examination. Whatever it is said to need, and lacks, is reported under its name.
class Subject {
public:
    Subject(const Catalogue& all, std::string place) : all(all), place(std::move(place)) {}

    // Answers `holds`, so that checks which depend on it can follow.
    bool Expect(bool holds, std::string_view problem) const;

    template <class Row, class Key>
    const Row* Needs(const Table<Row>& table, const Key& key) const {
        const Row* row = table.Find(key);
        Expect(row, fmt::format("{} has no row {}", fs::path(table.File).filename().string(), key));
        return row;
    }

    template <class Row, class Key>
    void NeedsEach(const Table<Row>& table, const std::vector<Key>& keys) const {
        for (const Key& key : keys) Needs(table, key);
    }

    void NeedsText(const std::string& key) const;
    void NeedsSprite(const std::string& atlas, const std::string& name) const;
    void NeedsSound(const std::string& id) const;
    const Engine::Json* NeedsTemplate(const std::string& path) const;

private:
    const Catalogue& all;
    std::string place;
};

struct Catalogue {
    // What cannot be read is reported, and left empty.
    Catalogue(const fs::path& content, std::vector<std::string>& problems);

    Subject At(std::string place) const { return {*this, std::move(place)}; }

    template <class Row>
    Subject At(const Table<Row>& table) const {
        return At(table.File);
    }

    template <class Row>
    Subject At(const Table<Row>& table, const Row& row) const {
        return At(fmt::format("{}, row {} ({})", table.File, row.Id, row.StringId));
    }

    // The last tutorial stage's number.
    int TutorialStage() const;

    fs::path Folder;
    std::vector<std::string>& Problems;

    Table<Data::Actions> Actions;
    Table<Data::Buff> Buffs;
    Table<Data::Common> Common;
    Table<Data::DailyResetList> DailyResets;
    Table<Data::GameEvent> GameEvents;
    Table<Data::GameItem> GameItems;
    Table<Data::HeroShop> HeroShop;
    Table<Data::Item> Items;
    Table<Data::ItemRewardBox> Boxes;
    Table<Data::Pass> Passes;
    Table<Data::ShopProductList> Products;
    Table<Data::Stage> Stages;
    Table<Data::StageRerollEvent> RerollEvents;
    Table<Data::Tile> Tiles;
    Table<Data::TileSkill> TileSkills;
    Table<Data::TileStyle> TileStyles;
    Table<Data::Tutorial> Tutorial;
    Table<Data::Unit> Units;
    std::vector<TileMap> Maps;

    Data::TowerGridSO Shapes;
    Data::CameraSettingSO Cameras;

    struct Template {
        Engine::Json Fields;
        std::string Place;
    };
    std::map<std::string, Template> Templates;
    Engine::Json ClipSets;

    std::vector<Text> Texts;
    std::set<std::string> TextKeys;
    // Sprite names by atlas.
    std::map<std::string, std::set<std::string>> Sprites;
    // Resource paths.
    std::set<std::string> Sounds;
};

}  // namespace Content
