// The root of one stage in the world: its field, its units, its overlay layers and its camera. Every panel of
// the lobby has one, and a battle is played on that of the centred panel.
#pragma once

#include "engine/scene/node.h"
#include "game/common/prelude.h"
#include "game/data/rows.h"

namespace Brackmoor::Game {

class CameraManager;
class FieldManager;
class StageController;
class TileGridManager;
class TowerManager;

// The base of the four managers of a stage.
class StageBase : public Component {
public:
    Game::StageController* StageController = nullptr;
};

class StageController : public Component {
public:
    // Makes `root` a complete, empty stage. It must stand at a multiple of the cell size.
    static StageController& Build(Node& root);

    // The stage last drawn.
    const Data::Stage* StageTable = nullptr;
    Game::FieldManager* FieldManager = nullptr;
    Game::TowerManager* TowerManager = nullptr;
    Game::TileGridManager* TileGridManager = nullptr;
    Game::CameraManager* CameraManager = nullptr;
    Node* TransformMonsters = nullptr;

    // Builds the stage's field, framed as if it were `addMapSize` cells larger.
    Task<> DrawStage(const Data::Stage* stageTable, int addMapSize, float addMapPos);
};

// The width and height of a stage's field. A row without both is logged, and has no cells.
Vec2Int MapSizeOf(const Data::Stage& stage);

}  // namespace Brackmoor::Game
