// The textures that a frame is drawn from. Sprites at the size they are shown and rendered texts are
// packed together on a few large pages, so that one draw call covers many of them in any order.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/render/bitmap.h"

namespace Engine {

// Where a picture lies on the pages, in texels from the top left.
struct PagePlace {
    std::uint32_t Edition = 0;
    int Page = 0;
    Vec2 TopLeft{0};
};

// A bitmap that can be drawn. It is copied to a page when first used.
struct Picture {
    Bitmap Pixels;
    mutable PagePlace Place;
};

// Owned by a draw list; a backend mirrors the pages in its own textures.
class TexturePages {
public:
    struct Page {
        Bitmap Pixels;
        // The part written since a backend last took it; the backend empties it.
        Rect Changed;
    };

    TexturePages();

    const PagePlace& Locate(const Picture& picture) {
        if (picture.Place.Edition != edition) picture.Place = Add(picture.Pixels);
        return picture.Place;
    }

    // Between frames: starts afresh once the pages have filled up, mostly with pictures no longer shown.
    void Recycle();

    std::deque<Page>& Pages() { return pages; }
    const std::deque<Page>& Pages() const { return pages; }
    // Changes whenever the pages start afresh.
    std::uint32_t Edition() const { return edition; }

private:
    // A strip of a page that is filled from the left with pictures of about one height.
    struct Shelf {
        int Page;
        Vec2Int Next;
        int Height;
    };

    PagePlace Add(const Bitmap& bitmap);
    Shelf& ShelfFor(Vec2Int size);
    int AddPage(Vec2Int size);

    std::uint32_t edition;
    std::deque<Page> pages;
    std::vector<Shelf> shelves;
    int openPage = -1;
    int openPageTop = 0;
    std::size_t texels = 0;
    std::size_t texelsOfOneFrame = 0;
};

}  // namespace Engine
