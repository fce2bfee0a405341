// The scene's pools of reusable objects, by name. An object belongs to whoever took it until it is released;
// releasing ends its life, so handles to it become empty and its tasks stop.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "game/common/singleton.h"

namespace Brackmoor {

struct PoolItemInfo {
    std::string mName;  // of the pool, and of each of its objects
    int mCount = 10;    // room reserved; objects are only made when they are asked for
    Template mObject;
    std::string description;
};

class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    static constexpr std::size_t MaxPoolSize = 1000;

    // The listed pools are made on waking; others are made on demand.
    explicit ObjectPoolManager(std::vector<PoolItemInfo> poolItems = {});

    // Each of these answers an active object, or null when there is no such pool or template.
    // A count above 0 refuses the request once more than that many objects of a listed pool are out.
    Node* GetObject(const std::string& name, int count = 0, Node* parent = nullptr);
    Node* GetObjectOrCreate(const Template* source, int count = 10);
    Node* GetUnit(const std::string& prefabName, int count = 10);
    Node* GetFxObject(const std::string& name, Node* parent = nullptr);

    // An object of no pool is destroyed. Releasing one twice throws InvalidOperationException.
    void ReleaseObject(Node& object);

    // Names every listed pool after its template.
    void SetName();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    struct Pool {
        Template Source;
        std::vector<Handle<Node>> Idle;
        std::optional<int> Taken;  // counted for listed pools only
    };

    Pool& CreatePoolObjects(const PoolItemInfo& info);
    static Node& CreatePooledItem(const std::string& name, const Template& source);
    static Node* TakeIdle(Pool& pool);

    std::vector<PoolItemInfo> poolItems;
    std::map<std::string, Pool> pools;
};

}  // namespace Brackmoor
