// Tweens of what is drawn. Each starts from the present value and belongs to the component it changes.
#pragma once

#include "engine/animation/tween.h"

namespace Engine {

class Camera;
class CanvasGroup;
class RectTransform;
class Renderer;

Tween TweenAlpha(Renderer& renderer, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenOrthographicSize(Camera& camera, float to, float seconds);

}  // namespace Engine
