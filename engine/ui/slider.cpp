/*
 * Turns a value into the right anchor of the fill, which is hidden while the value is 0.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace Engine {

Slider::Slider(RectTransform& fill, float maxValue) : fill(&fill), maxValue(maxValue) {
    SetValue(0);
}

void Slider::SetValue(float newValue) {
    // A maximum of 0 gives 0 here, so the next line never divides by 0.
    value = newValue > 0 && maxValue > 0 ? std::min(newValue, maxValue) : 0;
    fill->SetAnchors(Vec2(0), {value > 0 ? value / maxValue : 0, 1});
    fill->GetNode().SetActive(value > 0);
}

}  // namespace Engine
