// A piece: units of one kind in a shape. It is pooled, and belongs first to a slot of the shop and, once it
// is placed, to the stage's TowerManager.
#pragma once

#include "engine/ui/image.h"
#include "game/battle/towers/unit_controller.h"

namespace Brackmoor::Game {

class TowerController : public UnitController {
public:
    static constexpr const char* PoolName = "Tower";

    bool Placed = false;

    void SetDatasForShop(const Data::GridsData& grid, const Data::Unit& unit) { Set(grid, unit); }
    Data::UnitGrade TowerGrade() const { return UnitData() ? UnitData()->Grade : Data::UnitGrade::None; }
    void SetPlaced(const TileList& tiles);
    // Its units go back to their pools too.
    void Release();
};

// An image in the colour of a grade.
class TowerBodyUI : public Component {
public:
    explicit TowerBodyUI(Image& imageMain) : imageMain(&imageMain) {}
    void Set(Data::UnitGrade grade);

private:
    Image* imageMain;
};

}  // namespace Brackmoor::Game
