/*
 * Finds a unit's row, picture and colour, and runs its two-frame idle animation. AddIdlingUnit
 * makes an image whose loop starts empty, and ShowIdling later gives it a unit; calling ShowIdling
 * again changes the unit without a new loop.
 */
#include "game/ui/cards/unit_art.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

const Data::Unit* UnitRowOf(int unitId) {
    const Data::Unit* const row = Data::TableDataManager::Instance().GetUnit(unitId);
    if (!row) Log::ErrorOnce(Format("There is no Unit row {0}", unitId));
    return row;
}

const Sprite* UnitPicture(const Data::Unit& row, bool locked) {
    return Data::ResourceManager::Instance().GetSprite(row.IconAtlas,
                                                       row.IconNameId + (locked ? Constant::STR_Statue : ""));
}

Color UnitColor(const Data::Unit& row) {
    return Util::TryParseHtmlString(row.ColorCode);
}

void AddIdleLoop(Node& node, std::function<void(int)> draw) {
    Animator& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.DefaultState = "Idle";
    // The clip keeps its own copy of draw, so whatever draw refers to must live as long as the
    // node. It gets frame 0 while t is below 0.5 and frame 1 after that.
    animator.AddClip("Idle",
                     {.Length = 0.9f, .Pose = [draw](float t) { draw(t < 0.5f ? 0 : 1); }, .Loop = true});
}

SpriteAnimation_HeartsView& AddIdlingUnit(Node& parent, std::string name, Vec2 offset, Vec2 size) {
    Image& image = Kit::Icon(parent, std::move(name));
    Node& node = image.GetRect().Place(offset, size).GetNode();
    auto& animation = node.Add<SpriteAnimation_HeartsView>();
    animation.ImageCharacter = &image;
    AddIdleLoop(node, [&animation](int frame) {
        // The loop runs from the start, but there is no atlas to draw from until ShowIdling has
        // named one.
        if (!animation.AtlasName.empty()) animation.DrawIdle(frame);
    });
    return animation;
}

// The card frames, since those of the field are too small for a screen.
void ShowIdling(SpriteAnimation_HeartsView& animation, const Data::Unit& row) {
    animation.AtlasName = row.IconAtlas;
    animation.FirstName = std::to_string(row.Id);
    // Only the grade is filled in here. The two placeholders stay in the pattern for later, and D2
    // writes a number with two digits, so 1 becomes 01.
    animation.STR_ANI_Idle = ToLower(EnumName(row.Grade)) + "_{0}_Idle_{1:D2}";
    // Shows the new unit at once, rather than the previous one until the next idle frame.
    animation.DrawSprite(UnitPicture(row));
}

}  // namespace Brackmoor::Game
