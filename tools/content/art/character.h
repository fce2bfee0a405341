// What both rigs share: a character's parts and colours, and the kinds of sprite made of a posed character.
// Characters stand with their feet at (0, 12), and a field cell is 88 units wide.
#pragma once

#include "tools/content/art/svg_file.h"

namespace Content {

// Left is not posed: it is Right in a mirror.
enum class Facing { Front, Back, Right };

struct Character {
    const SvgFile& File;
    pugi::xml_node Element;
    const SvgFile& Body;
    Drawings& Shared;
    Atlases& Out;

    std::string Id() const { return Element.attribute("id").value(); }

    // The character's group of that class, else the common body's, else nothing.
    std::string Part(const char* name) const;

    // Gives posed parts the body's outline, and the character's colours in place of "$cloth" and the like.
    std::string Painted(std::string markup) const;

    void AddFieldFrame(const std::string& name, const std::string& pose, const std::string& trimGroup) const;
    // Adds "<id>_<clip>_<facing>_<frame>", and its mirror image for a pose that faces right.
    void AddFieldFrame(std::string_view clip, Facing facing, size_t frame, const std::string& pose) const;
    void AddPortrait(const std::string& atlas, const std::string& pose) const;
    // The pictures of the hero screens: the icon, its statue and the idle frames.
    void AddCards(const std::vector<std::string>& idlePoses, const std::string& statue) const;

    // A pose in stone, on a plinth.
    std::string Statue(const std::string& pose) const;
};

std::string Transformed(std::string_view transform, std::string_view markup);
std::string Moved(float x, float y, std::string_view markup);
std::string Mirrored(std::string_view markup);
// Scales and leans the markup about the feet.
std::string Bent(float width, float height, float degrees, std::string_view markup);

}  // namespace Content
