/*
 * Fills a layout by looking up each part by its id in the map for its kind and changing it if it
 * is there. The maps hold plain pointers, so the parts must outlive their entries.
 */
#include "game/ui/widgets/ui_slot.h"

namespace Tamble::UI {
namespace {

// Answers null both for an id that was not entered and for one entered with a null part, so
// callers need a single check. The maps compare with std::less<>, which lets a string_view be
// looked up without building a string.
template <class T>
T* Find(const UISlot::Parts<T>& parts, std::string_view id) {
    const auto found = parts.find(id);
    return found == parts.end() ? nullptr : found->second;
}

}  // namespace

void UISlot::SetText(std::string_view id, std::string text, std::optional<Color> color) {
    if (Text* part = Find(Texts, id)) part->SetText(std::move(text));
    if (color) SetColorText(id, *color);
}

std::optional<std::string> UISlot::GetText(std::string_view id) const {
    const Text* const part = Find(Texts, id);
    // An empty optional means that there is no such part; a part with no words gives an empty
    // string.
    return part ? std::optional(part->GetText()) : std::nullopt;
}

void UISlot::SetColorText(std::string_view id, Color color) {
    if (Text* part = Find(Texts, id)) part->Color = color;
}

void UISlot::SetEnableText(std::string_view id, bool enable) {
    if (Text* part = Find(Texts, id)) part->SetEnabled(enable);
}

Image* UISlot::GetImage(std::string_view id) const {
    return Find(Images, id);
}

Image* UISlot::SetImage(std::string_view id, const Sprite* sprite, bool resetSize) {
    Image* const part = GetImage(id);
    if (!part) return nullptr;
    part->Sprite = sprite;
    if (resetSize) part->SetNativeSize();
    return part;
}

void UISlot::SetImageColor(std::string_view id, Color color) {
    if (Image* part = GetImage(id)) part->Color = color;
}

void UISlot::SetEnableImage(std::string_view id, bool enable) {
    if (Image* part = GetImage(id)) part->SetEnabled(enable);
}

UIImage* UISlot::GetUIImage(std::string_view id) const {
    return Find(UIImages, id);
}

void UISlot::SetUIImage(std::string_view id, const Sprite* sprite) {
    UIImage* const part = GetUIImage(id);
    if (!part) return;
    // A null sprite only hides the node and does not reach the UIImage, so GetSprite there still
    // answers the previous one.
    part->GetNode().SetActive(sprite != nullptr);
    if (sprite) part->SetSprite(sprite);
}

void UISlot::SetCostGroup(std::string_view id, const Sprite* sprite, int cost, std::optional<int> storage) {
    CostGroup* const part = Find(CostGroups, id);
    if (!part) return;
    part->DrawCost(cost);
    part->DrawCostIcon(sprite);
    if (storage) {
        part->DrawStorage(*storage);
    } else {
        // Set outright, so that a slot filled again does not keep the state of an earlier price.
        part->SetCostEnough(true);
    }
}

void UISlot::SetObject(std::string_view id, bool activate) {
    if (Node* part = Find(Objects, id)) part->SetActive(activate);
}

}  // namespace Tamble::UI
