// Pixels in memory: a drawn sprite, or a page that sprites are copied onto.
#pragma once

#include <memory>

#include "tools/content/art/sprite.h"
#include "tools/content/sources.h"

struct _cairo_surface;

namespace Content {

// Right and Bottom are one past the last pixel.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    PixelBox Joined(const PixelBox& other) const;
};

class Picture {
public:
    Picture(int width, int height);
    explicit Picture(const Sprite& sprite);

    // The box around all that is not transparent, with a margin of one pixel where there is room.
    PixelBox VisibleBox() const;

    // Also repeats the part's edge one pixel outwards, so that filtering never blends in a neighbour.
    void Paste(const Picture& source, const PixelBox& part, int x, int y);

    void SavePng(const fs::path& file) const;

private:
    std::shared_ptr<_cairo_surface> surface;
};

}  // namespace Content
