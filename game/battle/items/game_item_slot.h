// One battle item in the bar.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/data/rows.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class GameItemSlot : public Component {
public:
    static void Build(Node& root);

    const Data::GameItem* GameItemTable = nullptr;
    Event<GameItemSlot&> OnClickedEvent;
    Event<GameItemSlot&, bool> OnHoldEvent;

    void SetItem(const Data::GameItem& row, int count);
    void DrawCount(int count);
    void SetLock();
    void UnLock();
    // It is also inactive while the play is in the wrong state for its item, unless it waits to be cancelled.
    void SetInActive(bool value);
    void Refresh() { SetInActive(false); }
    void SetCancel(bool value);
    void PlayEffect();

protected:
    void Awake() override;

private:
    void OnClicked();

    Image* image = nullptr;
    Text* textCount = nullptr;
    Node *objectPlus = nullptr, *objectCancel = nullptr, *objectInActive = nullptr, *objectLock = nullptr,
         *objectActive = nullptr;
    UIButton* uiButton = nullptr;
    ParticleSystem* particle = nullptr;
};

}  // namespace Brackmoor::Game
