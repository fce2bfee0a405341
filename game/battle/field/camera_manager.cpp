/*
 * Looks up the view for a map's larger side and applies it to a camera, at once or as a zoom. Both
 * the stage's own camera and the main one go through Fit, which also stores the setting that
 * ResetCameraPos later reads, so a map size has to be set before that.
 */
#include "game/battle/field/camera_manager.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "game/data/assets/resource_manager.h"

namespace Brackmoor::Game {
namespace {

constexpr float ZoomSeconds = 1;

// A camera remembers its zoom, so that the next one, from whichever stage, replaces it.
struct CameraZoom : Component {
    Tween Running;
};

// Also makes sure that the component exists, which StartZoom relies on, so this has to be called
// first.
void StopZoom(Camera& camera) {
    camera.GetNode().GetOrAdd<CameraZoom>().Running.Kill();
}

void StartZoom(Camera& camera, float size, float y) {
    Node& node = camera.GetNode();
    // Size and height travel as one vector, so a single tween drives both and stopping it stops
    // both. The x position is read at each step and never changed.
    const Vec2 from{camera.OrthographicSize, node.Position().y}, to{size, y};
    node.Get<CameraZoom>()->Running =
        Tween::Value(camera, from, to, ZoomSeconds, [&camera, &node](Vec2 view) {
            camera.OrthographicSize = view.x;
            node.SetPosition({node.Position().x, view.y});
        });
}

}  // namespace

Data::CameraSetting CameraManager::GetCameraSetting(int width, int height) {
    return Data::ResourceManager::Instance().CameraSettings().GetCameraSetting(
        static_cast<float>(std::max(width, height)));
}

Vec2 CameraManager::GetCameraPos(int width, int height) {
    return {0, GetCameraSetting(width, height).CameraPosition};
}

Vec2 CameraManager::SetMapSize(int width, int height, bool tween) {
    Fit(*settingCamera, width, height, tween);
    return {settingCamera->GetNode().Position().x, cameraSetting.CameraPosition};
}

void CameraManager::SetMapSizeMainCam(int width, int height, bool tween) {
    PresetMainCam();
    if (Camera* main = Camera::Main()) Fit(*main, width, height, tween);
}

void CameraManager::ResetCameraPos(float addPos) {
    Node& camera = settingCamera->GetNode();
    camera.SetPosition({camera.Position().x, cameraSetting.CameraPosition + addPos});
}

void CameraManager::PresetMainCam() {
    Camera* const main = Camera::Main();
    if (!main) return;
    // A zoom still running would overwrite the view set below.
    StopZoom(*main);
    main->OrthographicSize = settingCamera->OrthographicSize;
    main->GetNode().SetPosition(settingCamera->GetNode().Position());
}

void CameraManager::Fit(Camera& camera, int width, int height, bool tween) {
    cameraSetting = GetCameraSetting(width, height);
    // A view narrower than the reference screen backs off, so that the field keeps its width.
    const float narrowing = Screen::Size.x / Screen::Size.y / camera.Aspect();
    // With a reference aspect of 0.6 and a camera of 0.5, narrowing is 1.2 and a size of 5 becomes
    // 6. A wider camera keeps the setting's size.
    const float size = cameraSetting.CameraOrtho * std::max(1.0f, narrowing);

    StopZoom(camera);
    if (tween) return StartZoom(camera, size, cameraSetting.CameraPosition);
    camera.OrthographicSize = size;
}

}  // namespace Brackmoor::Game
