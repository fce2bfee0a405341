// The game's way to its sprites, templates and piece shapes. Whatever it answers lives as long as the
// program; what is missing is answered as null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resources.h"
#include "game/common/singleton.h"
#include "game/data/assets/camera_setting.h"
#include "game/data/assets/tower_grid.h"
#include "game/data/rows/unit_rows.h"

namespace Engine {
class Sprite;
}

namespace Brackmoor::Data {

class ResourceManager : public Singleton<ResourceManager> {
public:
    const Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName) const;
    const Sprite* GetItemSprite(int itemId) const;
    const Sprite* GetHeroFaceSprite(int itemId) const;
    // The frames of one of a unit's animations, in name order.
    std::vector<const Sprite*> GetUnitSprites(const Unit& unitData, std::string_view name) const;

    // One of the variants of a tile with that joining index, at random or the one asked for. Failing that,
    // any sprite of the tile, and failing that any of the atlas.
    const Sprite* GetTileSprite(std::string_view tileAtlas, std::string_view name, int index) const;
    const Sprite* GetTileSprite(std::string_view tileAtlas, std::string_view name, int index,
                                int randomIndex) const;
    const Sprite* GetWaterTileSprite(std::string_view tileAtlas) const;
    // The last chapter's picture stands in for one that has none.
    const Sprite* GetSpriteChapter(std::string_view name) const;

    const Template* GetUnitPrefab(const std::string& prefabName) const;
    const Template* GetMonsterPrefab() const;
    const Template* GetStagePrefab(const std::string& prefabName) const;
    const Template* GetSkillEffects(const std::string& name) const;

    const GridsData* GetRandomGrid(UnitGridType gridType) const;
    const GridsData* GetSpecialGrid() const;
    const CameraSettingSO& CameraSettings() const { return *cameraSettings; }

protected:
    void OnAwake() override;

private:
    const TowerGridSO* towerGrid = nullptr;
    const CameraSettingSO* cameraSettings = nullptr;
};

}  // namespace Brackmoor::Data
