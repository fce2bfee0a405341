// The base of the scene managers: a component of which there is one, reached through Instance().
#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/common/prelude.h"

namespace Brackmoor {

template <class T>
class Singleton : public Component {
public:
    // The stored manager, else the first active one, else a new one on a node of its own.
    static T& Instance() {
        if (!instance) {
            const std::vector<T*> found = FindAll();
            instance = found.empty() ? Create() : found.front();
        }
        return static_cast<T&>(*instance);
    }

    // The stored manager or null. For code that runs while a scene is torn down and must not make a new one.
    static T* Existing() { return static_cast<T*>(instance.Get()); }

protected:
    virtual bool DontDestroyOnload() const { return false; }
    virtual void OnAwake() {}
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Awake() final {
        if (GetNode().IsDoomed()) return;
        if (const std::vector<T*> rivals = FindAll(); rivals.size() > 1) {
            for (T* rival : rivals) {
                if (rival != Existing()) rival->GetNode().Destroy();
            }
            return;
        }
        if (!instance) instance = this;
        if (DontDestroyOnload()) GetNode().KeepAcrossScenes();
        OnAwake();
    }

    static std::vector<T*> FindAll() {
        std::vector<T*> all = Scenes::FindAll<T>();
        std::erase_if(all, [](const T* manager) { return manager->GetNode().IsDoomed(); });
        return all;
    }

    static T* Create() { return &Node::Create(TypeName(typeid(T))).template Add<T>(); }

    static inline Handle<Singleton> instance;
};

}  // namespace Brackmoor
