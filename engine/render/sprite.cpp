/*
 * Makes reduced and gray copies of a sprite's pixels when they are first asked for, and keeps
 * them. ReductionFor picks the slot; PictureFor fills it at once, while ReadyPictureFor leaves the
 * work to the pool. A filled slot is not replaced, so pictures handed out stay valid.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <numbers>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/task_scope.h"
#include "engine/core/thread_pool.h"

namespace Engine {
namespace {

// Each reduction is this much of the size of the one before.
constexpr float ReductionStep = 1 / std::numbers::sqrt2_v<float>;

}  // namespace

Sprite::Sprite(std::string name, Vec2 size, std::function<Bitmap()> readPixels)
    : Name(std::move(name)), Size(size), readPixels(std::move(readPixels)) {}

// The function holds its own copy of the pixels, so the caller's bitmap may go.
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

Sprite::Reduction Sprite::ReductionFor(float scale, bool gray) const {
    std::size_t reduction = 0;
    float factor = 1;
    // Takes the smallest step that is not below `scale`. At 0.6 that is 0.707, as the next would
    // be 0.5: a side of 100 becomes 71, in slot 2, or 3 when gray. A scale above 0.707 gets the
    // full size.
    for (; reduction + 1 < Reductions && factor * ReductionStep >= scale; ++reduction)
        factor *= ReductionStep;
    return {reduction * 2 + (gray ? 1 : 0), glm::max(Vec2Int(glm::round(Size * factor)), 1), gray};
}

Picture Sprite::Make(const std::function<Bitmap()>& readPixels, Reduction reduction) {
    Bitmap pixels = readPixels().Resized(reduction.Size);
    return {reduction.Gray ? pixels.Grayed() : std::move(pixels), {}};
}

const Picture& Sprite::PictureFor(float scale, bool gray) const {
    const Reduction reduction = ReductionFor(scale, gray);
    std::shared_ptr<Picture>& picture = pictures[reduction.Index];
    if (!picture) picture = std::make_shared<Picture>(Make(readPixels, reduction));
    return *picture;
}

const Picture* Sprite::ReadyPictureFor(float scale, bool gray) const {
    const Reduction reduction = ReductionFor(scale, gray);
    if (const std::shared_ptr<Picture>& picture = pictures[reduction.Index]) return picture.get();
    // The mark is not taken back, so a copy is started once, even if making it fails.
    if (!std::exchange(making[reduction.Index], true)) ApplicationTasks().Start(MakeOnPool(this, reduction));
    return nullptr;
}

// Sprites live as long as the program, so the pointer outlasts the task.
Task<> Sprite::MakeOnPool(const Sprite* sprite, Reduction reduction) {
    try {
        // The pool's work gets copies of what it needs and leaves the slots alone.
        Picture made = co_await OnPool(
            [readPixels = sprite->readPixels, reduction] { return Make(readPixels, reduction); });
        std::shared_ptr<Picture>& picture = sprite->pictures[reduction.Index];
        // PictureFor may have filled the slot in the meantime, and its callers hold references to
        // that picture.
        if (!picture) picture = std::make_shared<Picture>(std::move(made));
    } catch (const std::exception& error) {
        Log::ErrorOnce(fmt::format("the sprite \"{}\" cannot be drawn: {}", sprite->Name, error.what()));
    }
}

}  // namespace Engine
