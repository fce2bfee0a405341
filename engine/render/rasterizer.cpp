#include "engine/render/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace Engine {
namespace {

constexpr int BandHeight = 32;
constexpr unsigned MostThreads = 4;
constexpr Pixel Opaque = 0xffffffff;
// Layouts like to put edges exactly through pixel centres. Testing a hair beside the centre keeps
// rounding errors from opening seams between neighbouring quads.
constexpr float SamplePoint = 0.5037f;

// A pixel with each channel in 16 bits of its own, so that one multiplication scales all four.
using Wide = std::uint64_t;
constexpr Wide Channels = 0x00ff00ff00ff00ff;

Wide Widen(Pixel pixel) {
    return (pixel | Wide{pixel} << 24) & Channels;
}

Pixel Narrow(Wide wide) {
    return static_cast<Pixel>(wide | wide >> 24);
}

// `share` of b runs from 0 to 256.
Wide Mix(Wide a, Wide b, Wide share) {
    return (a * (256 - share) + b * share) >> 8 & Channels;
}

Pixel Multiply(Pixel pixel, Pixel tint) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1)) >> 8 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

Pixel Over(Pixel source, Pixel below) {
    const Wide sum = Widen(source) + ((Widen(below) * (256 - (source >> 24))) >> 8 & Channels);
    const Wide overflow = sum >> 8 & Channels;
    return Narrow((sum | overflow * 0xff) & Channels);
}

// Texel positions with 16 fractional bits.
std::int64_t ToFixed(float texels) {
    return std::lround(texels * 65536);
}

struct Fixed {
    explicit Fixed(Vec2 v) : X(ToFixed(v.x)), Y(ToFixed(v.y)) {}
    std::int64_t X;
    std::int64_t Y;
};

// The texel at `upper`, mixed with its right neighbour and the two below by their shares, from 0 to 256.
Pixel Filter(const Pixel* upper, const Pixel* lower, Wide right, Wide down) {
    Pixel texel = upper[0];
    // Flat colour, most of this game's art, needs no filtering.
    if (texel != upper[1] || texel != lower[0] || texel != lower[1]) {
        texel = Narrow(Mix(Mix(Widen(upper[0]), Widen(upper[1]), right),
                           Mix(Widen(lower[0]), Widen(lower[1]), right), down));
    }
    return texel;
}

Pixel Tinted(Pixel texel, Pixel tint) {
    if (tint == Opaque) return texel;
    return texel == Opaque ? tint : Multiply(texel, tint);
}

// Lays a texel over the pixel: tinted, replacing it where it is opaque and mixed with it elsewhere. Inline,
// as a call for each pixel costs more than the pixel.
inline void Put(Pixel& pixel, Pixel texel, Pixel tint) {
    if (texel == 0) return;
    texel = Tinted(texel, tint);
    pixel = texel >> 24 == 0xff ? texel : Over(texel, pixel);
}

// The same for a run of pixels.
void Put(std::span<Pixel> pixels, Pixel texel, Pixel tint) {
    if (texel == 0) return;
    texel = Tinted(texel, tint);
    if (texel >> 24 == 0xff) {
        std::ranges::fill(pixels, texel);
        return;
    }
    for (Pixel& pixel : pixels) pixel = Over(texel, pixel);
}

// Any span: each pixel finds its texels anew, kept inside the page.
void DrawSpanTexelByTexel(std::span<Pixel> span, const Bitmap& page, Fixed at, Fixed step, Pixel tint) {
    const Pixel* texels = page.Row(0);
    const std::int64_t width = page.Width();
    const std::int64_t lastRow = page.Height() - 2;
    for (Pixel& target : span) {
        const std::int64_t x = std::clamp<std::int64_t>(at.X >> 16, 0, width - 2);
        const std::int64_t y = std::clamp<std::int64_t>(at.Y >> 16, 0, lastRow);
        const Pixel* upper = texels + y * width + x;
        Put(target, Filter(upper, upper + width, at.X >> 8 & 0xff, at.Y >> 8 & 0xff), tint);
        at.X += step.X;
        at.Y += step.Y;
    }
}

// How many pixels from `at` on sample the texels of its column, stepping by less than a texel.
std::int64_t PixelsInColumn(std::int64_t at, std::int64_t step) {
    const std::int64_t into = at & 0xffff;
    if (step > 0) return (0x10000 - into + step - 1) / step;
    if (step < 0) return into / -step + 1;
    return std::numeric_limits<std::int64_t>::max();
}

