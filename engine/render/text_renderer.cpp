/*
 * Draws a text in two cached stages: shaping, which Shaped() brings up to date from the words, the
 * style and the box, and rendering, which makes a picture of the shaped lines for one scale.
 * Questions about the lines as drawn need only the first stage, while Draw goes through both. The
 * caches are mutable, so const calls may replace them.
 */
#include "engine/render/text_renderer.h"

#include <chrono>

#include "engine/render/painter.h"
#include "engine/render/rich_text.h"
#include "engine/render/shaped_text.h"

namespace Engine {
namespace {

// Rendering a text anew waits for a frame with time to spare; until then an earlier rendering is stretched,
// and a text that has none is left out.
const ShapedText::Rendered* LettersOf(ShapedText& shaped, DrawList& list, float scale, bool steady,
                                      const Color& face, int characters) {
    if (const ShapedText::Rendered* found = shaped.Find(scale, steady, face, characters)) return found;
    if (!list.MayRender()) {
        list.NoteMissingPicture();
        return shaped.Latest(face, characters);
    }
    const auto start = std::chrono::steady_clock::now();
    const ShapedText::Rendered& made = shaped.Render(scale, steady, face, characters);
    list.SpendRendering(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return &made;
}

}  // namespace

TextRenderer::TextRenderer(std::string text, TextStyle style)
    : Style(this, std::move(style)), text(std::move(text)) {}

void TextRenderer::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    NoteChange();
}

ShapedText& TextRenderer::Shaped() const {
    ShapedText::Refresh(shaped, text, Style, Box().Size());
    return *shaped;
}

int TextRenderer::CharacterCount() const {
    // Works on the words alone, without shaping, so characters that the box has no room for still
    // count.
    return (Style->Rich ? RichText::Parse(text, Style->Size) : RichText::Literal(text)).CharacterCount();
}

// Shapes into a cache of its own, so that asking for a size does not displace the shaping that
// Draw uses.
Vec2 TextRenderer::PreferredSize(float width) const {
    TextStyle fullSize = Style;
    fullSize.MinSize = 0;
    ShapedText::Refresh(measured, text, fullSize, {width, 0});
    return measured->Layout().Size();
}

Rect TextRenderer::TextBounds() const {
    const Vec2 size = Shaped().Layout().Size();
    const Vec2 align = ToFraction(Style->Align);
    // Text of 60 by 20 in a box of 100 by 40 from (0, 0), aligned TopRight, has the fraction (1,
    // 1): (100, 40) - (60, 20) puts its bottom left at (40, 20).
    return Rect::FromSize(Box().At(align) - size * align, size);
}

float TextRenderer::FittedSize() const {
    return Shaped().Layout().FontSize();
}

int TextRenderer::LineCount() const {
    return Shaped().Layout().LineCount();
}

bool TextRenderer::IsCutShort() const {
    return Shaped().Layout().IsCutShort();
}

std::optional<std::string> TextRenderer::LinkAt(Vec2 worldPoint) const {
    const Vec2 topLeft = TextBounds().At({0, 1});
    return Shaped().Layout().LinkAt(GetNode().World().Inverse().Point(worldPoint) - topLeft);
}

void TextRenderer::Draw(Painter& painter) const {
    if (text.empty() || Color->A <= 0) return;
    // Must come before `shaped` is used below: TextBounds goes through Shaped(), which fills it.
    const Rect bounds = TextBounds();
    const float scale = painter.PixelsPerUnit();
    // The negative inset widens the bounds by one font size on each side. The negated comparison
    // also turns away a scale that is NaN.
    if (!(scale > 0) || !painter.Shows(Edges::All(-Style->Size).Inset(bounds))) return;

    // Remembers this scale for the next draw. At 50 the tolerance is 0.005; a first draw compares
    // with 0 and so is never steady.
    const bool steady = std::abs(std::exchange(lastDrawnScale, scale) - scale) < scale * 1e-4f;
    if (!steady) {
        // The exact rendering waits until the scale stands still, so the next frame may show another one.
        painter.List().NoteMissingPicture();
        GetNode().NoteChange();
    }
    Painter block = painter.Within({.Origin = bounds.At({0, 1})});
    // Rendered opaque, with the alpha applied when the picture is drawn, so that a fade needs no
    // new rendering.
    const ShapedText::Rendered* letters =
        LettersOf(*shaped, painter.List(), scale, steady, Color->WithAlpha(1), MaxVisibleCharacters);
    if (!letters) return;
    if (!letters->Area.IsEmpty()) block.DrawPicture(letters->Picture, letters->Area, Color->A);

    for (const TextLayout::InlineSprite& sprite : shaped->Sprites()) {
        // Relies on the sprites being in the order of the text. With 3 characters visible, a
        // sprite that has 3 before it is the fourth and stays hidden.
        if (sprite.Character >= MaxVisibleCharacters) break;
        block.DrawSprite(*sprite.Sprite, sprite.Area, {sprite.Tint.WithAlpha(sprite.Tint.A * Color->A)});
    }
}

}  // namespace Engine
