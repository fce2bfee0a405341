/*
 * Lays text out with Pango and paints it with Cairo into bitmaps. The constructor parses the text,
 * gives Pango its attributes and lets Fit search for a size and line breaks that suit the box; the
 * other methods read the result. Glyphs are shaped once at a fixed size, and lines are measured in
 * multiples of the font size, so that another font size changes just the width at which lines
 * break. ToUnits turns these measures into the caller's units, with y up.
 */
#include "engine/render/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/cairo_canvas.h"
#include "engine/render/rich_text.h"

namespace Engine {
namespace {

// Text is shaped at this size and scaled, so that tiny world texts lose nothing to Pango's rounding.
constexpr float ShapingSize = 64;
// With 1024 Pango units to a pixel this is 65536, so a glyph 32768 units wide is half the font
// size.
constexpr float UnitsPerEm = ShapingSize * PANGO_SCALE;
// How far the middle of capitals and of Chinese characters lies above the baseline. Lines are centred on it
// and not on each font's own metrics, so that a label sits alike in every language.
constexpr float MiddleAboveBaseline = 0.37f;
constexpr float SpriteHeight = 1.1f;
constexpr float ShrinkStep = 0.94f;
// Limits the sides of a picture in pixels, and stands in for the width of a box that has none when
// a text is cut short.
constexpr float LargestSide = 4000;

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

// One context serves all layouts and is kept to the end of the program. Hinting and rounding are
// off because both fit glyphs to the pixels of one size, while these are painted at many.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

const Sprite* ResolveSprite(const std::string& name, const TextStyle& style) {
    std::size_t number = 0;
    const char* end = name.data() + name.size();
    // A name that is a number through and through picks from the style's own sprites: "1" is the
    // second, while "1a" is looked up by name.
    if (std::from_chars(name.data(), end, number).ptr != end) return FindSprite(name);
    return number < style.Sprites.size() ? style.Sprites[number] : nullptr;
}

PangoAttribute* RoomFor(const Sprite* sprite, float scale) {
    // A sprite twice as wide as high takes 2.2 times the font size. The room has no height, as
    // AddLine sets the height of lines itself.
    const float width = sprite ? SpriteHeight * scale * sprite->Size.x / sprite->Size.y : 0;
    const PangoRectangle room{0, 0, static_cast<int>(width * UnitsPerEm), 0};
    return pango_attr_shape_new(&room, &room);
}

// Korean is written with spaces and reads badly when a line ends inside a word.
template <class Add>
void KeepWordsWhole(const std::string& text, Add add) {
    // Each word gets a range of its own and the spaces stay outside, so lines can still end there.
    // In "ab  cd" the ranges are 0 to 2 and 4 to 6; the empty one between the two spaces is
    // skipped.
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        if (end > begin) add(pango_attr_allow_breaks_new(false), begin, end);
        begin = end + 1;
    }
}

// Ranges are in bytes of the plain text. Attributes for the whole text go in first, so that those
// of a span, such as its weight, prevail over them. The list takes over the attributes, and the
// layout keeps its own reference to the list.
void SetAttributes(PangoLayout* layout, const RichText& text, const TextStyle& style, const Font& font) {
    PangoAttrList* list = pango_attr_list_new();
    const auto add = [list](PangoAttribute* attribute, std::size_t begin, std::size_t end) {
        attribute->start_index = static_cast<guint>(begin);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    const std::size_t all = text.Plain.size();
    add(pango_attr_family_new(font.Family.c_str()), 0, all);
    add(pango_attr_weight_new(static_cast<PangoWeight>(font.Weight)), 0, all);
    add(pango_attr_language_new(pango_language_from_string(font.Language.c_str())), 0, all);
    add(pango_attr_insert_hyphens_new(false), 0, all);
    if (font.Language.starts_with("ko")) KeepWordsWhole(text.Plain, add);

    // LookAt finds a run's style by the run's first byte, so no run may reach across two spans.
    // Should the number wrap around, neighbours still differ.
    guint16 number = 0;
    for (const auto& [begin, end, look] : text.Spans) {
        add(pango_attr_size_new_absolute(static_cast<int>(UnitsPerEm * look.Scale)), begin, end);
        // A colour of its own makes Pango start a new run at every span; the colour itself is not used.
        add(pango_attr_foreground_new(number++, 0, 0), begin, end);
        if (look.Bold) add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY), begin, end);
        if (look.Italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC), begin, end);
        if (look.Sprite) add(RoomFor(ResolveSprite(*look.Sprite, style), look.Scale), begin, end);
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void SetSource(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgba(cairo, color.R, color.G, color.B, color.A);
}

}  // namespace

