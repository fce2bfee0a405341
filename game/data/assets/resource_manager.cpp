/*
 * Turns names, ids and grades into sprites, templates and piece shapes. Sprites come from atlases
 * found by name; the lookups that go through RequiredAtlas log a missing or empty atlas, while
 * GetSprite just answers null. Piece shapes come from settings that OnAwake fetches, so the grid
 * methods and CameraSettings() must not be called before it has run. Callers get pointers to
 * shared data, which they must not delete.
 */
#include "game/data/assets/resource_manager.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/assets/settings_assets.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

constexpr const char* WaterName = "05_water_99";
constexpr const char* MapStyleAtlas = "MapStyleAtlas";
// The shapes at the head of the five-cell family are never offered.
constexpr int FirstOfferedCommon5 = 10;

// A non-null answer has at least one sprite, which is what lets callers take front() or back()
// without a check.
const Atlas* RequiredAtlas(std::string_view name) {
    const Atlas* atlas = Atlas::Find(name);
    if (atlas && !atlas->Sprites().empty()) return atlas;
    Log::ErrorOnce(Format("The atlas \"{0}\" is missing or empty.", name));
    return nullptr;
}

std::vector<const Sprite*> SpritesStartingWith(const Atlas& atlas, std::string_view prefix) {
    std::vector<const Sprite*> sprites;
    for (const Sprite& sprite : atlas.Sprites()) {
        if (sprite.Name.starts_with(prefix)) sprites.push_back(&sprite);
    }
    return sprites;
}

// A tile's sprites are named <name>_<joining index>_<variant>.
const Sprite* PickTileSprite(std::string_view atlasName, std::string_view name, int index,
                             std::string_view ending) {
    const Atlas* atlas = RequiredAtlas(atlasName);
    if (!atlas) return nullptr;
    // The underscore closes the name, so "grass" does not also collect the sprites of "grass2".
    std::vector<const Sprite*> sprites = SpritesStartingWith(*atlas, Format("{0}_", name));
    // Chosen before the filter below, which may leave the list empty.
    const Sprite* fallback = sprites.empty() ? &atlas->Sprites().front() : sprites.front();
    // The index is padded to two digits, so 7 is sought as "_07_".
    const std::string middle = Format("_{0:D2}_", index);
    // With index 7 and the ending "_02", "grass_07_02" stays and "grass_07_01" goes. An empty
    // ending fits every name, which leaves all variants of the index for the random pick.
    std::erase_if(sprites, [&](const Sprite* sprite) {
        return !Contains(sprite->Name, middle) || !sprite->Name.ends_with(ending);
    });
    return sprites.empty() ? fallback : sprites[Random::Shared().Next(static_cast<int>(sprites.size()))];
}

// Every grade other than Legend and Unique shares one atlas.
const char* AnimationAtlasOf(UnitGrade grade) {
    if (grade == UnitGrade::Legend) return "SpecialUnit_01";
    return grade == UnitGrade::Unique ? "UniqueUnit_01" : "Unit_01";
}

// Turns an index past the family's end, as an empty family produces, into a logged null. The index
// must not be negative.
const GridsData* ShapeAt(const std::vector<GridsData>& family, int index, UnitGridType gridType) {
    if (index < std::ssize(family)) return &family[index];
    Log::ErrorOnce(Format("TowerGridSO has no shape to offer for {0}.", gridType));
    return nullptr;
}

}  // namespace

void ResourceManager::OnAwake() {
    towerGrid = &SettingsAsset<TowerGridSO>();
    cameraSettings = &SettingsAsset<CameraSettingSO>();
}

