/*
 * Shares one layout among labels that show the same thing, and keeps a few pictures rendered from
 * it. Refresh looks in a cache held for the whole program and lays a text out when no entry fits.
 * Render asks Find for a picture that will do and makes one otherwise. The pictures stand in order
 * of use, and a pointer to one holds until newer ones push it out.
 */
#include "engine/render/shaped_text.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

constexpr std::size_t MostUnusedTexts = 512;
constexpr std::size_t MostPictures = 6;

class TextCache {
public:
    std::unordered_multimap<std::string, std::shared_ptr<ShapedText>> Entries;

    void ForgetUnusedWhenFull() {
        // A sweep leaves `inUse` entries and the next waits for 512 more: with 200 left, it comes
        // at 712. So a cache full of texts in use is not swept at every new one.
        if (Entries.size() < inUse + MostUnusedTexts) return;
        // A count of one means that the cache alone still holds the text.
        std::erase_if(Entries, [](const auto& entry) { return entry.second.use_count() == 1; });
        inUse = Entries.size();
    }

private:
    std::size_t inUse = 0;
};

}  // namespace

// The layout reads the members, which are filled before it, as the parameters have been moved from
// by then.
ShapedText::ShapedText(std::string words, TextStyle look, Font face, Vec2 box)
    : text(std::move(words)),
      style(std::move(look)),
      font(std::move(face)),
      box(box),
      layout(text, style, font, box),
      sprites(layout.Sprites()) {}

void ShapedText::Refresh(std::shared_ptr<ShapedText>& shaped, const std::string& text, const TextStyle& style,
                         Vec2 box) {
    // A side that cannot change the layout must not make it a different one.
    if (style.MinSize <= 0) box = {style.Wrap ? box.x : 0, 0};
    const Font& font = style.Font ? *style.Font : Font::Default();
    const auto fits = [&](const ShapedText& candidate) {
        return candidate.box == box && candidate.text == text && candidate.style == style &&
               candidate.font == font;
    };
    if (shaped && fits(*shaped)) return;

    static TextCache cache;
    for (auto [entry, end] = cache.Entries.equal_range(text); entry != end; ++entry) {
        if (!fits(*entry->second)) continue;
        shaped = entry->second;
        return;
    }
    cache.ForgetUnusedWhenFull();
    shaped = cache.Entries.emplace(text, std::make_shared<ShapedText>(text, style, font, box))->second;
}

const ShapedText::Rendered* ShapedText::Find(float scale, bool exact, const Color& face, int characters) {
    const auto found = std::ranges::find_if(rendered, [&](const Rendered& candidate) {
        // Asked for 40, a picture made for more than 30 and less than 80 will do.
        const float ratio = candidate.Scale / scale;
        return candidate.Face == face && candidate.Characters == characters &&
               (exact ? std::abs(ratio - 1) < 0.001f : ratio > 0.75f && ratio < 2);
    });
    if (found == rendered.end()) return nullptr;
    // Render counts on the match being in front. Splicing moves no element in memory, so pointers
    // to pictures stay valid.
    rendered.splice(rendered.begin(), rendered, found);
    return &rendered.front();
}

const ShapedText::Rendered* ShapedText::Latest(const Color& face, int characters) {
    const auto found = std::ranges::find_if(rendered, [&](const Rendered& candidate) {
        return candidate.Face == face && candidate.Characters == characters;
    });
    return found == rendered.end() ? nullptr : &*found;
}

const ShapedText::Rendered& ShapedText::Render(float scale, bool exact, const Color& face, int characters) {
    if (!Find(scale, exact, face, characters)) {
        TextLayout::Rendering made = layout.Render(scale, face, characters);
        rendered.push_front({scale, face, characters, {std::move(made.Pixels), {}}, made.Area});
        if (rendered.size() > MostPictures) rendered.pop_back();
    }
    return rendered.front();
}

}  // namespace Engine
