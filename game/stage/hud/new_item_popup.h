// Introduces new kinds of tile, one after the other, or a newly unlocked item. A touch passes each entry once
// it has shown for a second, and one more closes the popup.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class NewItemPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show(const std::vector<int>& tileKinds);
    void ShowItem(int itemId);
    void OnClickClose() override;
    // From the middle of the screen.
    Vec2 GetImagePosition() const { return imageIcon->GetRect().AnchoredPosition(); }

private:
    struct Entry {
        const Sprite* Icon;
        std::string NameId, DescriptionId;
    };

    void Begin(std::vector<Entry> entries);
    Task<> ShowEntries(std::vector<Entry> entries);
    // Until the player may go on to the next.
    Task<> Present(Entry entry);

    Image* imageIcon = nullptr;
    Text *textName = nullptr, *textDes = nullptr;
    Node* objectTouch = nullptr;
    TaskId showing{};
    WaitList touch;
};

}  // namespace Brackmoor::Game
