/*
 * Lends out scene nodes by pool name and takes them back for reuse. A request takes an idle object
 * or instantiates one, then activates it; ReleaseObject deactivates it, parks it under this node
 * and ends its life. The object's name is the link back to its pool, and its ObjectPool component
 * records whether it is inside. Pools listed at construction also count the objects that are out,
 * which is what limits requests.
 */
#include "game/common/pools/object_pool_manager.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/common/pools/object_pool.h"
#include "game/data/assets/resource_manager.h"

namespace Brackmoor {
namespace {

// Where new objects start. A reused one is not moved here, so whoever takes an object must place
// it.
constexpr Vec2 OutOfSight{100, 100};

}  // namespace

ObjectPoolManager::ObjectPoolManager(std::vector<PoolItemInfo> poolItems) : poolItems(std::move(poolItems)) {}

void ObjectPoolManager::OnAwake() {
    for (const PoolItemInfo& info : poolItems) {
        if (pools.contains(info.mName)) {
            Log::Warning("The pool \"" + info.mName + "\" is listed twice; the second entry is skipped.");
        } else {
            // Giving Taken a value turns counting on. Pools made on demand leave it empty, so a
            // count never refuses their requests.
            CreatePoolObjects(info).Taken = 0;
        }
    }
}

// The idle objects are this node's children, and go with it.
void ObjectPoolManager::OnDestroy() {
    Singleton::OnDestroy();
    poolItems.clear();
    pools.clear();
}

Node* ObjectPoolManager::GetObject(const std::string& name, int count, Node* parent) {
    const auto found = pools.find(name);
    if (found == pools.end()) return nullptr;
    Pool& pool = found->second;
    // With a count of 3, a request made while 3 are out still passes and makes it 4; the next one
    // is refused.
    if (count > 0 && pool.Taken.value_or(0) > count) return nullptr;

    Node* object = TakeIdle(pool);
    if (!object) object = &CreatePooledItem(name, pool.Source);
    if (pool.Taken) ++*pool.Taken;
    object->GetOrAdd<ObjectPool>().inPool = false;
    if (parent) object->SetParent(parent);
    // Activated last, so that code which runs on activation finds the object under its parent and
    // marked as taken.
    object->SetActive(true);
    return object;
}

Node* ObjectPoolManager::GetObjectOrCreate(const Template* source, int count) {
    if (!source || !*source) return nullptr;
    // The count only reserves room here. The first template seen under a name stays the pool's
    // source, even if a later call brings another of the same name.
    if (!pools.contains(source->Name)) CreatePoolObjects({source->Name, count, *source});
    return GetObject(source->Name);
}

Node* ObjectPoolManager::GetUnit(const std::string& prefabName, int count) {
    return GetObjectOrCreate(Data::ResourceManager::Instance().GetUnitPrefab(prefabName), count);
}

Node* ObjectPoolManager::GetFxObject(const std::string& name, Node* parent) {
    if (!pools.contains(name)) {
        const Template* source = Resources::FindTemplate("Fx/" + name);
        if (!source) return nullptr;
        CreatePoolObjects({.mName = name, .mObject = *source});
    }
    return GetObject(name, 0, parent);
}

void ObjectPoolManager::ReleaseObject(Node& object) {
    // Drops a suffix in brackets, so Orc(Clone) goes back to the pool Orc. An object renamed while
    // it is out no longer finds its pool and is destroyed.
    const auto found = pools.find(object.Name.substr(0, object.Name.find('(')));
    if (found == pools.end()) {
        object.SetActive(false);
        object.EndLife();
        object.Destroy();
        return;
    }
    // Checked before anything is changed, so a second release cannot put the object into Idle
    // twice and hand it to two takers.
    if (std::exchange(object.GetOrAdd<ObjectPool>().inPool, true)) {
        throw InvalidOperationException("\"" + object.Name + "\" has already been released to its pool.");
    }
    object.SetActive(false);
    object.SetParent(&GetNode());
    // Must come before the handle is stored below: ending the life empties the handles made so
    // far, which would include the one in Idle.
    object.EndLife();

    Pool& pool = found->second;
    if (pool.Idle.size() < MaxPoolSize) {
        pool.Idle.emplace_back(object);
    } else {
        object.Destroy();
    }
    // An empty optional compares as less than 0, so uncounted pools skip this, and the count
    // cannot fall below 0.
    if (pool.Taken > 0) --*pool.Taken;
}

void ObjectPoolManager::SetName() {
    for (PoolItemInfo& info : poolItems) info.mName = info.mObject.Name;
}

ObjectPoolManager::Pool& ObjectPoolManager::CreatePoolObjects(const PoolItemInfo& info) {
    Pool& pool = pools[info.mName];
    pool.Source = info.mObject;
    pool.Idle.reserve(static_cast<std::size_t>(std::max(info.mCount, 0)));
    return pool;
}

Node& ObjectPoolManager::CreatePooledItem(const std::string& name, const Template& source) {
    Node& object = source.InstantiateInactive();
    object.Name = name;
    object.SetLocalPosition(OutOfSight);
    object.SetLocalRotation(0);
    return object;
}

// Takes the most recently released object first, and discards entries whose object was destroyed
// or is about to be.
Node* ObjectPoolManager::TakeIdle(Pool& pool) {
    while (!pool.Idle.empty()) {
        Node* object = pool.Idle.back().Get();
        pool.Idle.pop_back();
        if (object && !object->IsDoomed()) return object;
    }
    return nullptr;
}

}  // namespace Brackmoor
