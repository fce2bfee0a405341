// A short notice over everything, gone after two seconds. It stops no touch.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class ToastMessage : public Component {
public:
    static void Build(Node& root);
    void Show(const std::string& text);

protected:
    void Awake() override;

private:
    Task<> Linger();

    Text* massageText = nullptr;
    Animator* animator = nullptr;
};

}  // namespace Brackmoor::Game