// A span of an upright quad, which keeps to one pair of texel rows, with every texel it reads inside the
// page: each pixel gives the same as it would texel by texel, for less.
void DrawSpanAlongRows(std::span<Pixel> span, const Pixel* upper, const Pixel* lower, std::int64_t at,
                       std::int64_t step, Wide down, Pixel tint) {
    const auto count = static_cast<std::int64_t>(span.size());
    // Enlarged: the pixels that share a column of texels that is flat across get one colour, whatever their
    // share of the right texel.
    if (std::abs(step) < 0x10000) {
        for (std::int64_t done = 0; done < count;) {
            const std::int64_t run = std::min(PixelsInColumn(at, step), count - done);
            const std::int64_t x = at >> 16;
            const Pixel* up = upper + x;
            const Pixel* low = lower + x;
            const std::span pixels =
                span.subspan(static_cast<std::size_t>(done), static_cast<std::size_t>(run));
            if (up[0] == up[1] && low[0] == low[1]) {
                Put(pixels, up[0] == low[0] ? up[0] : Narrow(Mix(Widen(up[0]), Widen(low[0]), down)), tint);
                at += step * run;
            } else {
                for (Pixel& pixel : pixels) {
                    Put(pixel, Filter(up, low, at >> 8 & 0xff, down), tint);
                    at += step;
                }
            }
            done += run;
        }
        return;
    }
    // One texel a pixel, each pixel on its texel: a picture shown at its size takes its texels as they are.
    if (step == 0x10000 && (at & 0xff00) == 0 && down == 0) {
        upper += at >> 16;
        for (std::size_t index = 0; index < span.size(); ++index) Put(span[index], upper[index], tint);
        return;
    }
    for (Pixel& pixel : span) {
        const std::int64_t x = at >> 16;
        Put(pixel, Filter(upper + x, lower + x, at >> 8 & 0xff, down), tint);
        at += step;
    }
}

// How spans are drawn: the quicker ways where they apply, or each pixel from its texels, which the quicker
// ways must match.
enum class Spans { Quick, TexelByTexel };

// Spans of upright quads whose texels lie inside the page go the quicker way.
void DrawSpan(std::span<Pixel> span, const Bitmap& page, Fixed at, Fixed step, Pixel tint, Spans spans) {
    if (spans == Spans::TexelByTexel) {
        DrawSpanTexelByTexel(span, page, at, step, tint);
        return;
    }
    const std::int64_t first = at.X >> 16;
    const std::int64_t last = (at.X + step.X * static_cast<std::int64_t>(span.size() - 1)) >> 16;
    if (step.Y != 0 || std::min(first, last) < 0 || std::max(first, last) > page.Width() - 2) {
        DrawSpanTexelByTexel(span, page, at, step, tint);
        return;
    }
    const int y = static_cast<int>(std::clamp<std::int64_t>(at.Y >> 16, 0, page.Height() - 2));
    DrawSpanAlongRows(span, page.Row(y), page.Row(y + 1), at.X, step.X, at.Y >> 8 & 0xff, tint);
}

// Narrows [from, to) to the x for which 0 <= start + slope * x < 1.
void KeepInsideUnit(float start, float slope, float& from, float& to) {
    if (slope == 0) {
        if (start < 0 || start >= 1) to = from;
        return;
    }
    const float atZero = -start / slope;
    const float atOne = (1 - start) / slope;
    from = std::max(from, std::min(atZero, atOne));
    to = std::min(to, std::max(atZero, atOne));
}

// The pixels of one row that a quad covers inside a clip and a band, and the texel at the first.
struct QuadRow {
    // Where the row enters the quad inside the clip.
    float Entry;
    int From;
    int End;
    Fixed At;
};

