/*
 * Bakes each atlas in one pass: draw the distinct pictures, trim them, pack them onto pages, then
 * write the pages and a JSON index. Packing stores each cell's page and position in the cell
 * itself, and both the pasting and the index read them from there. The work is handed to the cache
 * with a recipe text that describes the atlas, and files that no atlas delivered are removed at
 * the end.
 */
#include "tools/content/art/atlas.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "tools/content/art/picture.h"
#include "tools/content/art/sheet.h"

namespace Content {
namespace {

// Change it with the way pages are made, so that the cache forgets the old ones.
constexpr int PackerVersion = 1;
constexpr int LargestPage = 2048;
// Kept free on every side of a cell, so two neighbours are two pixels apart.
constexpr int Margin = 1;

// One picture on a page. Sprites with the same document share one.
struct Cell {
    Picture Pixels;
    // The part of the picture that goes onto the page. X and Y say where its corner lands, with
    // the margin already added.
    PixelBox Part;
    size_t Page = 0;
    int X = 0;
    int Y = 0;
};

using Cells = std::map<std::string, Cell>;

// The trim group belongs to the key because the same document may be cut differently in another
// group.
std::string CellKey(const Sprite& sprite) {
    return sprite.TrimGroup + sprite.Document;
}

Cells Draw(const std::vector<Sprite>& sprites) {
    Cells cells;
    std::map<std::string, PixelBox> groups;
    for (const Sprite& sprite : sprites) {
        if (cells.contains(CellKey(sprite))) continue;
        // Measured before trimming, so a large picture is rejected even if little of it is
        // visible.
        if (std::max(sprite.Width, sprite.Height) + 2 * Margin > LargestPage) {
            Reject(sprite.Source,
                   fmt::format("{} does not fit a page of {} pixels", sprite.Name, LargestPage));
        }
        const Picture pixels(sprite);
        cells.emplace(CellKey(sprite), Cell{pixels, {0, 0, sprite.Width, sprite.Height}});
        if (sprite.TrimGroup.empty()) continue;
        const PixelBox visible = pixels.VisibleBox();
        PixelBox& group = groups.emplace(sprite.TrimGroup, visible).first->second;
        group = group.Joined(visible);
    }
    // A second pass, since a group's box is complete only when all its members are drawn. Visible
    // parts from 10 to 50 and from 20 to 70 give both pictures 10 to 70.
    for (const Sprite& sprite : sprites) {
        if (!sprite.TrimGroup.empty()) cells.at(CellKey(sprite)).Part = groups.at(sprite.TrimGroup);
    }
    return cells;
}

// Lays the cells out in rows, tallest first, and answers the extent of each page.
std::vector<PixelBox> PackInRows(const std::vector<Cell*>& tallestFirst, int pageWidth) {
    std::vector<PixelBox> pages(1);
    int x = 0;
    int y = 0;
    for (Cell* cell : tallestFirst) {
        const int width = cell->Part.Width() + 2 * Margin;
        const int height = cell->Part.Height() + 2 * Margin;
        // With a page width of 256, cells of 100 pixels take 102 each: two fill a row to 204, and
        // the third starts the next one. A cell wider than the page width still gets placed, and
        // the page grows to hold it.
        if (x + width > pageWidth) {
            x = 0;
            y = pages.back().Bottom;
        }
        if (y + height > LargestPage) {
            pages.emplace_back();
            x = y = 0;
        }
        cell->Page = pages.size() - 1;
        cell->X = x + Margin;
        cell->Y = y + Margin;
        x += width;
        pages.back() = pages.back().Joined({0, 0, x, y + height});
    }
    return pages;
}

// Pages stay in memory while the game runs, so the page width that wastes least is searched for.
std::vector<PixelBox> Pack(Cells& cells) {
    std::vector<Cell*> order;
    for (auto& [key, cell] : cells) order.push_back(&cell);
    // Cells of equal height stay in the order of their keys, so the same sprites give the same
    // pages.
    std::ranges::stable_sort(order, std::greater(), [](const Cell* cell) { return cell->Part.Height(); });

    const auto cost = [&](int pageWidth) {
        const auto pages = PackInRows(order, pageWidth);
        long area = 0;
        for (const PixelBox& page : pages) area += static_cast<long>(page.Width()) * page.Height();
        // Pairs compare the page count first, so one large page beats two small ones whatever
        // their area.
        return std::pair(pages.size(), area);
    };
    std::vector<int> widths;
    for (int width = LargestPage; width >= 256; width -= 32) widths.push_back(width);
    // Packs once more with the best width, because each trial overwrote the positions in the
    // cells. Among equals the widest wins, as it was tried first.
    return PackInRows(order, std::ranges::min(widths, {}, cost));
}

Engine::Json Describe(const Sprite& sprite, const Cell& cell) {
    const PixelBox& part = cell.Part;
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4; };
    // Restates the pivot as a fraction of the trimmed part. For a width of 200, a pivot of 0.5 and
    // a part 100 wide from 40 on, it is (100 - 40) / 100 = 0.6.
    const double pivotX = (sprite.Pivot[0] * sprite.Width - part.Left) / part.Width();
    // The pivot counts from the bottom but the box from the top, so the strip cut off below is
    // subtracted. With a height of 200 and a part from 80 to 180, 0.5 becomes (100 - 20) / 100 =
    // 0.8.
    const double pivotY = (sprite.Pivot[1] * sprite.Height - (sprite.Height - part.Bottom)) / part.Height();
    return {{"page", cell.Page},
            {"x", cell.X},
            {"y", cell.Y},
            {"w", part.Width()},
            {"h", part.Height()},
            {"pivot", {rounded(pivotX), rounded(pivotY)}},
            {"border", sprite.Border},
            {"pixelsPerUnit", rounded(sprite.PixelsPerUnit)}};
}

void WriteAtlas(const std::string& name, const std::vector<Sprite>& sprites, const fs::path& folder) {
    Cells cells = Draw(sprites);
    const std::vector<PixelBox> pages = Pack(cells);

    Engine::Json index;
    for (size_t number = 0; number < pages.size(); ++number) {
        Picture page(pages[number].Width(), pages[number].Height());
        for (const auto& [key, cell] : cells) {
            if (cell.Page == number) page.Paste(cell.Pixels, cell.Part, cell.X, cell.Y);
        }
        const std::string file = fmt::format("{}_{}.png", name, number);
        page.SavePng(folder / file);
        index["pages"].push_back(file);
    }
    for (const Sprite& sprite : sprites)
        index["sprites"][sprite.Name] = Describe(sprite, cells.at(CellKey(sprite)));
    Engine::WriteFileAtomically(folder / (name + ".json"), index.dump());
}

std::string RecipeOf(const std::string& name, const std::vector<Sprite>& sprites) {
    std::string recipe = fmt::format("atlas {} {}\n", PackerVersion, name);
    for (const Sprite& sprite : sprites) {
        recipe += fmt::format("{} {} {} {} {}\n", sprite.Name, sprite.Pivot, sprite.Border,
                              sprite.PixelsPerUnit, CellKey(sprite));
    }
    return recipe;
}

}  // namespace

void BakeAtlases(const fs::path& art, const fs::path& out, const BakeCache& cache) {
    std::set<fs::path> baked;
    for (auto& [name, sprites] : ReadArt(art)) {
        // Sorted so that the recipe does not depend on the order in which the sprites were read.
        std::ranges::sort(sprites, {}, &Sprite::Name);
        baked.merge(cache.Deliver(RecipeOf(name, sprites), out,
                                  [&](const fs::path& folder) { WriteAtlas(name, sprites, folder); }));
    }
    RemoveAllBut(baked, out);
}

}  // namespace Content
