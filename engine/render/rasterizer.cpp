#include "engine/render/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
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
struct Fixed {
    explicit Fixed(Vec2 v) : X(std::lround(v.x * 65536)), Y(std::lround(v.y * 65536)) {}
    std::int64_t X;
    std::int64_t Y;
};

void DrawSpan(std::span<Pixel> span, const Bitmap& page, Fixed at, Fixed step, Pixel tint) {
    const Pixel* texels = page.Row(0);
    const std::int64_t width = page.Width();
    const std::int64_t lastRow = page.Height() - 2;
    for (Pixel& target : span) {
        const std::int64_t x = std::clamp<std::int64_t>(at.X >> 16, 0, width - 2);
        const std::int64_t y = std::clamp<std::int64_t>(at.Y >> 16, 0, lastRow);
        const Pixel* upper = texels + y * width + x;
        const Pixel* lower = upper + width;

        Pixel texel = upper[0];
        // Flat colour, most of this game's art, needs no filtering.
        if (texel != upper[1] || texel != lower[0] || texel != lower[1]) {
            const Wide right = at.X >> 8 & 0xff;
            texel = Narrow(Mix(Mix(Widen(upper[0]), Widen(upper[1]), right),
                               Mix(Widen(lower[0]), Widen(lower[1]), right), at.Y >> 8 & 0xff));
        }
        at.X += step.X;
        at.Y += step.Y;

        if (texel == 0) continue;
        if (tint != Opaque) texel = texel == Opaque ? tint : Multiply(texel, tint);
        target = texel >> 24 == 0xff ? texel : Over(texel, target);
    }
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

// Draws the quad inside the call's clip and the band. Each row is stepped from where it enters the clip,
// wherever the band begins, so that a part of the frame drawn alone has the very pixels of the whole.
void DrawQuad(const Quad& quad, const Bitmap& page, const Rect& clip, const Rect& band, Bitmap& target) {
    const Rect area = quad.Shape.Bounds({Vec2(0), Vec2(1)}).Intersection(clip).Intersection(band);
    if (area.IsEmpty() || std::abs(quad.Shape.Determinant()) < 1e-3f) return;

    const Affine toSquare = quad.Shape.Inverse();
    const Vec2 texels = quad.TexelTo - quad.TexelFrom;
    const Fixed step(toSquare.X * texels);
    for (int y = static_cast<int>(area.Min.y); static_cast<float>(y) < area.Max.y; ++y) {
        const Vec2 rowStart = toSquare.Point({SamplePoint, static_cast<float>(y) + SamplePoint});
        float from = clip.Min.x;
        float to = clip.Max.x;
        KeepInsideUnit(rowStart.x, toSquare.X.x, from, to);
        KeepInsideUnit(rowStart.y, toSquare.X.y, from, to);
        from = std::ceil(from);
        to = std::ceil(to);
        if (!(from < to)) continue;

        const Vec2 firstTexel = quad.TexelFrom + (rowStart + toSquare.X * from) * texels - 0.5f;
        const float skipped = std::max(band.Min.x - from, 0.0f);
        const float end = std::min(to, band.Max.x);
        if (!(from + skipped < end)) continue;
        Fixed at(firstTexel);
        at.X += step.X * static_cast<std::int64_t>(skipped);
        at.Y += step.Y * static_cast<std::int64_t>(skipped);
        const std::span span(target.Row(y) + static_cast<int>(from + skipped),
                             static_cast<std::size_t>(end - from - skipped));
        DrawSpan(span, page, at, step, quad.Tint);
    }
}

// A quad that touches the part being drawn, with the page and the clip of its call.
struct Touching {
    const Engine::Quad* Quad;
    const Bitmap* Page;
    Rect Clip;
};

// A small part, such as a pulsing dot, touches few of the frame's quads: each band then looks at those only.
std::vector<Touching> QuadsTouching(const DrawList& list, const Rect& area) {
    std::vector<Touching> touching;
    for (const DrawCall& call : list.Calls()) {
        const Rect inside = call.Clip.Intersection(area);
        if (inside.IsEmpty()) continue;
        const Bitmap& page = list.Textures.Pages()[static_cast<std::size_t>(call.Page)].Pixels;
        for (const Quad& quad : std::span(list.Quads()).subspan(call.FirstQuad, call.QuadCount)) {
            if (!quad.Shape.Bounds({Vec2(0), Vec2(1)}).Intersection(inside).IsEmpty())
                touching.push_back({&quad, &page, call.Clip});
        }
    }
    // What lies under an opaque quad that fills the part is not seen there.
    constexpr float MostTexels = 128 * 128;
    const auto hides = [&](const Touching& quad) {
        return quad.Clip.Intersection(area) == area &&
               HidesOpaquely(*quad.Quad, *quad.Page, area, MostTexels);
    };
    const auto top = std::ranges::find_if(touching.rbegin(), touching.rend(), hides);
    if (top != touching.rend()) touching.erase(touching.begin(), std::prev(top.base()));
    return touching;
}

// Draws the rows from `top` of the band inside `area`.
void DrawBand(const DrawList& list, std::span<const Touching> quads, int top, const Rect& area,
              Bitmap& target) {
    const Rect band = area.Intersection({Vec2(area.Min.x, top), Vec2(area.Max.x, top + BandHeight)});
    const auto left = static_cast<int>(band.Min.x);
    const auto width = static_cast<std::size_t>(band.Width());
    for (auto y = static_cast<int>(band.Min.y); static_cast<float>(y) < band.Max.y; ++y)
        std::fill_n(target.Row(y) + left, width, ToPixel(list.Background.WithAlpha(1)));

    for (const Touching& quad : quads) {
        if (!quad.Clip.Intersection(band).IsEmpty())
            DrawQuad(*quad.Quad, *quad.Page, quad.Clip, band, target);
    }
}

// How many threads share a part. Starting one costs more than drawing a small part alone.
unsigned ThreadsFor(const Rect& area, unsigned bands) {
    constexpr float LeastSharedPixels = 256 * 256;
    static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (area.Width() * area.Height() < LeastSharedPixels) return 1;
    return std::min({cores, MostThreads, bands});
}

}  // namespace

void Rasterize(const DrawList& list, Bitmap& target) {
    if (target.Size() != list.TargetSize()) target = Bitmap(list.TargetSize());
    Rasterize(list, target, {Vec2(0), list.TargetSize()});
}

void Rasterize(const DrawList& list, Bitmap& target, const Rect& part) {
    const Rect area = Rect{glm::floor(part.Min), glm::ceil(part.Max)}.Intersection({Vec2(0), target.Size()});
    if (area.IsEmpty()) return;
    const auto bottom = static_cast<int>(area.Max.y);
    std::atomic<int> nextTop = static_cast<int>(area.Min.y);
    const std::vector<Touching> quads = QuadsTouching(list, area);
    const auto drawBands = [&] {
        for (int top = 0; (top = nextTop.fetch_add(BandHeight)) < bottom;)
            DrawBand(list, quads, top, area, target);
    };
    const auto bands =
        static_cast<unsigned>((bottom - static_cast<int>(area.Min.y) + BandHeight - 1) / BandHeight);
    std::vector<std::jthread> helpers;
    const unsigned threads = ThreadsFor(area, bands);
    while (helpers.size() + 1 < threads) helpers.emplace_back(drawBands);
    drawBands();
}

}  // namespace Engine