// Finds the row at `y`, if the quad covers any of it. Each row is stepped from where it enters the clip,
// wherever the band begins, so that a part of the frame drawn alone has the very pixels of the whole.
std::optional<QuadRow> FindRow(const Quad& quad, const Affine& toSquare, Fixed step, const Rect& clip,
                               const Rect& band, int y) {
    const Vec2 rowStart = toSquare.Point({SamplePoint, static_cast<float>(y) + SamplePoint});
    float from = clip.Min.x;
    float to = clip.Max.x;
    KeepInsideUnit(rowStart.x, toSquare.X.x, from, to);
    KeepInsideUnit(rowStart.y, toSquare.X.y, from, to);
    from = std::ceil(from);
    to = std::ceil(to);
    if (!(from < to)) return std::nullopt;

    const Vec2 texels = quad.TexelTo - quad.TexelFrom;
    const Vec2 firstTexel = quad.TexelFrom + (rowStart + toSquare.X * from) * texels - 0.5f;
    const float skipped = std::max(band.Min.x - from, 0.0f);
    const float end = std::min(to, band.Max.x);
    if (!(from + skipped < end)) return std::nullopt;
    Fixed at(firstTexel);
    at.X += step.X * static_cast<std::int64_t>(skipped);
    at.Y += step.Y * static_cast<std::int64_t>(skipped);
    return QuadRow{from, static_cast<int>(from + skipped), static_cast<int>(end), at};
}

// The row at `y` of an upright quad, given another of its rows: all enter the quad at the same x and texel
// column, so only the texel row is found anew, as `FindRow` finds it.
std::optional<QuadRow> NextUprightRow(const Quad& quad, const Affine& toSquare, QuadRow row, int y) {
    const float rowStart = toSquare.Point({SamplePoint, static_cast<float>(y) + SamplePoint}).y;
    if (rowStart < 0 || rowStart >= 1) return std::nullopt;
    const float texels = quad.TexelTo.y - quad.TexelFrom.y;
    row.At.Y = ToFixed(quad.TexelFrom.y + (rowStart + toSquare.X.y * row.Entry) * texels - 0.5f);
    return row;
}

// Draws the quad inside the call's clip and the band.
void DrawQuad(const Quad& quad, const Bitmap& page, const Rect& clip, const Rect& band, Bitmap& target,
              Spans spans) {
    const Rect area = quad.Shape.Bounds({Vec2(0), Vec2(1)}).Intersection(clip).Intersection(band);
    if (area.IsEmpty() || std::abs(quad.Shape.Determinant()) < 1e-3f) return;

    const Affine toSquare = quad.Shape.Inverse();
    const Fixed step(toSquare.X * (quad.TexelTo - quad.TexelFrom));
    const bool upright = spans == Spans::Quick && toSquare.X.y == 0 && toSquare.Y.x == 0;
    std::optional<QuadRow> found;
    for (int y = static_cast<int>(area.Min.y); static_cast<float>(y) < area.Max.y; ++y) {
        const std::optional<QuadRow> row = upright && found ? NextUprightRow(quad, toSquare, *found, y)
                                                            : FindRow(quad, toSquare, step, clip, band, y);
        if (!row) continue;
        found = row;
        const std::span span(target.Row(y) + row->From, static_cast<std::size_t>(row->End - row->From));
        DrawSpan(span, page, row->At, step, quad.Tint, spans);
    }
}

// A quad that touches the part being drawn, with the page and the clip of its call.
struct Touching {
    const Engine::Quad* Quad;
    const Bitmap* Page;
    Rect Clip;
};

// The quads that touch a part, in drawing order.
struct TouchingQuads {
    std::vector<Touching> Quads;
    // The first gives every pixel of the part an opaque texel.
    bool FirstHides = false;
};

// A small part, such as a pulsing dot, touches few of the frame's quads: each band then looks at those only.
// One walk through the list finds them for every part.
std::vector<TouchingQuads> QuadsTouching(const DrawList& list, std::span<const Rect> areas) {
    std::vector<TouchingQuads> found(areas.size());
    std::vector<Rect> insides(areas.size());
    for (const DrawCall& call : list.Calls()) {
        std::ranges::transform(areas, insides.begin(),
                               [&](const Rect& area) { return call.Clip.Intersection(area); });
        if (std::ranges::all_of(insides, &Rect::IsEmpty)) continue;
        const Bitmap& page = list.Textures.Pages()[static_cast<std::size_t>(call.Page)].Pixels;
        for (const Quad& quad : std::span(list.Quads()).subspan(call.FirstQuad, call.QuadCount)) {
            const Rect bounds = quad.Shape.Bounds({Vec2(0), Vec2(1)});
            for (std::size_t index = 0; index < areas.size(); ++index) {
                if (!bounds.Intersection(insides[index]).IsEmpty())
                    found[index].Quads.push_back({&quad, &page, call.Clip});
            }
        }
    }
    // What lies under an opaque quad that fills the part is not seen there.
    constexpr float MostTexels = 128 * 128;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const Rect& area = areas[index];
        std::vector<Touching>& touching = found[index].Quads;
        const auto hides = [&](const Touching& quad) {
            return quad.Clip.Intersection(area) == area &&
                   HidesOpaquely(*quad.Quad, *quad.Page, area, MostTexels);
        };
        const auto top = std::ranges::find_if(touching.rbegin(), touching.rend(), hides);
        if (top == touching.rend()) continue;
        touching.erase(touching.begin(), std::prev(top.base()));
        found[index].FirstHides = true;
    }
    return found;
}

