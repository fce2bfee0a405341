// One offer of the shop. It owns its piece until that is placed.
#pragma once

#include "game/battle/towers/tower_controller.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class TileShopSlotController : public Component {
public:
    // The scale of a piece in its slot: pixels for each unit of the world.
    static constexpr float UnitUISizeSmall = 95;

    static TileShopSlotController& Build(Node& parent, std::string name);

    // It hides once its piece is placed.
    bool IsSpecial = false;
    Handle<TowerController> Tower;

    void SetSlot(const Data::GridsData& gridsData, const Data::Unit& unitData);
    void RetureTower();
    // The mark of an offer that fits nowhere on the field.
    void CheckImpossible();
    bool IsImpossible() const { return objectImpossible->ActiveSelf(); }
    void PlacedTower();

protected:
    void Awake() override;

private:
    UIButton* button = nullptr;
    Node* holder = nullptr;
    Node* objectImpossible = nullptr;
};

}  // namespace Brackmoor::Game
