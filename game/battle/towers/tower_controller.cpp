/*
 * Marks a piece as placed, gives it back to its pool, and colours an image by grade.
 */
#include "game/battle/towers/tower_controller.h"

#include "game/common/pools/object_pool.h"

namespace Brackmoor::Game {

void TowerController::SetPlaced(const TileList& tiles) {
    Placed = true;
    SetPlace(tiles);
}

void TowerController::Release() {
    Placed = false;
    // The units go first, before the piece that holds them returns to its pool.
    ReleaseUnits();
    GetNode().Get<ObjectPool>()->Release();
}

void TowerBodyUI::Set(Data::UnitGrade grade) {
    switch (grade) {
        case Data::UnitGrade::Rare: imageMain->Color = Colors::Blue; break;
        case Data::UnitGrade::Epic: imageMain->Color = Colors::Magenta; break;
        case Data::UnitGrade::Legend: imageMain->Color = Colors::Yellow; break;
        // Common and None both end up here.
        default: imageMain->Color = Colors::Green;
    }
}

}  // namespace Brackmoor::Game
