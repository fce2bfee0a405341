/*
 * Collects a frame's quads into draw calls and works out which parts of the target differ from the
 * frame last shown. Begin empties the list, the Add methods fill it under the current clip, and
 * MarkShown keeps a copy that ChangedSinceShown compares with later frames. Calls lie in quad
 * order without gaps, which the searches and the copying of stretches rely on. Records of earlier
 * drawing survive Begin, so that unchanged content can be added again.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>

namespace Engine {

Pixel ToPixel(const Color& color) {
    // Written so that a NaN becomes 0 as well.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const float alpha = unit(color.A) * 255;
    const auto channel = [&](float value) { return static_cast<Pixel>(unit(value) * alpha + 0.5f); };
    // Passing 1 yields the alpha itself. Full red at alpha 0.5 gives 127.5 + 0.5 = 128 in both
    // channels, so 0x80800000.
    return channel(1) << 24 | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

bool HidesOpaquely(const Quad& quad, const Bitmap& page, const Rect& area, float mostTexels) {
    const Affine& shape = quad.Shape;
    // A turned or skewed quad is not examined, and a nearly flat one has no usable inverse.
    if (quad.Tint >> 24 != 0xff || shape.X.y != 0 || shape.Y.x != 0 || std::abs(shape.Determinant()) < 1e-3f)
        return false;
    if (shape.Bounds({Vec2(0), Vec2(1)}).Intersection(area) != area) return false;
    const Affine toSquare = shape.Inverse();
    const auto texel = [&](Vec2 at) {
        return quad.TexelFrom + toSquare.Point(at) * (quad.TexelTo - quad.TexelFrom);
    };
    const Vec2 one = texel(area.Min), other = texel(area.Max);
    // The corners may come in either order, since a picture can be flipped. The extra texel on
    // each side takes in the neighbours that filtering blends in: texels 4 to 12 become 3 to 13.
    const Vec2 low = glm::floor(glm::min(one, other)) - 1.0f;
    const Vec2 high = glm::ceil(glm::max(one, other)) + 1.0f;
    if ((high.x - low.x) * (high.y - low.y) > mostTexels) return false;
    const Vec2Int from = glm::max(Vec2Int(low), Vec2Int(0));
    const Vec2Int to = glm::min(Vec2Int(high), page.Size());
    for (int y = from.y; y < to.y; ++y) {
        const Pixel* row = page.Row(y);
        if (!std::all_of(row + from.x, row + to.x, [](Pixel texel) { return texel >> 24 == 0xff; }))
            return false;
    }
    return true;
}

namespace {

const DrawCall& CallOf(const std::vector<DrawCall>& calls, std::size_t quad) {
    // The first call that starts after the quad follows the one that holds it. With calls starting
    // at 0, 4 and 9, quad 5 finds 9 and steps back to 4.
    return *std::prev(std::ranges::upper_bound(calls, quad, {}, &DrawCall::FirstQuad));
}

// The call of each quad, for quads asked for one after another: a step from the call of the quad before.
class CallFinder {
public:
    // Keeps a reference, so the calls must outlive the finder and stay unchanged. It steps both
    // ways, because ChangedSinceShown asks forwards and then backwards from the end.
    explicit CallFinder(const std::vector<DrawCall>& calls) : calls(calls) {}

    const DrawCall& Of(std::size_t quad) {
        while (quad < calls[at].FirstQuad) --at;
        while (quad >= calls[at].FirstQuad + calls[at].QuadCount && at + 1 < calls.size()) ++at;
        return calls[at];
    }

private:
    const std::vector<DrawCall>& calls;
    std::size_t at = 0;
};

// The whole pixels that a quad may touch, with one more around them for rounding.
Rect Covered(const Quad& quad, const DrawCall& call) {
    const Rect bounds = quad.Shape.Bounds({Vec2(0), Vec2(1)}).Intersection(call.Clip);
    if (bounds.IsEmpty()) return {};
    return {glm::floor(bounds.Min) - 1.0f, glm::ceil(bounds.Max) + 1.0f};
}

Rect Enclose(const Rect& one, const Rect& other) {
    return {glm::min(one.Min, other.Min), glm::max(one.Max, other.Max)};
}

// Parts that overlap, or nearly, become one; past a few, all do.
void AddPart(std::vector<Rect>& parts, Rect part) {
    constexpr std::size_t MostParts = 8;
    constexpr float Near = 16;
    for (auto other = parts.begin(); other != parts.end();) {
        if (Rect{other->Min - Near, other->Max + Near}.Overlaps(part)) {
            part = Enclose(part, *other);
            parts.erase(other);
            // The enlarged part may now reach one that was already passed, so the search starts
            // over.
            other = parts.begin();
        } else {
            ++other;
        }
    }
    parts.push_back(part);
    // A ninth part makes the list collapse into one rectangle around them all.
    if (parts.size() > MostParts)
        parts = {std::accumulate(parts.begin(), parts.end(), parts.front(), Enclose)};
}

}  // namespace

void DrawList::Begin(Vec2Int size) {
    targetSize = size;
    clip = {Vec2(0), size};
    quads.clear();
    calls.clear();
    covers = 0;
    missingPictures = 0;
    renderingSeconds = 0;
    Textures.Recycle();
    // A text without a font of its own follows the default one, which its node does not hear of.
    if (keptWithFont != Font::DefaultEdition()) {
        keptWithFont = Font::DefaultEdition();
        Views.clear();
        Visuals.Clear();
    }
    // A view not drawn in the frame before is forgotten.
    std::erase_if(Views, [](const DrawnView& view) { return !view.Used; });
    // Cleared only after the erasing above, which goes by the marks of the frame before.
    for (DrawnView& view : Views) view.Used = false;
    Visuals.NextFrame();
}

void DrawList::SetClip(const Rect& rect) {
    if (rect == clip) return;
    // Whole pixels, kept inside the target. The result may be empty.
    clip = Rect{glm::round(rect.Min), glm::round(rect.Max)}.Intersection({Vec2(0), targetSize});
}

void DrawList::Add(const Picture& picture, const Affine& shape, const Rect& part, Pixel tint) {
    // No alpha and no colour adds nothing; no alpha with some colour still adds light.
    if (tint == 0) return;

    const PagePlace& place = Textures.Locate(picture);
    if (calls.empty() || calls.back().Page != place.Page || calls.back().Clip != clip) {
        calls.push_back({place.Page, clip, quads.size(), 0});
    }
    ++calls.back().QuadCount;

    const Vec2 size = picture.Pixels.Size();
    // Fractions run up from the bottom, texels down from the top. A 64 by 32 picture at (100,
    // 200), shown whole, goes from (100, 232) to (164, 200).
    const auto texel = [&](Vec2 at) { return place.TopLeft + Vec2(at.x, 1 - at.y) * size; };
    quads.push_back({shape, texel(part.Min), texel(part.Max), tint});

    // Only a small picture, such as a plain fill, is looked at.
    constexpr float PlainFill = 16 * 16;
    const Rect whole{Vec2(0), Vec2(targetSize)};
    if (clip == whole &&
        HidesOpaquely(quads.back(), Textures.Pages()[static_cast<std::size_t>(place.Page)].Pixels, whole,
                      PlainFill)) {
        // Quad indices taken earlier in this frame no longer hold after this; the count of covers
        // tells that it happened.
        quads.erase(quads.begin(), quads.end() - 1);
        calls = {{place.Page, clip, 0, 1}};
        ++covers;
    }
}

std::size_t DrawnVisuals::Take(const Visual& visual) {
    // In a frame drawn like the last, the record at next matches at once. If the last drew A, B,
    // C, D and this one A, C, D, only C needs the search, and D follows it directly.
    const auto found = next < before.size() && before[next].Source == &visual
                           ? before.begin() + static_cast<std::ptrdiff_t>(next)
                           : std::ranges::find(before, &visual, &Kept::Source);
    if (found == before.end()) {
        now.push_back({&visual, {}});
    } else {
        now.push_back(std::move(*found));
        // The moved record is an empty shell and must not be found again.
        found->Source = nullptr;
        next = static_cast<std::size_t>(found - before.begin()) + 1;
    }
    return now.size() - 1;
}

// Moving a record keeps the room of its quads, so a frame like the one before allocates nothing.
void DrawnVisuals::NextFrame() {
    std::swap(now, before);
    now.clear();
    next = 0;
}

void DrawnVisuals::Clear() {
    now.clear();
    before.clear();
    next = 0;
}

DrawnStretch DrawList::StretchFrom(std::size_t firstQuad) const {
    DrawnStretch stretch;
    StretchFrom(firstQuad, stretch);
    return stretch;
}

void DrawList::StretchFrom(std::size_t firstQuad, DrawnStretch& stretch) const {
    stretch.Quads.assign(quads.begin() + static_cast<std::ptrdiff_t>(firstQuad), quads.end());
    stretch.Calls.clear();
    // The calls that reach the stretch are the last ones.
    auto call = calls.end();
    while (call != calls.begin() && std::prev(call)->FirstQuad + std::prev(call)->QuadCount > firstQuad)
        --call;
    for (; call != calls.end(); ++call) {
        const std::size_t end = call->FirstQuad + call->QuadCount;
        // A call that began before the stretch is cut. With firstQuad 5, a call of 4 quads from 3
        // ends at 7 and is stored as 2 quads from 0.
        const std::size_t first = std::max(call->FirstQuad, firstQuad);
        stretch.Calls.push_back({call->Page, call->Clip, first - firstQuad, end - first});
    }
}

// The same calls as adding each quad on its own would give.
void DrawList::Add(const DrawnStretch& stretch) {
    // Pages and texels are copied as they are, so a stretch fits only the pages it was drawn from.
    for (const DrawCall& call : stretch.Calls) {
        if (calls.empty() || calls.back().Page != call.Page || calls.back().Clip != call.Clip)
            calls.push_back({call.Page, call.Clip, quads.size(), 0});
        calls.back().QuadCount += call.QuadCount;
        const auto first = stretch.Quads.begin() + static_cast<std::ptrdiff_t>(call.FirstQuad);
        quads.insert(quads.end(), first, first + static_cast<std::ptrdiff_t>(call.QuadCount));
    }
}

std::vector<Rect> DrawList::ChangedSinceShown() const {
    const Rect whole{Vec2(0), targetSize};
    // Any of these can alter pixels that no differing quad covers.
    if (!shownValid || shown.TargetSize != targetSize || shown.Background != Background ||
        shown.Edition != Textures.Edition()) {
        return {whole};
    }
    std::vector<Rect> changed;
    // A pixel that no quad covers whose place in the order differs, then or now, is the same.
    const auto covers = [&](const std::vector<Quad>& someQuads, const std::vector<DrawCall>& someCalls,
                            std::size_t from, std::size_t to) {
        for (std::size_t index = from; index < to; ++index) {
            const Rect area = Covered(someQuads[index], CallOf(someCalls, index)).Intersection(whole);
            if (!area.IsEmpty()) AddPart(changed, area);
        }
    };
    CallFinder callBefore(shown.Calls), callNow(calls);
    const auto same = [&](std::size_t was, std::size_t is) {
        // How quads are grouped into calls does not matter, only each one's page and clip.
        if (!(shown.Quads[was] == quads[is])) return false;
        const DrawCall& before = callBefore.Of(was);
        const DrawCall& now = callNow.Of(is);
        return before.Page == now.Page && before.Clip == now.Clip;
    };

    if (quads.size() == shown.Quads.size()) {
        for (std::size_t index = 0; index < quads.size(); ++index) {
            if (same(index, index)) continue;
            // Both areas count: the old one must lose the quad, the new one must gain it.
            covers(shown.Quads, shown.Calls, index, index + 1);
            covers(quads, calls, index, index + 1);
        }
        return changed;
    }
    // Quads came or went: what lies between the same beginning and the same end differs.
    const std::size_t shorter = std::min(quads.size(), shown.Quads.size());
    std::size_t first = 0;
    while (first < shorter && same(first, first)) ++first;
    std::size_t last = 0;
    while (first + last < shorter && same(shown.Quads.size() - 1 - last, quads.size() - 1 - last)) ++last;
    covers(shown.Quads, shown.Calls, first, shown.Quads.size() - last);
    covers(quads, calls, first, quads.size() - last);
    return changed;
}

void DrawList::MarkShown() {
    // Taken whole, because the background and the pages' edition can change before the next
    // comparison.
    shown.TargetSize = targetSize;
    shown.Background = Background;
    shown.Edition = Textures.Edition();
    shown.Quads = quads;
    shown.Calls = calls;
    shownValid = true;
}

}  // namespace Engine
