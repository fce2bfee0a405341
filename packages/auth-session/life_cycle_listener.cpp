#include "packages/auth-session/life_cycle_listener.h"

#include "engine/core/scheduler.h"
#include "engine/scene/frame_loop.h"
#include "packages/auth-session/auth_session_storage_klog.h"

namespace Korvin::Session {

void LifeCycleListener::Awake() {
    Engine::FrameLoop::PauseChanged().Add(*this, [this](bool paused) { Run(HandlePause(paused)); });
    Engine::FrameLoop::Quitting().Add(*this, [this] { OnAppEnd(); });
}

Engine::Task<> LifeCycleListener::HandlePause(bool paused) {
    try {
        if (paused) co_return OnAppPause();
        // The clocks catch up with the pause only in the next frame.
        co_await Engine::NextFrame();
        OnAppFocus();
    } catch (const std::exception& error) {
        AuthSessionStorageKLog::Error(error.what());
    }
}

void LifeCycleListener::OnAppFocus() {
    AuthSessionStorageKLog::Info("LifeCycleListener.OnAppFocus::Start");
    AppFocused.Raise();
    AuthSessionStorageKLog::Info("LifeCycleListener.OnAppFocus::Complete");
}

void LifeCycleListener::OnAppPause() {
    AuthSessionStorageKLog::Info("LifeCycleListener.OnAppPause::Start");
    AppPaused.Raise();
    AuthSessionStorageKLog::Info("LifeCycleListener.OnAppPause::Complete");
}

}  // namespace Korvin::Session
