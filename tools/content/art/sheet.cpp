/*
 * Reads the art folder into sprites grouped by atlas. Each symbol of a sheet becomes a single
 * sprite, a run of animation frames or a set of joined tiles; for the last two, FillBraces
 * rewrites the markup for each variant before MakeSprite turns it into a document. ReadArt reads
 * the shared drawings first, then poses the characters, which add to them, and only then reads the
 * sheets that may refer to both.
 */
#include "tools/content/art/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/strings.h"
#include "tools/content/art/rig.h"

namespace Content {
namespace {

// The number in a joined tile's name, by the mask of the sides on which it joins.
constexpr std::array JoinedIndex{0, 11, 13, 12, 21, 1, 3, 2, 23, 7, 9, 8, 22, 4, 6, 5};

// Replaces every "{...}" by what `choose` makes of the text inside.
std::string FillBraces(const std::string& markup, const std::function<std::string(std::string)>& choose) {
    // The search goes on in the original markup after each closing brace, so braces in a chosen
    // text are not filled again. An opening brace without a partner reaches to the last character,
    // which keeps the position after it within the string.
    std::string filled;
    size_t done = 0;
    for (size_t open = markup.find('{'); open != std::string::npos; open = markup.find('{', done)) {
        const size_t close = std::min(markup.find('}', open), markup.size() - 1);
        filled += markup.substr(done, open - done) + choose(markup.substr(open + 1, close - open - 1));
        done = close + 1;
    }
    return filled + markup.substr(done);
}

// "0 8 2": values spread evenly from the first frame to the last.
std::string ValueAt(const std::string& keys, float progress, const std::string& source) {
    std::vector<float> values;
    for (const std::string& word : Words(keys)) {
        const auto value = Engine::ParseFloat(word);
        if (!value) Reject(source, "{" + keys + "} holds something other than numbers");
        values.push_back(*value);
    }
    // With fewer than two values, the subtraction of 2 below would wrap around.
    if (values.size() < 2) Reject(source, "{" + keys + "} needs two numbers or more");
    // For "0 8 2" at a progress of 0.25, the position is 0.5, halfway from 0 to 8, which gives
    // 4.000. At a progress of 1 the position is 2, and the limit on the index keeps the last pair
    // in use, giving 2.000.
    const float position = progress * static_cast<float>(values.size() - 1);
    const size_t before = std::min(static_cast<size_t>(position), values.size() - 2);
    return fmt::format("{:.3f}", std::lerp(values[before], values[before + 1], position - before));
}

// "left:a|b": a where that side is open, b where it joins.
std::string ValueFor(const std::string& choice, size_t mask, const std::string& source) {
    // These bits make up the mask that indexes JoinedIndex, so the two tables must change
    // together. A tile that joins up and left has the mask 8 + 2 = 10 and the number 9.
    static const std::map<std::string, size_t> Sides{{"up", 8}, {"down", 4}, {"left", 2}, {"right", 1}};
    const size_t colon = choice.find(':');
    const size_t bar = choice.find('|');
    // Without a colon the whole text is looked up as a side, which fails, so the cuts below can
    // count on a colon that comes before the bar.
    const auto side = Sides.find(choice.substr(0, colon));
    if (side == Sides.end() || bar == std::string::npos) Reject(source, "{" + choice + "} is not {side:a|b}");
    return mask & side->second ? choice.substr(bar + 1) : choice.substr(colon + 1, bar - colon - 1);
}

Sprite MakeSprite(const SvgFile& file, const Drawings& drawings, pugi::xml_node symbol, std::string name,
                  const std::string& markup) {
    const auto box = file.Numbers(symbol, "viewBox", 4);
    const ViewBox view{box[0], box[1], box[2], box[3]};
    const float scale = file.Number(symbol, "data-scale", "1");
    Sprite sprite = drawings.MakeSprite(std::move(name), file.Styled(markup), view, scale);
    // Also turns away an empty view before PivotAt divides by its width and height.
    if (sprite.Width < 1 || sprite.Height < 1) Reject(file.Name(), sprite.Name + " has no size");

    // The scale raises the pixels and the pixels per unit alike, so a sharper sprite keeps its
    // size in the scene: at scale 2, the default 100 becomes 200.
    sprite.PixelsPerUnit = file.Number(symbol, "data-units", "100") * scale;
    if (file.Text(symbol, "data-pivot") == "origin") {
        sprite.Pivot = PivotAt(0, 0, view);
    } else {
        std::ranges::copy(file.Numbers(symbol, "data-pivot", 2, "0.5 0.5"), sprite.Pivot.begin());
    }
    // Borders are written in drawing units and kept in whole pixels: 3 units at scale 1.5 are 4.5,
    // rounded to 5.
    std::ranges::transform(file.Numbers(symbol, "data-border", 4, "0 0 0 0"), sprite.Border.begin(),
                           [&](float units) { return static_cast<int>(std::lround(units * scale)); });
    return sprite;
}

// Names must be unique across all atlases, not just within one.
void RejectRepeatedNames(const Atlases& atlases) {
    std::map<std::string, std::string> sources;
    for (const auto& [atlas, sprites] : atlases) {
        for (const Sprite& sprite : sprites) {
            const auto [first, isNew] = sources.emplace(sprite.Name, sprite.Source);
            if (!isNew) Reject(sprite.Source, sprite.Name + " is also a sprite of " + first->second);
        }
    }
}

}  // namespace

std::vector<Sprite> ReadSheet(const fs::path& path, const Drawings& shared) {
    const SvgFile file(path);
    Drawings drawings(file.Name(), &shared);
    // Has to come before the first sprite is made, as symbols may refer to any drawing of the
    // sheet.
    file.AddDrawingsTo(drawings);

    std::vector<Sprite> sprites;
    for (const pugi::xml_node symbol : file.Root().children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        const std::string markup = AsGroup(symbol);
        const auto add = [&](std::string name, const std::string& filled) {
            sprites.push_back(MakeSprite(file, drawings, symbol, std::move(name), filled));
        };
        // A symbol with data-frames is an animation even if it also has data-joined.
        if (const int frames = symbol.attribute("data-frames").as_int(); frames > 0) {
            // A loop's last value is its first again, so that frame is left out.
            const int steps = symbol.attribute("data-loop").as_bool() ? frames : std::max(frames - 1, 1);
            for (int frame = 0; frame < frames; ++frame) {
                // Four frames of a loop stand at 0, 0.25, 0.5 and 0.75; without a loop they run
                // from 0 to 1 in thirds. A single frame stands at 0.
                const float progress = static_cast<float>(frame) / steps;
                add(fmt::format("{}_{:02}", id, frame), FillBraces(markup, [&](const auto& keys) {
                        return ValueAt(keys, progress, file.Name());
                    }));
            }
        } else if (symbol.attribute("data-joined").as_bool()) {
            for (size_t mask = 0; mask < JoinedIndex.size(); ++mask) {
                add(fmt::format("{}_{:02}_a", id, JoinedIndex[mask]),
                    FillBraces(markup,
                               [&](const auto& choice) { return ValueFor(choice, mask, file.Name()); }));
            }
        } else {
            // Braces are not filled here, so they stay in the markup as they are.
            add(id, markup);
        }
    }
    return sprites;
}

Drawings ReadSharedDrawings(const fs::path& art) {
    // With no drawings to fall back on, a lookup that gets this far without a match is rejected.
    Drawings shared(art.string(), nullptr);
    for (const fs::path& path : FilesIn(art, ".svg")) SvgFile(path).AddDrawingsTo(shared);
    return shared;
}

Atlases ReadArt(const fs::path& art) {
    Drawings shared = ReadSharedDrawings(art);
    Atlases atlases = PoseCharacters(art / "rig", shared);
    for (const fs::path& folder : FoldersIn(art)) {
        if (folder.filename() == "rig") continue;
        for (const fs::path& path : FilesIn(folder, ".svg")) {
            // The folder names the atlas, which may already hold sprites from the rigs; these are
            // added after them.
            std::ranges::move(ReadSheet(path, shared), std::back_inserter(atlases[folder.filename()]));
        }
    }
    // Runs last, so that it compares the posed characters with the sheets as well.
    RejectRepeatedNames(atlases);
    return atlases;
}

}  // namespace Content
