/*
 * Reads the character files of a folder and hands each top-level group to the rig that its class
 * names, gathering all sprites in one set of atlases.
 */
#include "tools/content/art/rig.h"

#include "tools/content/art/creature_rig.h"
#include "tools/content/art/hero_rig.h"

namespace Content {

Atlases PoseCharacters(const fs::path& folder, Drawings& shared) {
    Atlases atlases;
    if (!fs::exists(folder)) return atlases;

    const SvgFile body(folder / "body.svg");
    // The body's drawings are added first, once for all characters.
    body.AddDrawingsTo(shared);
    for (const fs::path& path : FilesIn(folder, ".svg")) {
        const SvgFile file(path);
        for (const pugi::xml_node element : file.Root().children("g")) {
            const std::string_view rig = element.attribute("class").value();
            // Holds references to the file, the body and the atlases, so it must not outlive this
            // loop.
            const Character character{file, element, body, shared, atlases};
            if (rig == "hero") PoseHero(character);
            if (rig == "monster") PoseMonster(character);
            if (rig == "beast") PoseBeast(character);
        }
    }
    return atlases;
}

}  // namespace Content