// Measures in here are in multiples of the font size, y down.
struct TextLayout::Lines {
    // Glyphs of one font and one style on one line.
    struct Run {
        // Borrowed from the layout's current lines, so it holds until the layout is broken anew;
        // Break then refills the runs.
        PangoGlyphItem* Glyphs;
        // Points into the spans of `Text`, which must not change once there are runs.
        const RichText::Style* Look;
        Rect Area;
        float Baseline;
    };

    RichText Text;
    TextStyle Style;
    std::unique_ptr<PangoLayout, Unref> Layout{pango_layout_new(SharedContext())};
    std::vector<Run> Runs;
    // Turns the measures in here into the caller's units.
    float FontSize = 0;
    Vec2 Extent{0};

    const RichText::Style& LookAt(int byte) const {
        const auto offset = static_cast<std::size_t>(byte);
        // Finds the first span that ends after the byte: with spans ending at 5 and 9, byte 5
        // belongs to the second. The spans must be in order and reach past the byte.
        return std::ranges::upper_bound(Text.Spans, offset, {}, &RichText::Span::End)->Style;
    }

    // Appends a line's runs below those so far, and returns its width.
    float AddLine(const PangoLayoutLine& line) {
        // The largest run sets the height of the line. A blank line has no runs and counts as
        // plain text, so it keeps its height.
        float scale = line.runs ? 0 : 1;
        for (const GSList* run = line.runs; run; run = run->next) {
            scale = std::max(scale, LookAt(static_cast<PangoGlyphItem*>(run->data)->item->offset).Scale);
        }
        const float top = Extent.y;
        Extent.y += Style.LineHeight * scale;
        // With a line height of 1.2 and a scale of 1, the first line has its middle at 0.6 and its
        // baseline at 0.97.
        const float baseline = (top + Extent.y) / 2 + MiddleAboveBaseline * scale;

        float x = 0;
        for (const GSList* run = line.runs; run; run = run->next) {
            auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
            const float width = static_cast<float>(pango_glyph_string_get_width(glyphs->glyphs)) / UnitsPerEm;
            Runs.push_back(
                {glyphs, &LookAt(glyphs->item->offset), {{x, top}, {x + width, Extent.y}}, baseline});
            x += width;
        }
        return x;
    }

    void Break(float fontSize, float boxWidth, PangoWrapMode mode) {
        FontSize = fontSize;
        // A box 320 wide holds 8 ems at size 40 and 16 at size 20, which is how a smaller size
        // gets more onto a line. The upper limit keeps the product within an int.
        const float width = std::min(boxWidth / fontSize, 10000.0f) * UnitsPerEm;
        // The few extra units keep a text exactly as wide as its box from wrapping through
        // rounding; -1 turns wrapping off.
        pango_layout_set_width(Layout.get(), Style.Wrap && boxWidth > 0 ? static_cast<int>(width) + 8 : -1);
        pango_layout_set_wrap(Layout.get(), mode);

        Runs.clear();
        Extent = Vec2(0);
        const float align = ToFraction(Style.Align).x;
        for (const GSList* line = pango_layout_get_lines_readonly(Layout.get()); line; line = line->next) {
            const std::size_t first = Runs.size();
            const float lineWidth = AddLine(*static_cast<PangoLayoutLine*>(line->data));
            Extent.x = std::max(Extent.x, lineWidth);
            Shift(first, -lineWidth * align);
        }
        // The widest line is known only now, so alignment takes two steps. Centred lines of 4 and
        // 6 first move back by 2 and 3, then all move on by 3: they start at 1 and 0.
        Shift(0, Extent.x * align);
    }

