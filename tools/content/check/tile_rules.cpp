/*
 * Checks the tiles, their skills and their styles against each other and against the units, buffs,
 * texts and sprites they name. CheckTiles first asks for the rows with fixed ids, then goes
 * through the three tables row by row. A tile points to its skill, while a style points back to
 * its tile, so that link is checked from both ends.
 */
#include "tools/content/check/rules.h"

namespace Content {
namespace {

constexpr int FieldStyle = 1;
constexpr int WaterJoiningSkill = 7;

// These ids must exist whether or not a map uses them.
void CheckFixedTiles(const Catalogue& all) {
    for (const int id : {-1, 0, 1, 2, 21, 22, 32, 37, 999, 1000, 4000})
        all.At(all.Tiles).Needs(all.Tiles, id);
    all.At(all.TileSkills).Needs(all.TileSkills, WaterJoiningSkill);
}

void CheckTile(const Catalogue& all, const Data::Tile& tile) {
    const Subject row = all.At(all.Tiles, tile);
    row.Expect(std::ranges::any_of(all.TileStyles,
                                   [&](const Data::TileStyle& style) {
                                       return style.TileId == tile.Id && style.MapStyleId == FieldStyle;
                                   }),
               "TileStyle.csv has no row of style 1 for it");
    const Data::TileSkill* skill = row.Needs(all.TileSkills, tile.Skill);
    // The rules below read the skill; Needs has already reported that it is missing.
    if (!skill) return;
    // CheckPaths relies on this too: a goal without IsMove is never reached.
    if (tile.Id == 1000) row.Expect(skill->IsMove, "a goal must be walkable");
    if (tile.Id == 999 || tile.Id == 1000)
        row.Expect(!skill->IsPlace, "a spawn or a goal must not be placeable");
    if (tile.Id == 4000)
        row.Expect(skill->IsPlace && skill->OnlySpeical, "it must be IsPlace and OnlySpeical");
}

void CheckSkill(const Catalogue& all, const Data::TileSkill& skill) {
    const Subject row = all.At(all.TileSkills, skill);
    // Zero or less stands for no guardian, so only a positive value is looked up as a unit.
    if (skill.Guardian > 0) row.Needs(all.Units, skill.Guardian);
    row.NeedsEach(all.Units, skill.BanUnit);
    row.NeedsEach(all.Buffs, skill.Buffs);
    row.Expect(skill.Height < 0.25f, "a Height of 0.25 or more would stand a hero in the cell above");
}

void CheckStyle(const Catalogue& all, const Data::TileStyle& style) {
    const Subject row = all.At(all.TileStyles, style);
    row.Needs(all.Tiles, style.TileId);
    row.NeedsEach(all.Tiles, style.SimilarTile);
    row.NeedsText(style.NameId);
    row.NeedsText(style.DescriptionId);
    row.NeedsSprite(style.TileAtlasUI, style.TileSpriteUI);

    // The underscore closes the name, so "grass" does not match "grass2_00". It would match the
    // sprites of a style called "grass_dry", which the loop over the other styles reports.
    const std::string prefix = style.TileSpriteName + '_';
    const auto atlas = all.Sprites.find(style.TileAtlas);
    const auto hasPrefix = [&](const std::string& name) { return name.starts_with(prefix); };
    // The test against end() must come first, since the second half reads the atlas it found.
    row.Expect(atlas != all.Sprites.end() && std::ranges::any_of(atlas->second, hasPrefix),
               fmt::format("no sprite of the atlas \"{}\" begins with \"{}\"", style.TileAtlas, prefix));
    for (const Data::TileStyle& other : all.TileStyles) {
        // A row passes against itself, and two styles may share one sprite name, because "grass"
        // does not begin with "grass_".
        row.Expect(!hasPrefix(other.TileSpriteName),
                   "it would also pick the sprites of " + other.TileSpriteName);
    }
}

}  // namespace

void CheckTiles(const Catalogue& all) {
    CheckFixedTiles(all);
    for (const Data::Tile& tile : all.Tiles) CheckTile(all, tile);
    for (const Data::TileSkill& skill : all.TileSkills) CheckSkill(all, skill);
    for (const Data::TileStyle& style : all.TileStyles) CheckStyle(all, style);
}

}  // namespace Content
