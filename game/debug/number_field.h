// The developer screens' box for typing a number.
#pragma once

#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

inline InputField& AddNumberField(Node& parent, std::string name) {
    InputField& field = AddInputField(Kit::Panel(parent, name + "Box", Kit::Surface::Card).GetNode(), name,
                                      nullptr, Theme::Plain(44), Theme::Ink);
    field.CharacterLimit = 6;
    return field;
}

// Where the field is placed.
inline RectTransform& BoxOf(const InputField& field) {
    return RectTransform::Of(*field.GetNode().Parent());
}

}  // namespace Brackmoor::Game
