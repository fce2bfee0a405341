/*
 * Turns marked-up text into plain UTF-8 and a list of styled byte ranges over it. Parse first
 * repairs the text, then MarkupReader walks it from the front, cutting off a noparse stretch, a
 * tag or a run of words at each step. Opening tags go on a list, and the style of a piece is
 * worked out anew from the tags open at that point. Whatever is not accepted as a tag falls
 * through to the text.
 */
#include "engine/render/rich_text.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view SpritePlaceholder = "\uFFFC";
constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";
constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 10;

struct Tag {
    std::string_view Name;
    // What follows the name: `=value`, ` key=value`, or both.
    std::string_view Rest;

    // The value after `key=`; the empty key gives the tag's own value.
    std::optional<std::string_view> Value(std::string_view key = "") const {
        // With a Rest of "=5 color=#ff0000", the empty key gives 5 and the key color gives
        // #ff0000. The space in the lead keeps a key from matching the end of a longer one.
        const std::string lead = key.empty() ? "=" : " " + std::string(key) + "=";
        const std::size_t at = Rest.find(lead);
        if (at == std::string_view::npos || (key.empty() && at != 0)) return std::nullopt;
        const std::string_view value = Rest.substr(at + lead.size());
        // Without a closing quote, find gives npos and substr cuts the count down to all that is
        // left.
        if (value.starts_with('"')) return value.substr(1, value.find('"', 1) - 1);
        return value.substr(0, value.find(' '));
    }
};

// At font size 40, "20" gives 0.5, "80%" gives 0.8, "+10" gives 1.25 and "-50%" gives 0.5. Empty
// when no whole number can be read.
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars reads a minus sign but not a plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    int number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
        return std::nullopt;
    const float scale = static_cast<float>(number) / (value.ends_with('%') ? 100 : std::max(fontSize, 1.0f));
    return std::clamp(relative ? 1 + scale : scale, SmallestScale, LargestScale);
}

std::string MakeValid(std::string_view text) {
    // An empty view may hold a null pointer, which the GLib call does not accept.
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : fontSize(fontSize) {}

    RichText Read(std::string_view markup) {
        while (!markup.empty()) {
            if (markup.starts_with(NoParseOpen)) {
                markup.remove_prefix(NoParseOpen.size());
                const std::string_view words = markup.substr(0, markup.find(NoParseClose));
                Append(words, CurrentStyle());
                // Without a closing tag the words are all the rest, and min keeps the step inside
                // the text.
                markup.remove_prefix(std::min(markup.size(), words.size() + NoParseClose.size()));
                continue;
            }
            const std::size_t close = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && Apply(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so a bracket that began no tag is taken as text and the loop
            // always moves on.
            const std::string_view words = markup.substr(0, markup.find('<', 1));
            Append(words, CurrentStyle());
            markup.remove_prefix(words.size());
        }
        return std::move(result);
    }

private:
    // False when this is no tag of ours.
    bool Apply(std::string_view inside) {
        if (inside.starts_with('/')) return Close(inside.substr(1));
        const std::size_t nameEnd = std::min(inside.find_first_of("= "), inside.size());
        const Tag tag{inside.substr(0, nameEnd), inside.substr(nameEnd)};
        if (tag.Name == "sprite") return AppendSprite(tag);
        if (inside == "br") {
            Append("\n", CurrentStyle());
            return true;
        }
        // Tried on a throwaway style first: only tags that Restyle accepts are opened, so
        // CurrentStyle need not look at its answer.
        RichText::Style trial;
        if (!Restyle(tag, trial)) return false;
        open.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // Finds the innermost tag of that name. Tags opened after it stay open: after b, i, /b the
        // text is still italic.
        const auto last = std::ranges::find(open.rbegin(), open.rend(), name, &Tag::Name);
        if (last == open.rend()) return false;
        // The base of a reverse iterator lies one past its element, hence the step before it.
        open.erase(std::next(last).base());
        return true;
    }

    bool Restyle(const Tag& tag, RichText::Style& style) const {
        const std::optional<std::string_view> value = tag.Value();
        if (tag.Rest.empty()) {
            if (tag.Name == "b") return style.Bold = true;
            if (tag.Name == "i") return style.Italic = true;
            if (tag.Name == "u") return style.Underline = true;
        }
        if (!value) return false;
        if (tag.Name == "link") return (style.Link = *value).has_value();
        if (tag.Name == "color") return (style.Color = Color::Parse(*value)).has_value();
        const std::optional<float> scale = tag.Name == "size" ? ReadScale(*value, fontSize) : std::nullopt;
        if (scale) style.Scale = *scale;
        return scale.has_value();
    }

    RichText::Style CurrentStyle() const {
        RichText::Style style;
        // From the outermost in, so an inner value replaces an outer one: a size of 50% inside one
        // of 200% gives 0.5, not 1.
        for (const Tag& tag : open) Restyle(tag, style);
        return style;
    }

    bool AppendSprite(const Tag& tag) {
        const std::optional<std::string_view> name = tag.Value() ? tag.Value() : tag.Value("name");
        if (!name) return false;
        RichText::Style style = CurrentStyle();
        style.Sprite = *name;
        // Replaces the colour of a tag around the sprite, while the size and link around it stay.
        style.Color = Color::Parse(tag.Value("color").value_or(""));
        Append(SpritePlaceholder, style);
        return true;
    }

    void Append(std::string_view words, const RichText::Style& style) {
        const std::size_t begin = result.Plain.size();
        result.Plain += words;
        // Neighbours of equal style grow into one span. A sprite always gets its own, so two alike
        // in a row stay two.
        if (!style.Sprite && !result.Spans.empty() && result.Spans.back().Style == style) {
            result.Spans.back().End = result.Plain.size();
        } else {
            result.Spans.push_back({begin, result.Plain.size(), style});
        }
    }

    float fontSize;
    // Views into the text given to Read, which must outlive the reading. The temporary in Parse
    // lasts to the end of its expression.
    std::vector<Tag> open;
    RichText result;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return MarkupReader(fontSize).Read(MakeValid(markup));
}

RichText RichText::Literal(std::string_view text) {
    RichText result{MakeValid(text), {}};
    // Even an empty text gets a span here, while Parse gives none for it.
    result.Spans.push_back({0, result.Plain.size(), {}});
    return result;
}

// Only an angle bracket can begin a tag, so each one goes alone inside its own stretch that is not read.
std::string RichText::Escape(std::string_view text) {
    std::string markup;
    for (const char character : text) {
        if (character == '<') {
            markup += NoParseOpen;
            markup += '<';
            markup += NoParseClose;
        } else {
            markup += character;
        }
    }
    return markup;
}

int RichText::CharacterCount() const {
    // Counts code points, not bytes: a sprite's placeholder is one here but three bytes in its
    // span.
    return static_cast<int>(g_utf8_strlen(Plain.c_str(), -1));
}

}  // namespace Engine
