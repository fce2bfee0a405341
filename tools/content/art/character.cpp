/*
 * Turns a character's SVG element into sprites for the field, the portrait and the cards. Markup
 * for a pose is put together from named groups and nested transforms, its colour markers are
 * filled in, and the finished sprite is appended to an atlas in Out. The methods are const but add
 * to Out, so calling one twice adds its sprites twice.
 */
#include "tools/content/art/character.h"

#include <fmt/format.h>

#include <algorithm>

namespace Content {
namespace {

constexpr float FeetY = 12;
constexpr float UnitsPerWorldUnit = 176;
constexpr float FieldScale = 0.9f;
constexpr ViewBox FieldView{-100, -130, 200, 210};
constexpr ViewBox CardView{-62, -108, 124, 134};
constexpr ViewBox PortraitView{-48, -90, 96, 96};

}  // namespace

std::string Character::Part(const char* name) const {
    // The character's own group replaces the body's group of the same class.
    const pugi::xml_node own = Element.find_child_by_attribute("g", "class", name);
    return AsGroup(own ? own : Body.Root().find_child_by_attribute("g", "class", name));
}

// Replaces each marker, from the dollar sign up to the closing quote, with the character's
// attribute: fill="$skin" takes the value of data-skin. A missing or empty attribute is rejected
// by name.
std::string Character::Painted(std::string markup) const {
    for (size_t at = markup.find('$'); at != std::string::npos; at = markup.find('$', at)) {
        const size_t end = markup.find('"', at);
        const std::string attribute = "data-" + markup.substr(at + 1, end - at - 1);
        const std::string colour = File.Text(Element, attribute.c_str());
        if (colour.empty()) Reject(File.Name(), Id() + " needs " + attribute);
        markup.replace(at, end - at, colour);
    }
    return Body.Styled(markup);
}

void Character::AddFieldFrame(const std::string& name, const std::string& pose,
                              const std::string& trimGroup) const {
    // An enlarged character gets a little less than its share of pixels, to keep its atlas small.
    const float size = File.Number(Element, "data-size", "1");
    // Size 1 gives 0.9, size 2 gives 0.9 * 1.7 = 1.53. Below about 1.18 the size adds no pixels.
    const float scale = FieldScale * std::max(1.0f, size * 0.85f);
    Sprite sprite = Shared.MakeSprite(name, Painted(pose), FieldView, scale);
    sprite.Source = File.Name();
    sprite.Pivot = PivotAt(0, File.Number(Element, "data-centre", "-18"), FieldView);
    // Dividing by the size is what makes the character larger in the world: size 2 has 176 * 1.53
    // / 2 = 134.64 pixels per unit, against 158.4 for size 1.
    sprite.PixelsPerUnit = UnitsPerWorldUnit * scale / size;
    sprite.TrimGroup = trimGroup;
    Out[File.Text(Element, "data-atlas", ("Unit_Ani_" + Id()).c_str())].push_back(std::move(sprite));
}

void Character::AddFieldFrame(std::string_view clip, Facing facing, size_t frame,
                              const std::string& pose) const {
    const auto add = [&](std::string_view side, const std::string& markup) {
        const std::string name = fmt::format("{}_{}_{}_{:02}", Id(), clip, side, frame);
        // Screens show the front idle frames stretched to a rectangle, so those keep one size.
        const bool onScreens = clip == "idle" && facing == Facing::Front;
        // Elsewhere the group is a hash of the markup, so equal poses can share one picture and
        // different ones are trimmed separately.
        AddFieldFrame(name, markup, onScreens ? Id() : std::to_string(std::hash<std::string>()(markup)));
    };
    add(facing == Facing::Front ? "front" : facing == Facing::Back ? "back" : "right", pose);
    // Only the right-hand pose is drawn by hand; the left one is its mirror image.
    if (facing == Facing::Right) add("left", Mirrored(pose));
}

void Character::AddPortrait(const std::string& atlas, const std::string& pose) const {
    // The window clips the pose alone. The rim comes last and so lies over it.
    const std::string markup = fmt::format(R"svg({}<g clip-path="url(#portrait_window)">{}</g>{})svg",
                                           Part("portrait-back"), pose, Part("portrait-rim"));
    Out[atlas].push_back(Shared.MakeSprite("face_" + Id(), Painted(markup), PortraitView, 1.5f));
}

void Character::AddCards(const std::vector<std::string>& idlePoses, const std::string& statue) const {
    const std::string grade = File.Text(Element, "data-grade");
    auto& atlas = Out[grade == "legend" ? "SpecialUnit_01" : "Unit_01"];
    const auto add = [&](std::string name, const std::string& pose) {
        atlas.push_back(Shared.MakeSprite(std::move(name), Painted(pose), CardView, 1.55f));
    };
    // There must be at least one idle pose, since the first serves as the unit's card.
    add("unit_" + Id(), idlePoses.front());
    add("unit_" + Id() + "_statue", statue);
    for (size_t frame = 0; frame < idlePoses.size(); ++frame) {
        add(fmt::format("{}_{}_Idle_{:02}", grade, Id(), frame), idlePoses[frame]);
    }
}

std::string Character::Statue(const std::string& pose) const {
    // The stone filter covers the pose but not the plinth, and the pose is raised by 3 to stand on
    // it.
    return fmt::format(R"svg({}<g filter="url(#stone)">{}</g>)svg", Part("plinth"), Moved(0, -3, pose));
}

std::string Transformed(std::string_view transform, std::string_view markup) {
    return fmt::format(R"(<g transform="{}">{}</g>)", transform, markup);
}

std::string Moved(float x, float y, std::string_view markup) {
    return Transformed(fmt::format("translate({} {})", x, y), markup);
}

std::string Mirrored(std::string_view markup) {
    // Flips about x = 0, so a pose has to be drawn around that line to stay in place.
    return Transformed("scale(-1 1)", markup);
}

std::string Bent(float width, float height, float degrees, std::string_view markup) {
    // Read from the inside out: the feet move to the origin, the pose is scaled and then turned,
    // and the feet move back. The point (0, 12) thus stays put. At half height without a turn, y =
    // -88 goes to -100, -50 and finally -38.
    return Moved(0, FeetY,
                 Transformed(fmt::format("rotate({}) scale({} {})", degrees, width, height),
                             Moved(0, -FeetY, markup)));
}

}  // namespace Content
