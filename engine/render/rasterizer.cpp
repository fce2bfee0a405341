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

void DrawQuad(const Quad& quad, const Bitmap& page, const Rect& clip, Bitmap& target) {
    const Rect area = quad.Shape.Bounds({Vec2(0), Vec2(1)}).Intersection(clip);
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
        const std::span span(target.Row(y) + static_cast<int>(from), static_cast<std::size_t>(to - from));
        DrawSpan(span, page, Fixed(firstTexel), step, quad.Tint);
    }
}

void DrawBand(const DrawList& list, int top, Bitmap& target) {
    const int bottom = std::min(top + BandHeight, target.Height());
    std::fill(target.Row(top), target.Row(bottom), ToPixel(list.Background.WithAlpha(1)));

    const Rect band{Vec2(0, top), Vec2(target.Width(), bottom)};
    for (const DrawCall& call : list.Calls()) {
        const Rect clip = call.Clip.Intersection(band);
        if (clip.IsEmpty()) continue;
        const Bitmap& page = list.Textures.Pages()[static_cast<std::size_t>(call.Page)].Pixels;
        for (const Quad& quad : std::span(list.Quads()).subspan(call.FirstQuad, call.QuadCount)) {
            DrawQuad(quad, page, clip, target);
        }
    }
}

}  // namespace

void Rasterize(const DrawList& list, Bitmap& target) {
    if (target.Size() != list.TargetSize()) target = Bitmap(list.TargetSize());

    std::atomic<int> nextTop = 0;
    const auto drawBands = [&] {
        for (int top = 0; (top = nextTop.fetch_add(BandHeight)) < target.Height();)
            DrawBand(list, top, target);
    };
    std::vector<std::jthread> helpers;
    const unsigned threads = std::min(std::thread::hardware_concurrency(), MostThreads);
    while (helpers.size() + 1 < threads) helpers.emplace_back(drawBands);
    drawBands();
}

}  // namespace Engine