    void Shift(std::size_t firstRun, float distance) {
        for (std::size_t i = firstRun; i < Runs.size(); ++i) {
            Runs[i].Area.Min.x += distance;
            Runs[i].Area.Max.x += distance;
        }
    }

    bool FitsWidth(float width) const {
        // A width of zero or less sets no limit. The hundredth of the font size more than covers
        // the extra units that Break allows.
        return width <= 0 || Extent.x * FontSize <= width + FontSize * 0.01f;
    }

    // The blank above the first line and below the last may stick out.
    bool FitsHeight(float height) const {
        // Two lines of height 1.4 measure 2.8, of which 0.4 is blank; at size 20 they fit a box 48
        // high.
        return height <= 0 || (Extent.y - std::max(Style.LineHeight - 1, 0.0f)) * FontSize <= height * 1.001f;
    }

    // A text that may shrink stops at its smallest size; what is still too long then wraps, and what the box
    // has no room for ends in an ellipsis.
    void Fit(Vec2 box) {
        // A smallest size above the normal one must not enlarge the text, and without one there is
        // no shrinking.
        const float smallest = Style.MinSize > 0 ? std::min(Style.MinSize, Style.Size) : Style.Size;
        Break(Style.Size, box.x, PANGO_WRAP_WORD);
        while (FontSize > smallest && !(FitsWidth(box.x) && FitsHeight(box.y))) {
            // Stops exactly at the smallest size, which also ends the loop: from 20 down to 18 the
            // sizes are 20, 18.8 and 18.
            Break(std::max(FontSize * ShrinkStep, smallest), box.x, PANGO_WRAP_WORD);
        }
        if (!FitsWidth(box.x)) Break(FontSize, box.x, PANGO_WRAP_WORD_CHAR);
        // The ban is lifted only when breaking between characters was not enough, as lifting it
        // affects every word.
        if (!FitsWidth(box.x) && LetWordsBreak()) Break(FontSize, box.x, PANGO_WRAP_WORD_CHAR);
        if (Style.MinSize > 0 && !(FitsWidth(box.x) && FitsHeight(box.y))) Ellipsize(box);
    }

    // Lifts the ban on breaks inside words that Korean has, for a word that no line can hold (an address,
    // say): it breaks rather than run out of its box. Whether there was such a ban.
    bool LetWordsBreak() {
        PangoAttrList* const attributes = pango_layout_get_attributes(Layout.get());
        if (!attributes) return false;
        // The filter takes the bans out of the list it is given and returns them, or null if there
        // were none. It works on a copy, since the layout learns of a change through
        // pango_layout_set_attributes.
        PangoAttrList* const kept = pango_attr_list_copy(attributes);
        PangoAttrList* const lifted = pango_attr_list_filter(
            kept,
            [](PangoAttribute* attribute, gpointer) -> gboolean {
                return attribute->klass->type == PANGO_ATTR_ALLOW_BREAKS;
            },
            nullptr);
        if (lifted) {
            pango_layout_set_attributes(Layout.get(), kept);
            pango_attr_list_unref(lifted);
        }
        pango_attr_list_unref(kept);
        return lifted != nullptr;
    }

