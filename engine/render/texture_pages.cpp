/*
 * Packs bitmaps onto large pages in shelves, which are strips filled from left to right. Locate
 * calls Add for a picture whose place bears another edition; Add finds room, copies the pixels and
 * widens the page's changed part. No picture is removed singly: Recycle drops all pages together,
 * and the new edition puts every earlier place out of date.
 */
#include "engine/render/texture_pages.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int PageSide = 2048;
constexpr int LargestShared = 768;
constexpr int ShelfStep = 8;
constexpr std::size_t SpareTexels = std::size_t{4} * PageSide * PageSide;

std::uint32_t NextEdition() {
    // Counts for all sets of pages together and starts at 1, so a place with the default edition
    // of 0 matches none.
    static std::uint32_t last = 0;
    return ++last;
}

// The outermost pixels are repeated once more, so that filtering never reaches a neighbour.
void CopyWithRim(const Bitmap& source, Bitmap& page, Vec2Int corner) {
    for (int y = -1; y <= source.Height(); ++y) {
        const Pixel* from = source.Row(std::clamp(y, 0, source.Height() - 1));
        Pixel* to = page.Row(corner.y + 1 + y) + corner.x;
        to[0] = from[0];
        std::copy_n(from, source.Width(), to + 1);
        to[source.Width() + 1] = from[source.Width() - 1];
    }
}

}  // namespace

TexturePages::TexturePages() : edition(NextEdition()) {}

void TexturePages::Recycle() {
    // The first call that finds texels takes them as one frame's need. If that is one full page,
    // the pages start afresh above five, and the need is then measured anew.
    if (texelsOfOneFrame == 0) texelsOfOneFrame = texels;
    if (texels > texelsOfOneFrame + SpareTexels) *this = TexturePages();
}

PagePlace TexturePages::Add(const Bitmap& bitmap) {
    const Vec2Int size = bitmap.Size() + 2;
    int index = 0;
    Vec2Int corner(0);
    // Too large for a shelf, so it gets a page of exactly its own size.
    if (size.x > PageSide || size.y > LargestShared) {
        index = AddPage(size);
    } else {
        Shelf& shelf = ShelfFor(size);
        index = shelf.Page;
        corner = shelf.Next;
        shelf.Next.x += size.x;
    }

    Page& page = pages[static_cast<std::size_t>(index)];
    CopyWithRim(bitmap, page.Pixels, corner);
    const Rect written = Rect::FromSize(corner, size);
    page.Changed = page.Changed.IsEmpty() ? written
                                          : Rect{glm::min(page.Changed.Min, written.Min),
                                                 glm::max(page.Changed.Max, written.Max)};
    // Steps over the rim to the picture's own first pixel.
    return {edition, index, corner + 1};
}

TexturePages::Shelf& TexturePages::ShelfFor(Vec2Int size) {
    // A height of 33 becomes 40, which accepts shelves from 40 to 60 high.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    const auto fitting = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
        return shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.Next.x + size.x <= PageSide;
    });
    if (fitting != shelves.end()) return *fitting;

    if (openPage < 0 || openPageTop + height > PageSide) {
        openPage = AddPage(Vec2Int(PageSide));
        openPageTop = 0;
    }
    shelves.push_back({openPage, {0, openPageTop}, height});
    openPageTop += height;
    // Good only until another shelf is added, as the vector may then move its elements.
    return shelves.back();
}

int TexturePages::AddPage(Vec2Int size) {
    pages.push_back({Bitmap(size), {}});
    texels += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    return static_cast<int>(pages.size()) - 1;
}

}  // namespace Engine
