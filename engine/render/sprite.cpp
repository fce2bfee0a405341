#include "engine/render/sprite.h"

#include <numbers>
#include <utility>

namespace Engine {
namespace {

// Each reduction is this much of the size of the one before.
constexpr float ReductionStep = 1 / std::numbers::sqrt2_v<float>;

}  // namespace

Sprite::Sprite(std::string name, Vec2 size, std::function<Bitmap()> readPixels)
    : Name(std::move(name)), Size(size), readPixels(std::move(readPixels)) {}

Sprite::Sprite(std::string name, const Bitmap& pixels)
    : Sprite(std::move(name), pixels.Size(), [pixels] { return pixels; }) {}

const Sprite& Sprite::White() {
    static const Sprite white = [] {
        Sprite sprite("white", Bitmap({1, 1}, 0xffffffff));
        sprite.PixelsPerUnit = 1;
        return sprite;
    }();
    return white;
}

const Picture& Sprite::PictureFor(float scale, bool gray) const {
    std::size_t reduction = 0;
    float factor = 1;
    for (; reduction + 1 < Reductions && factor * ReductionStep >= scale; ++reduction)
        factor *= ReductionStep;

    std::shared_ptr<Picture>& picture = pictures[reduction * 2 + (gray ? 1 : 0)];
    if (!picture) {
        Bitmap pixels = readPixels().Resized(glm::max(Vec2Int(glm::round(Size * factor)), 1));
        picture = std::make_shared<Picture>(Picture{gray ? pixels.Grayed() : std::move(pixels), {}});
    }
    return *picture;
}

}  // namespace Engine
