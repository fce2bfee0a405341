/*
 * Keeps the enabled cameras in a list and derives every mapping between screen and world from a
 * camera's view rectangle. Enabling and disabling maintain the list, from which the main camera is
 * picked anew at each call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/render/screen.h"

namespace Engine {
namespace {

constexpr float DefaultSize = 5;
constexpr float ScreenAspect = Screen::Size.x / Screen::Size.y;

std::vector<Camera*> liveCameras;

Rect ViewAround(Vec2 center, float orthographicSize, float aspect) {
    // The lower limit keeps the view from collapsing, which would leave its mapping without an
    // inverse. Size 5 at aspect 2 gives 20 by 10 units.
    return Rect::Around(center, Vec2(aspect, 1) * (2 * std::max(orthographicSize, 1e-3f)));
}

Affine ScreenToWorld(const Rect& view) {
    return Affine::From(view.Min, 0, view.Size() / Screen::Size);
}

}  // namespace

Camera* Camera::Main() {
    const auto last = std::find_if(liveCameras.rbegin(), liveCameras.rend(),
                                   [](const Camera* camera) { return !camera->target; });
    return last == liveCameras.rend() ? nullptr : *last;
}

Affine Camera::MainWorldToScreen() {
    const Camera* main = Main();
    return ScreenToWorld(main ? main->View() : ViewAround(Vec2(0), DefaultSize, ScreenAspect)).Inverse();
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    // Another camera may have taken the texture over since, and its link must stay. Setting the
    // same texture again clears the link and then restores it.
    if (target && target->Source == this) target->Source = nullptr;
    target = std::move(texture);
    if (target) target->Source = this;
}

float Camera::Aspect() const {
    if (!target || target->Width <= 0 || target->Height <= 0) return ScreenAspect;
    return static_cast<float>(target->Width) / static_cast<float>(target->Height);
}

Rect Camera::View() const {
    return ViewAround(GetNode().Position(), OrthographicSize, Aspect());
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
    return ScreenToWorld(View()).Point(screenPoint);
}

Vec2 Camera::WorldToScreenPoint(Vec2 worldPoint) const {
    return ScreenToWorld(View()).Inverse().Point(worldPoint);
}

void Camera::OnEnable() {
    liveCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(liveCameras, this);
}

}  // namespace Engine
