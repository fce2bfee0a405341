/*
 * Sets the sorting layer and order a body is drawn in, whether its plates show, where its shots
 * start and how fast its attack clip plays. Awake gathers the sorting groups once, and SetPlaced
 * and SetUI both write to that one list.
 */
#include "game/battle/heroes/unit_body.h"

#include "engine/scene/node.h"
#include "game/common/constant.h"
#include "game/ui/widgets/sorting_group_helper.h"

namespace Brackmoor::Game {

void UnitBody::Awake() {
    sortingGroups = GetNode().GetAllInChildren<SortingGroup>(true);
}

void UnitBody::SetPlaced(int order) {
    for (SpriteRenderer* plate : Plates) plate->GetNode().SetActive(false);
    SetSortingOrder(Constant::Str_Unit, order);
}

void UnitBody::SetUI(int order) {
    for (SpriteRenderer* plate : Plates) plate->GetNode().SetActive(true);
    SetSortingOrder("UIUnit", order);
}

void UnitBody::SetSortingOrder(SortingLayer layer, int order) {
    SortingGroupHelper::Apply(sortingGroups, layer, order);
}

Vec2 UnitBody::ShootPosition(Direction direction) const {
    const Node* point = TransformShoot;
    // None is kept away from the array of four, so it ends at the body's own position, as an empty
    // entry does.
    if (!point && direction != Direction::None)
        point = TransformShootByDirection[static_cast<int>(direction)];
    return (point ? *point : GetNode()).Position();
}

void UnitBody::PlayAttack(std::string_view name, float speed) {
    AtkSpeed = speed;
    Ani->Play(name);
}

void UnitBody::Release() {
    AtkSpeed = 1;
    GetNode().SetLocalScale(1);
}

}  // namespace Brackmoor::Game
