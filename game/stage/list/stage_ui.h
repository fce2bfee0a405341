// One card of the horizontal stage list. The earlier the stage, the more figures stand on it.
#pragma once

#include "game/ui/kit/copies.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

class StageUI : public WithRect<Component> {
public:
    static constexpr Vec2 Size{560, 500};
    static void Build(Node& root);

    int Stage() const { return stage; }
    // Every map style has the same card.
    void SetStage(int stage, int mapStyle);
    void Refresh();
    Image& GetHuman();
    // Null on a card that never had one.
    Image* GetRandomHuman() const;

private:
    Image* imageStage = nullptr;
    Text *textStage = nullptr, *textPlayCount = nullptr;
    RectTransform* rectHumanArea = nullptr;
    Copies<Image> humans;
    int stage = 0;
};

}  // namespace Brackmoor::Game
