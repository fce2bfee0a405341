/*
 * Loads the sprite atlases in the share directory and finds atlases and sprites by name. The first
 * lookup builds Baked(), which reads the .json descriptions there, while an image stays undecoded
 * until a sprite's loader calls Cut on its page. The atlases are then kept until the program ends,
 * so pointers from the lookups stay valid until then.
 */
#include "engine/render/atlas.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/program.h"

namespace Engine {
namespace {

// One image of an atlas, decoded when the first of its sprites is drawn. Any thread may cut it.
class AtlasPage {
public:
    explicit AtlasPage(std::filesystem::path image) : file(std::move(image)) {
        // Checked now, so that a missing image fails the loading of its atlas and not a later
        // draw.
        if (!std::filesystem::exists(file)) throw IOException(fmt::format("{} is missing", file.string()));
    }

    Bitmap Cut(Vec2Int topLeft, Vec2Int size) {
        const std::lock_guard lock(mutex);
        // If decoding throws, `pixels` stays empty and the next call tries again.
        if (!pixels) pixels = Bitmap::LoadPng(file);
        // What is left to the right of and below the sprite. In a 64 by 64 image, a sprite at x 60
        // that is 8 wide leaves -4 and is refused; a width or height of 0 is refused through the
        // -1 below.
        const Vec2Int spare = pixels->Size() - topLeft - size;
        if (std::min({topLeft.x, topLeft.y, spare.x, spare.y, size.x - 1, size.y - 1}) < 0) {
            throw IOException(fmt::format("a sprite lies outside the image {}", file.string()));
        }
        return pixels->Cropped(topLeft, size);
    }

private:
    std::filesystem::path file;
    std::mutex mutex;
    std::optional<Bitmap> pixels;
};

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry,
                  const std::vector<std::shared_ptr<AtlasPage>>& pages) {
    const Vec2Int topLeft(entry.at("x").get<int>(), entry.at("y").get<int>());
    const Vec2Int size(entry.at("w").get<int>(), entry.at("h").get<int>());
    const std::shared_ptr<AtlasPage>& page = pages.at(entry.at("page").get<std::size_t>());
    // The loader shares the page, which keeps it alive after the list of pages is gone and lets
    // its sprites use one decoded image.
    Sprite sprite(name, size, [page, topLeft, size] { return page->Cut(topLeft, size); });

    // Unlike the position, size and page, these may be missing from the entry: the pivot is then
    // the centre and the border zero.
    const auto pivot = entry.value("pivot", std::array{0.5f, 0.5f});
    const auto border = entry.value("border", std::array<float, 4>{});
    sprite.Pivot = {pivot[0], pivot[1]};
    sprite.Border = {border[0], border[1], border[2], border[3]};
    sprite.PixelsPerUnit = entry.value("pixelsPerUnit", sprite.PixelsPerUnit);
    return sprite;
}

struct BakedAtlases {
    BakedAtlases() {
        std::error_code noFolderMeansNoAtlases;
        for (const auto& entry :
             std::filesystem::directory_iterator(ShareDirectory() / "atlases", noFolderMeansNoAtlases)) {
            if (entry.path().extension() != ".json") continue;
            const Atlas& atlas = Atlases.emplace_back(entry.path());
            // Of two sprites with the same name the first stays, and the order in which the
            // directory is listed decides which that is.
            for (const Sprite& sprite : atlas.Sprites()) Sprites.emplace(sprite.Name, &sprite);
        }
    }

    // A deque does not move its elements as it grows, so the pointers and the views of names in
    // Sprites stay valid.
    std::deque<Atlas> Atlases;
    std::unordered_map<std::string_view, const Sprite*> Sprites;
};

const BakedAtlases& Baked() {
    // Built once, even if several threads ask together. If an atlas cannot be read, the exception
    // reaches the caller and the next call starts over.
    static const BakedAtlases baked;
    return baked;
}

}  // namespace

// The name is the file's without its extension: "units.json" gives "units". Whatever fails in
// reading is thrown again as an IOException that names the file.
Atlas::Atlas(const std::filesystem::path& file) : name(file.stem().string()) {
    try {
        const auto description = nlohmann::json::parse(ReadFile(file));
        // Filled before the sprites are read, because they refer to pages by index.
        std::vector<std::shared_ptr<AtlasPage>> pages;
        for (const auto& page : description.at("pages")) {
            pages.push_back(std::make_shared<AtlasPage>(file.parent_path() / page.get<std::string>()));
        }
        for (const auto& [spriteName, entry] : description.at("sprites").items()) {
            const Sprite& sprite = sprites.emplace_back(ReadSprite(spriteName, entry, pages));
            // Points into `sprites`, whose elements must therefore stay in place as more are
            // added.
            spritesByName.emplace(sprite.Name, &sprite);
        }
    } catch (const std::exception& error) {
        throw IOException(fmt::format("cannot read the atlas {}: {}", file.string(), error.what()));
    }
}

void Atlas::CheckBaked() {
    // Asking for the atlases loads them, so a description that cannot be read throws from here as
    // well.
    if (!Baked().Atlases.empty()) return;
    throw FileNotFoundException(
        fmt::format("there is no baked art in {}", (ShareDirectory() / "atlases").string()));
}

const Atlas* Atlas::Find(std::string_view name) {
    const auto found = std::ranges::find(Baked().Atlases, name, &Atlas::Name);
    return found == Baked().Atlases.end() ? nullptr : &*found;
}

const Sprite* Atlas::GetSprite(std::string_view spriteName) const {
    const auto found = spritesByName.find(spriteName);
    return found == spritesByName.end() ? nullptr : found->second;
}

const Sprite* FindSprite(std::string_view name) {
    const auto found = Baked().Sprites.find(name);
    return found == Baked().Sprites.end() ? nullptr : found->second;
}

const Sprite* RequireSprite(std::string_view name) {
    if (const Sprite* sprite = FindSprite(name)) return sprite;
    throw IOException(fmt::format("the sprite \"{}\" is in no atlas under {}", name,
                                  (ShareDirectory() / "atlases").string()));
}

}  // namespace Engine
