// A bar that shows a value: its fill stretches from the left over that share of the fill's parent.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

class Slider : public Component {
public:
    // The fill is a part of the same template. It is hidden while the bar is empty.
    explicit Slider(RectTransform& fill, float maxValue = 1);

    float Value() const { return value; }
    // Kept between 0 and the maximum.
    void SetValue(float newValue);
    float MaxValue() const { return maxValue; }

private:
    RectTransform* fill;
    float maxValue;
    float value = 0;
};

}  // namespace Engine