    void Ellipsize(Vec2 box) {
        const int lines = Style.Wrap && box.y > 0 ? LinesWithin(box.y) : 1;
        pango_layout_set_ellipsize(Layout.get(), PANGO_ELLIPSIZE_END);
        // A negative height is a number of lines for each paragraph, not a measure.
        pango_layout_set_height(Layout.get(), -lines);
        // Pango ellipsizes only a layout with a width.
        const bool wraps = std::exchange(Style.Wrap, true);
        // Break sets a width only for a style that wraps, hence the switch around this call.
        Break(FontSize, box.x > 0 ? box.x : LargestSide, lines > 1 ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        Style.Wrap = wraps;
    }

    // As many lines as a box this high holds at the present size, and at least one.
    int LinesWithin(float height) const {
        // The reverse of FitsHeight: a height of 48 at size 20 is 2.4, and with the 0.4 of blank
        // 2.8, which is two lines of 1.4. The small factor keeps rounding from losing the second.
        const float lineBox = height / FontSize + std::max(Style.LineHeight - 1, 0.0f);
        return std::max(1, static_cast<int>(std::floor(lineBox * 1.001f / Style.LineHeight)));
    }

    Rect ToUnits(const Rect& area) const {
        // Turning y over swaps top and bottom: at size 20, a line from 0 to 1.2 comes to lie from
        // -24 to 0.
        return {Vec2(area.Min.x, -area.Max.y) * FontSize, Vec2(area.Max.x, -area.Min.y) * FontSize};
    }

    // Everything that letters and their outline may touch.
    Rect InkArea() const {
        Rect ink{Vec2(0), Vec2(0)};
        for (const Run& run : Runs) {
            PangoRectangle box;
            pango_glyph_string_extents(run.Glyphs->glyphs, run.Glyphs->item->analysis.font, &box, nullptr);
            const Vec2 corner = Vec2(run.Area.Min.x, run.Baseline) + Vec2(box.x, box.y) / UnitsPerEm;
            ink.Min = glm::min(ink.Min, corner);
            ink.Max =
                glm::max(glm::max(ink.Max, run.Area.Max), corner + Vec2(box.width, box.height) / UnitsPerEm);
        }
        // Render cuts the bitmap to this area, so it must include the outline on all sides and its
        // lowered copy below.
        return {ink.Min - Style.Outline.Width, ink.Max + Style.Outline.Width + Vec2(0, Style.Outline.Drop)};
    }

    // Adds to the path the run's glyphs that start before the byte `end`. Cairo's unit is a shaping pixel.
    static void Trace(cairo_t* cairo, const Run& run, int end, float drop) {
        // Sprites are not part of the picture; their places are reported by Sprites().
        if (run.Look->Sprite) return;
        // Copies just the header, so that shortening it leaves the layout's own glyphs whole.
        PangoGlyphString shown = *run.Glyphs->glyphs;
        while (shown.num_glyphs > 0 &&
               run.Glyphs->item->offset + shown.log_clusters[shown.num_glyphs - 1] >= end) {
            --shown.num_glyphs;
        }
        if (shown.num_glyphs == 0) return;

        const Vec2 pen = Vec2(run.Area.Min.x, run.Baseline + drop) * ShapingSize;
        cairo_move_to(cairo, pen.x, pen.y);
        pango_cairo_glyph_string_path(cairo, run.Glyphs->item->analysis.font, &shown);
        if (run.Look->Underline) {
            const float em = ShapingSize * run.Look->Scale;
            // Being part of the path, the underline is outlined and filled with the letters, and
            // it is as long as the glyphs shown so far.
            cairo_rectangle(cairo, pen.x, pen.y + em * 0.12f,
                            pango_units_to_double(pango_glyph_string_get_width(&shown)), em * 0.07f);
        }
    }

    void Paint(cairo_t* cairo, const Color& color, int end) const {
        if (const TextOutline& outline = Style.Outline; outline.Width > 0) {
            // The outline of all runs is stroked before the first fill, so that it cannot cover a
            // neighbouring letter. One stroke for all also keeps a translucent outline even where
            // parts overlap.
            for (const Run& run : Runs) {
                Trace(cairo, run, end, 0);
                if (outline.Drop > 0) Trace(cairo, run, end, outline.Drop);
            }
            SetSource(cairo, outline.Color);
            // A stroke lies half on each side of the path and the fill covers the inner half, so
            // it is twice as wide as the rim that shows.
            cairo_set_line_width(cairo, 2 * outline.Width * ShapingSize);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo);
        }
        for (const Run& run : Runs) {
            Trace(cairo, run, end, 0);
            SetSource(cairo, run.Look->Color.value_or(color));
            // Filling also clears the path, so each run gets its own colour.
            cairo_fill(cairo);
        }
    }
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Font& font, Vec2 box)
    : lines(std::make_unique<Lines>()) {
    lines->Text = style.Rich ? RichText::Parse(text, style.Size) : RichText::Literal(text);
    lines->Style = style;
    // Keeps the size above zero, as box measures are divided by it.
    lines->Style.Size = std::max(style.Size, 1e-3f);
    pango_layout_set_text(lines->Layout.get(), lines->Text.Plain.c_str(), -1);
    // The ranges refer to the plain text set just before, and Fit needs both in place.
    SetAttributes(lines->Layout.get(), lines->Text, style, font);
    lines->Fit(box);
}

