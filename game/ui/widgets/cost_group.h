// A price: an icon, the cost, and perhaps what the player holds. It turns red when that is too little.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/prelude.h"

namespace Tamble::UI {

class CostGroup : public Component {
public:
    // Set by the layout; the first two may be null.
    Text *TextStorage = nullptr, *TextSlash = nullptr, *TextCost = nullptr;
    Image* ImageCost = nullptr;
    // A side of 0 leaves the icon's size alone.
    Vec2 MaxSizeImageCost{0};

    void DrawCost(int cost);
    // Compares with the cost on show, so draw that first.
    void DrawStorage(int storage);
    void DrawCostIcon(const Sprite* sprite);
    void DrawSlash(bool show);
    void DrawCostString(std::string text);
    void DrawStorageString(std::string text);
    void SetCostEnough(bool enough);

    bool CostEnough() const { return TextCost->Color == Colors::White; }
    const std::string& GetCostString() const { return TextCost->GetText(); }
    const Sprite* GetCostIcon() const { return ImageCost->Sprite; }
};

}  // namespace Tamble::UI
