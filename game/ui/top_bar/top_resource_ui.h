// One entry of the top bar: the amount of gold or stamina, which it keeps current by itself.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "game/common/event_manager.h"
#include "game/ui/kit/copies.h"
#include "game/ui/widgets/text_ui_effect.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class TopResourceUI : public Component {
public:
    // The stamina entry's timer hangs 44 below this.
    static constexpr Vec2 Size{310, 92};

    static TopResourceUI& Build(Node& parent, std::string name, Data::ItemKind kind);
    // Gold ("topGold") and stamina ("topPower") side by side: 660 x 92, at the top left of the parent.
    static Node& BuildBar(Node& parent, std::string name);

    Data::ItemKind ItemKind() const { return itemKind; }
    Node& IconTransform() const { return imageIcon->GetNode(); }

    void SetResources();
    void RedrawItem(const EventArgs& args);
    void EventParticleEnd();
    void PlaySwapSound();

protected:
    void Awake() override;
    void OnEnable() override { SetResources(); }

private:
    static constexpr const char* STR_GAIN = "Gain";

    void BuildTimer();
    void BuildUnsaved();
    void BuildPlate();
    void Update() override;
    bool IsStamina() const { return itemKind == Data::ItemKind::Stamina; }
    void DrawStamina(int count);
    void DrawAmount(int amount);
    void ShowEffect(int change);
    Task<> DoTextEffect(int target);

    Data::ItemKind itemKind{};
    // The entry and its plus sign take a press and offer nothing for it.
    UIButton *button = nullptr, *plusButton = nullptr;
    Image* imageIcon = nullptr;
    Text* textValue = nullptr;
    Animator* animatorEffect = nullptr;
    Copies<TextUIEffect> floatingTexts;
    // Only on the gold entry: shown while the saves fail, since the amount is not kept then.
    Node* objectUnsaved = nullptr;
    // Only on the stamina entry.
    Node *objectInfinity = nullptr, *objTimer = nullptr;
    Text* textTimer = nullptr;

    // What the stamina entry's texts were drawn from, in whole seconds.
    struct StaminaShown {
        int Count;
        double InfiniteSeconds;
        double ChargeSeconds;
        bool operator==(const StaminaShown&) const = default;
    };
    std::optional<StaminaShown> staminaShown;
    // Absent while the text shows no plain amount.
    std::optional<int> shownAmount;
    TaskId counting{};
    int playParticleCount = 0;
};

}  // namespace Brackmoor::Game
