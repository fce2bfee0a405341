/*
 * Writes a cost and a holding with thousands separators, and colours them by whether the holding
 * covers the cost. No number is stored: DrawStorage reads the cost back from its text, and
 * CostEnough reads the colour.
 */
#include "game/ui/widgets/cost_group.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Tamble::UI {

void CostGroup::DrawCost(int cost) {
    DrawCostString(Format("{0:#,0}", cost));
}

void CostGroup::DrawStorage(int storage) {
    DrawStorageString(Format("{0:#,0}", storage));
    // The separators go before parsing, so "1,500" is compared as 1500. A cost text that is not a
    // number leaves the colours as they are.
    if (const auto cost = ParseInteger(ReplaceAll(GetCostString(), ",", ""))) SetCostEnough(storage >= *cost);
}

void CostGroup::DrawCostIcon(const Sprite* sprite) {
    ImageCost->Sprite = sprite;
    ImageCost->GetNode().SetActive(sprite != nullptr);
    if (!sprite || MaxSizeImageCost.x == 0 || MaxSizeImageCost.y == 0) return;

    const Vec2 size = sprite->Size;
    if (size.x <= 0 || size.y <= 0) return Log::ErrorOnce("The sprite " + sprite->Name + " has no size");
    // The longer side sets the scale: with a limit of 60x60, a 120x80 sprite becomes 60x40.
    ImageCost->GetRect().SetSize(
        size * (size.x > size.y ? MaxSizeImageCost.x / size.x : MaxSizeImageCost.y / size.y));
}

void CostGroup::DrawSlash(bool show) {
    if (TextSlash) TextSlash->SetEnabled(show);
}

void CostGroup::DrawCostString(std::string text) {
    TextCost->SetText(std::move(text));
}

void CostGroup::DrawStorageString(std::string text) {
    if (TextStorage) TextStorage->SetText(std::move(text));
}

void CostGroup::SetCostEnough(bool enough) {
    for (Text* text : {TextStorage, TextSlash, TextCost}) {
        if (text) text->Color = enough ? Colors::White : Colors::Red;
    }
}

}  // namespace Tamble::UI
