/*
 * Asks the event system on each update whether its node is selected, and edits the text while it
 * is. Typing goes through the public SetText, so the label and OnValueChanged follow real changes
 * only. Focus trails the selection until the end of Update.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/event_system.h"

namespace Engine {
namespace {

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) return;
    }
}

}  // namespace

InputField::InputField(Text& label) : label(&label), text(label.GetText()) {
    label.Style.Change([](TextStyle& style) { style.Rich = style.Wrap = false; });
}

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    ShowText();
    OnValueChanged.Raise(text);
}

void InputField::OnPointerDown(PointerEvent&) {
    EventSystem::SetSelected(&GetNode());
}

void InputField::Update() {
    const bool selected = EventSystem::Selected() == &GetNode();
    if (selected) SetText(WithTyping());
    if (selected && Input::GetKeyDown(Key::Enter)) EventSystem::SetSelected(nullptr);

    // The selection is read again because Enter may have cleared it just above.
    if (focused == (EventSystem::Selected() == &GetNode())) return;
    focused = !focused;
    ShowText();
    if (!focused) OnEndEdit.Raise(text);
}

std::string InputField::WithTyping() const {
    std::string result = text;
    bool accepted = false;
    for (const char byte : Input::TypedText()) {
        if (byte == '\b') {
            RemoveLastCharacter(result);
            continue;
        }
        if (StartsCharacter(byte)) {
            const bool full =
                CharacterLimit > 0 && std::ranges::count_if(result, StartsCharacter) >= CharacterLimit;
            // Continuation bytes keep this verdict, so a character of several bytes is taken or
            // dropped whole.
            accepted = !full && (!DigitsOnly || (byte >= '0' && byte <= '9'));
        }
        if (accepted) result += byte;
    }
    return result;
}

void InputField::ShowText() {
    label->SetText(focused ? text + "|" : text);
}

}  // namespace Engine