// Defined here, where Lines is complete and can be deleted.
TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const {
    return lines->Extent * lines->FontSize;
}

float TextLayout::FontSize() const {
    return lines->FontSize;
}

int TextLayout::LineCount() const {
    return pango_layout_get_line_count(lines->Layout.get());
}

bool TextLayout::IsCutShort() const {
    return pango_layout_is_ellipsized(lines->Layout.get()) != 0;
}

std::vector<TextLayout::InlineSprite> TextLayout::Sprites() const {
    std::vector<InlineSprite> sprites;
    for (const Lines::Run& run : lines->Runs) {
        const Sprite* sprite = run.Look->Sprite ? ResolveSprite(*run.Look->Sprite, lines->Style) : nullptr;
        if (!sprite) continue;
        // Goes back up from the baseline to the middle of the letters, so the sprite is centred on
        // the text beside it.
        const Vec2 center(run.Area.Center().x, run.Baseline - MiddleAboveBaseline * run.Look->Scale);
        const Rect area = Rect::Around(center, {run.Area.Width(), SpriteHeight * run.Look->Scale});
        // Counted in characters, like Render's limit, and not in bytes: three Chinese characters
        // before the sprite give 3, not 9.
        const auto before = g_utf8_strlen(lines->Text.Plain.c_str(), run.Glyphs->item->offset);
        sprites.push_back({sprite, lines->ToUnits(area), run.Look->Color.value_or(Colors::White),
                           static_cast<int>(before)});
    }
    return sprites;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Lines::Run& run : lines->Runs) {
        // The area has the full height of the line, so a point just above the letters still hits.
        // The first run that contains the point decides, even if it has no link.
        if (lines->ToUnits(run.Area).Contains(point)) return run.Look->Link;
    }
    return std::nullopt;
}

TextLayout::Rendering TextLayout::Render(float scale, const Color& color, int characters) const {
    characters = std::min(characters, lines->Text.CharacterCount());
    // Written this way round, the test also turns away a scale that is not a number.
    if (characters <= 0 || !(scale > 0)) return {};

    const Rect ink = lines->InkArea();
    const float pixelsPerEm =
        std::min(scale * lines->FontSize, LargestSide / std::max(ink.Width(), ink.Height()));
    // Whole pixels with one more on every side leave room for soft edges. The area returned comes
    // from these rounded bounds, so that it matches the bitmap exactly.
    const Rect pixels{glm::floor(ink.Min * pixelsPerEm) - 1.0f, glm::ceil(ink.Max * pixelsPerEm) + 1.0f};
    Rendering rendering{Bitmap(pixels.Size()),
                        lines->ToUnits({pixels.Min / pixelsPerEm, pixels.Max / pixelsPerEm})};

    const CairoContext cairo = DrawOn(rendering.Pixels);
    // Moved before scaling, so the distance is in pixels of the bitmap.
    cairo_translate(cairo.get(), -pixels.Min.x, -pixels.Min.y);
    cairo_scale(cairo.get(), pixelsPerEm / ShapingSize, pixelsPerEm / ShapingSize);
    const char* plain = lines->Text.Plain.c_str();
    // Trace compares bytes, so the number of characters becomes a byte offset here.
    lines->Paint(cairo.get(), color, static_cast<int>(g_utf8_offset_to_pointer(plain, characters) - plain));
    return rendering;
}

}  // namespace Engine
