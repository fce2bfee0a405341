// The live components that have something to do each frame, in the order they became live. Only the scene
// itself uses it. A component may join or leave during any walk.
#pragma once

namespace Engine {

class Component;

class UpdateList {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunAnimation();
    static void RunLateUpdates();

private:
    static void StartOnce(Component& component);
    static void RunStep(void (Component::*step)(), unsigned char stepBit);
    static void CloseGaps();
};

}  // namespace Engine