// Draws the rows from `top` of the band inside `area`.
void DrawBand(const DrawList& list, const TouchingQuads& quads, int top, const Rect& area, Bitmap& target,
              Spans spans) {
    const Rect band = area.Intersection({Vec2(area.Min.x, top), Vec2(area.Max.x, top + BandHeight)});
    // The background would only be painted over.
    if (!quads.FirstHides || spans == Spans::TexelByTexel) {
        const auto left = static_cast<int>(band.Min.x);
        const auto width = static_cast<std::size_t>(band.Width());
        for (auto y = static_cast<int>(band.Min.y); static_cast<float>(y) < band.Max.y; ++y)
            std::fill_n(target.Row(y) + left, width, ToPixel(list.Background.WithAlpha(1)));
    }

    for (const Touching& quad : quads.Quads) {
        if (!quad.Clip.Intersection(band).IsEmpty())
            DrawQuad(*quad.Quad, *quad.Page, quad.Clip, band, target, spans);
    }
}

// How many threads share a part. Starting one costs more than drawing a small part alone.
unsigned ThreadsFor(const Rect& area, unsigned bands) {
    constexpr float LeastSharedPixels = 256 * 256;
    static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (area.Width() * area.Height() < LeastSharedPixels) return 1;
    return std::min({cores, MostThreads, bands});
}

// Draws the area band by band, on several threads where it is large.
void Draw(const DrawList& list, Bitmap& target, const Rect& area, const TouchingQuads& quads, Spans spans) {
    const auto bottom = static_cast<int>(area.Max.y);
    std::atomic<int> nextTop = static_cast<int>(area.Min.y);
    const auto drawBands = [&] {
        for (int top = 0; (top = nextTop.fetch_add(BandHeight)) < bottom;)
            DrawBand(list, quads, top, area, target, spans);
    };
    const auto bands =
        static_cast<unsigned>((bottom - static_cast<int>(area.Min.y) + BandHeight - 1) / BandHeight);
    std::vector<std::jthread> helpers;
    const unsigned threads = ThreadsFor(area, bands);
    while (helpers.size() + 1 < threads) helpers.emplace_back(drawBands);
    drawBands();
}

// Draws each part, as whole pixels inside the target.
void Draw(const DrawList& list, Bitmap& target, std::span<const Rect> parts, Spans spans) {
    std::vector<Rect> areas;
    for (const Rect& part : parts) {
        const Rect area =
            Rect{glm::floor(part.Min), glm::ceil(part.Max)}.Intersection({Vec2(0), target.Size()});
        if (!area.IsEmpty()) areas.push_back(area);
    }
    const std::vector<TouchingQuads> quads = QuadsTouching(list, areas);
    for (std::size_t index = 0; index < areas.size(); ++index)
        Draw(list, target, areas[index], quads[index], spans);
}

}  // namespace

void Rasterize(const DrawList& list, Bitmap& target) {
    if (target.Size() != list.TargetSize()) target = Bitmap(list.TargetSize());
    Rasterize(list, target, {Vec2(0), list.TargetSize()});
}

void Rasterize(const DrawList& list, Bitmap& target, const Rect& part) {
    Draw(list, target, {&part, 1}, Spans::Quick);
}

void Rasterize(const DrawList& list, Bitmap& target, std::span<const Rect> parts) {
    Draw(list, target, parts, Spans::Quick);
}

void RasterizeTexelByTexel(const DrawList& list, Bitmap& target, const Rect& part) {
    Draw(list, target, {&part, 1}, Spans::TexelByTexel);
}

}  // namespace Engine
