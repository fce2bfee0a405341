// Tells the session when the app pauses, comes back and quits.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Korvin::Session {

class ILifeCycleListener {
public:
    Engine::Event<> AppFocused, AppPaused, AppEnded;

    virtual void OnAppFocus() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppEnd() = 0;

protected:
    ~ILifeCycleListener() = default;
};

class LifeCycleListener final : public Engine::Component, public ILifeCycleListener {
public:
    void OnAppFocus() override;
    void OnAppPause() override;
    void OnAppEnd() override { AppEnded.Raise(); }

protected:
    void Awake() override;

private:
    Engine::Task<> HandlePause(bool paused);
};

}  // namespace Korvin::Session
