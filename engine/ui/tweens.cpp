/*
 * Builds tweens from a start value, an end value and a setter that is called along the way.
 */
#include "engine/ui/tweens.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// The setter keeps a reference to the field, so the field must be a part of the owner.
template <class T>
Tween TweenField(Component& owner, T& field, T to, float seconds) {
    return Tween::Value(owner, field, to, seconds, [&field](T value) { field = value; });
}

}  // namespace

Tween TweenAlpha(Renderer& renderer, float to, float seconds) {
    // The color is read anew at each step, so a change to its other channels during the fade is
    // kept.
    return Tween::Value(renderer, renderer.Color->A, to, seconds,
                        [&renderer](float alpha) { renderer.Color = renderer.Color->WithAlpha(alpha); });
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenField(group, group.Alpha, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return Tween::Value(rect, rect.AnchoredPosition(), to, seconds,
                        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}

Tween TweenOrthographicSize(Camera& camera, float to, float seconds) {
    return TweenField(camera, camera.OrthographicSize, to, seconds);
}

}  // namespace Engine
