/*
 * Bakes each icon file into one PNG per size and one scalable SVG. DrawingsBySize reads the file
 * as a sheet and checks that each size has exactly one drawing; BakeIcons then renders those, and
 * collects the paths it wrote so that the theme folder can be cleared of all others.
 */
#include "tools/content/art/icon.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "tools/content/art/picture.h"
#include "tools/content/art/sheet.h"
#include "tools/content/bake_cache.h"

namespace Content {
namespace {

// The drawing of each size, by size.
std::map<int, Sprite> DrawingsBySize(const fs::path& path, const Drawings& shared) {
    const SvgFile file(path);
    const std::vector<Sprite> sprites = ReadSheet(path, shared);
    std::map<int, Sprite> bySize;
    size_t next = 0;
    // Symbols and sprites are paired by position, so each symbol must make exactly one sprite: one
    // with several frames would shift the pairs after it.
    for (const pugi::xml_node symbol : file.Root().children("symbol")) {
        const Sprite& sprite = sprites.at(next++);
        if (sprite.Width != sprite.Height) Reject(file.Name(), sprite.Name + " is not square");
        for (const std::string& word : Words(file.Text(symbol, "data-sizes"))) {
            const auto size = Engine::ParseInteger<int>(word);
            if (!size || std::ranges::find(IconSizes, *size) == IconSizes.end()) {
                Reject(file.Name(), fmt::format("{} asks for the size {}; an icon has the sizes {}",
                                                sprite.Name, word, fmt::join(IconSizes, " ")));
            }
            // A size that is already taken keeps its first drawing, which is how the message can
            // name both.
            if (const auto [other, isNew] = bySize.emplace(*size, sprite); !isNew) {
                Reject(file.Name(), fmt::format("{} and {} both draw the size {}", other->second.Name,
                                                sprite.Name, *size));
            }
        }
    }
    // Past this check the map holds all of IconSizes and nothing else, so its last entry is the
    // drawing for 512.
    for (const int size : IconSizes) {
        if (!bySize.contains(size)) Reject(file.Name(), fmt::format("no symbol draws the size {}", size));
    }
    return bySize;
}

// Desktops draw the scalable icon with libraries of their own choosing, and some of those read references
// only in the older, namespaced form.
std::string WithOlderReferences(const std::string& document) {
    static constexpr std::string_view Namespace = R"(xmlns="http://www.w3.org/2000/svg")";
    // The space before href leaves a reference that is already written as xlink:href untouched.
    std::string older = Engine::ReplaceAll(document, R"( href="#)", R"( xlink:href="#)");
    // The prefix has to be declared on the root element, or the renamed references would make the
    // document invalid. The first match is the root's, as MakeSprite starts the document with it.
    const size_t at = older.find(Namespace);
    if (at != std::string::npos)
        older.insert(at + Namespace.size(), R"( xmlns:xlink="http://www.w3.org/1999/xlink")");
    return older;
}

}  // namespace

void BakeIcons(const fs::path& sources, const fs::path& art, const fs::path& theme) {
    const Drawings shared = ReadSharedDrawings(art);
    std::set<fs::path> baked;
    for (const fs::path& path : FilesIn(sources, ".svg")) {
        const std::string name = path.stem().string();
        const std::map<int, Sprite> drawings = DrawingsBySize(path, shared);
        for (auto [size, sprite] : drawings) {
            // Only this copy changes. The document is drawn afresh at the new size, so a drawing
            // made for 64 pixels stays sharp at 512.
            sprite.Width = sprite.Height = size;
            const fs::path file = theme / fmt::format("{0}x{0}", size) / "apps" / (name + ".png");
            fs::create_directories(file.parent_path());
            Picture(sprite).SavePng(file);
            baked.insert(file);
        }
        const fs::path scalable = theme / "scalable/apps" / (name + ".svg");
        Engine::WriteFileAtomically(scalable, WithOlderReferences(drawings.rbegin()->second.Document));
        baked.insert(scalable);
    }
    RemoveAllBut(baked, theme);
}

}  // namespace Content
