#include "game/battle/units/hit_effect.h"

#include "engine/render/visual.h"
#include "game/common/pools/object_pool.h"
#include "game/common/pools/object_pool_manager.h"

namespace Brackmoor::Game {

void ShowHitEffect(const std::string& name, Vec2 position) {
    Node* const effect = name.empty() ? nullptr : ObjectPoolManager::Instance().GetFxObject(name);
    if (!effect) return;
    // In its last life it may have been scaled and sorted with a character.
    effect->SetLocalScale(1);
    if (SortingGroup* group = effect->Get<SortingGroup>()) group->Sorting = {"Effect"};
    effect->SetPosition(position);
    effect->Get<ObjectPool>()->Release(500);
}

}  // namespace Brackmoor::Game
