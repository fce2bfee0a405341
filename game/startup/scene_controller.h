// Every change of scene goes through here.
#pragma once

#include "engine/core/enum_names.h"
#include "game/common/singleton.h"

namespace Brackmoor::Game {

// A scene is registered under the name of its kind.
enum class SceneKind { TitleScene, MainScene, GameScene };
BOOST_DESCRIBE_ENUM(SceneKind, TitleScene, MainScene, GameScene)

class SceneController : public Singleton<SceneController> {
public:
    // Takes the place of a load that is still pending. The scene that follows closes the loading popup.
    void LoadScene(SceneKind loadScene, bool additive, bool showLoading);

    bool IsLoading() const { return Scenes::IsLoadPending(); }
    // Reads as the new scene from the request on, though the switch comes at the end of the frame.
    SceneKind CurrentScene() const { return currentScene; }

protected:
    bool DontDestroyOnload() const override { return true; }

private:
    SceneKind currentScene = SceneKind::MainScene;
    // What the last load began from, and how; kept for a debugger.
    SceneKind beforeScene = SceneKind::MainScene;
    bool additiveScene = false;
};

}  // namespace Brackmoor::Game