const Sprite* ResourceManager::GetSprite(std::string_view atlasName, std::string_view spriteName) const {
    const Atlas* atlas = Atlas::Find(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

const Sprite* ResourceManager::GetItemSprite(int itemId) const {
    const Item* item = TableDataManager::Instance().GetItem(itemId);
    return item ? GetSprite(item->IconAtlas, item->IconId) : nullptr;
}

const Sprite* ResourceManager::GetHeroFaceSprite(int itemId) const {
    return GetSprite(Constant::SpriteAtlas_UnitProfile_01, Format("face_{0}", itemId));
}

// The prefix is made of grade, id and animation, such as "legend_12_idle" for a Legend unit with
// id 12. Names sort as text, so frame numbers need equal width to play in order: "10" would come
// before "2".
std::vector<const Sprite*> ResourceManager::GetUnitSprites(const Unit& unitData,
                                                           std::string_view name) const {
    const Atlas* atlas = RequiredAtlas(AnimationAtlasOf(unitData.Grade));
    if (!atlas) return {};
    auto frames = SpritesStartingWith(
        *atlas, Format("{0}_{1}_{2}", ToLower(EnumName(unitData.Grade)), unitData.Id, name));
    std::ranges::sort(frames, {}, &Sprite::Name);
    return frames;
}

const Sprite* ResourceManager::GetTileSprite(std::string_view tileAtlas, std::string_view name,
                                             int index) const {
    return PickTileSprite(tileAtlas, name, index, {});
}

const Sprite* ResourceManager::GetTileSprite(std::string_view tileAtlas, std::string_view name, int index,
                                             int randomIndex) const {
    return PickTileSprite(tileAtlas, name, index, Format("_{0:D2}", randomIndex));
}

const Sprite* ResourceManager::GetWaterTileSprite(std::string_view tileAtlas) const {
    const Atlas* atlas = RequiredAtlas(tileAtlas);
    return atlas ? atlas->GetSprite(WaterName) : nullptr;
}

// An unknown name gets the atlas's last sprite, so which picture stands in depends on the order of
// the atlas. Null is left for a missing or empty atlas.
const Sprite* ResourceManager::GetSpriteChapter(std::string_view name) const {
    const Atlas* atlas = RequiredAtlas(MapStyleAtlas);
    if (!atlas) return nullptr;
    const Sprite* sprite = atlas->GetSprite(name);
    return sprite ? sprite : &atlas->Sprites().back();
}

const Template* ResourceManager::GetUnitPrefab(const std::string& prefabName) const {
    return Resources::FindTemplate("Units/" + prefabName);
}

const Template* ResourceManager::GetMonsterPrefab() const {
    return Resources::FindTemplate("Monsters/Mon_01");
}

const Template* ResourceManager::GetStagePrefab(const std::string& prefabName) const {
    return Resources::FindTemplate("Stages/" + prefabName);
}

const Template* ResourceManager::GetSkillEffects(const std::string& name) const {
    return Resources::FindTemplate("SkillEffects/" + name);
}

const GridsData* ResourceManager::GetRandomGrid(UnitGridType gridType) const {
    // The upper bound is never below first, which keeps the range valid for a short family. With
    // first at 10 and only 8 shapes it becomes 10 to 10, and ShapeAt answers the index past the
    // end with null.
    const auto drawFrom = [&](const std::vector<GridsData>& family, int first = 0) {
        return ShapeAt(family, Random::Shared().Next(first, std::max(first, static_cast<int>(family.size()))),
                       gridType);
    };
    switch (gridType) {
        case UnitGridType::Common5: return drawFrom(towerGrid->Common5Towers, FirstOfferedCommon5);
        case UnitGridType::Rare3: return drawFrom(towerGrid->RareTowers);
        case UnitGridType::Epic2: return drawFrom(towerGrid->EpicTowers);
        case UnitGridType::Legend4: return GetSpecialGrid();
        case UnitGridType::Ranom234: {
            // Draws a family first and a shape within it second, so a family's size does not
            // affect its chance. Both draws use the helpers' generator, unlike the other cases,
            // which use Random::Shared().
            const std::array families{&towerGrid->CommonTowers, &towerGrid->RareTowers,
                                      &towerGrid->EpicTowers};
            const std::vector<GridsData>& family = *Util::GetRandomEntry(families);
            return ShapeAt(family, Util::GetRandom(0, static_cast<int>(family.size())), gridType);
        }
        // Common4 lands here, and so do None and the Unique types, which have no family of their
        // own.
        default: return drawFrom(towerGrid->CommonTowers);
    }
}

// No draw here: the first special shape is the only one ever offered.
const GridsData* ResourceManager::GetSpecialGrid() const {
    return ShapeAt(towerGrid->SpecialTowers, 0, UnitGridType::Legend4);
}

}  // namespace Brackmoor::Data
