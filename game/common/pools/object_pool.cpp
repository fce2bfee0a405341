#include "game/common/pools/object_pool.h"

#include "engine/core/waits.h"
#include "game/common/pools/object_pool_manager.h"

namespace Brackmoor {

void ObjectPool::Release() {
    // Without a manager the scene is being torn down, and there is no pool to go back to.
    if (ObjectPoolManager* manager = ObjectPoolManager::Existing()) {
        manager->ReleaseObject(GetNode());
    } else {
        GetNode().Destroy();
    }
}

void ObjectPool::Release(int millisecondsDelay) {
    Run(ReleaseAfter(millisecondsDelay / 1000.0));
}

Task<> ObjectPool::ReleaseAfter(double seconds) {
    co_await DelayGame(seconds);
    Release();
}

}  // namespace Brackmoor
