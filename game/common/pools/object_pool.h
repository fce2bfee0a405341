// Sits on every pooled object, and lets it return itself.
#pragma once

#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace Brackmoor {

class ObjectPool : public Component {
public:
    void Release();
    // After so much game time. A release in the meantime cancels it.
    void Release(int millisecondsDelay);

    bool IsInPool() const { return inPool; }

private:
    friend class ObjectPoolManager;

    Task<> ReleaseAfter(double seconds);

    bool inPool = false;
};

}  // namespace Brackmoor
