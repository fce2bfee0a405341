// A row or card whose parts are addressed by short ids, so that one piece of code can fill many layouts.
// An id that the layout has not entered is ignored, or answered with null.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/ui/widgets/cost_group.h"
#include "game/ui/widgets/ui_image.h"

namespace Tamble::UI {

class UISlot : public Component {
public:
    template <class T>
    using Parts = std::map<std::string, T*, std::less<>>;

    Parts<Text> Texts;
    Parts<Image> Images;
    Parts<UIImage> UIImages;
    Parts<CostGroup> CostGroups;
    Parts<Node> Objects;

    void SetText(std::string_view id, std::string text, std::optional<Color> color = {});
    std::optional<std::string> GetText(std::string_view id) const;
    void SetColorText(std::string_view id, Color color);
    void SetEnableText(std::string_view id, bool enable);

    Image* GetImage(std::string_view id) const;
    Image* SetImage(std::string_view id, const Sprite* sprite, bool resetSize = false);
    void SetImageColor(std::string_view id, Color color);
    void SetEnableImage(std::string_view id, bool enable);

    UIImage* GetUIImage(std::string_view id) const;
    // Without a sprite it is hidden.
    void SetUIImage(std::string_view id, const Sprite* sprite);

    // Without a holding the price counts as affordable.
    void SetCostGroup(std::string_view id, const Sprite* sprite, int cost, std::optional<int> storage = {});
    void SetObject(std::string_view id, bool activate);
};

// Numbers a slot for whoever reads the layout.
class ScrollSlot : public Component {
public:
    int SlotID = 0;
};

}  // namespace Tamble::UI
