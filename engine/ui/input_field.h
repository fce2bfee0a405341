// One line of text that the player types at the end of, once a press has selected it.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/text.h"

namespace Engine {

class InputField : public Component, public PointerHandler {
public:
    // The label is a part of the same template.
    explicit InputField(Text& label);

    // In characters; 0 for no limit.
    int CharacterLimit = 0;
    bool DigitsOnly = false;
    Event<const std::string&> OnValueChanged;
    // Raised on Enter, and when the selection moves elsewhere.
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    bool IsFocused() const { return focused; }

    void OnPointerDown(PointerEvent& event) override;

private:
    void Update() override;
    std::string WithTyping() const;
    void ShowText();

    Text* label;
    std::string text;
    bool focused = false;
};

}  // namespace Engine
