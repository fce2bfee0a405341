// Looks for content that the code names in a string literal. A name that is put together at run time, or
// passed through a variable, is not seen.
#include "engine/core/strings.h"
#include "tools/content/check/rules.h"

namespace Content {
namespace {

constexpr std::array<std::string_view, 4> TextLookUps{"Localize(", "GetLocalization(", "GetPreLocalization(",
                                                      "LocalizationText>("};

// These take a key among other texts, from which it differs by its form: "Common_Confirm".
constexpr std::array<std::string_view, 4> LayoutCalls{"Localized(", "TextButton(", "AddFrame(", "AddWindow("};

bool LooksLikeKey(const std::string& literal) {
    return literal.front() >= 'A' && literal.front() <= 'Z' && literal.find('_') != std::string::npos;
}

bool IsWholeName(const std::string& literal) {
    return !literal.empty() && !literal.ends_with('_') && literal.find('{') == std::string::npos;
}

void CheckLine(const Catalogue& all, const SourceLine& line) {
    const Subject subject = all.At(line.Place);
    const bool laysOutText = std::ranges::any_of(
        LayoutCalls, [&](std::string_view call) { return line.Text.find(call) != std::string::npos; });
    const auto pieces = Engine::Split(line.Text, '"');
    for (size_t at = 1; at < pieces.size(); at += 2) {
        const std::string& literal = pieces[at];
        if (!IsWholeName(literal)) continue;
        const auto precedes = [&](std::string_view call) { return pieces[at - 1].ends_with(call); };
        const auto hasSprite = [&](const auto& atlas) { return atlas.second.contains(literal); };
        if (std::ranges::any_of(TextLookUps, precedes) || (laysOutText && LooksLikeKey(literal))) {
            subject.NeedsText(literal);
        } else if (literal.starts_with("sfx_") || literal.starts_with("bgm_")) {
            subject.NeedsSound(literal);
        } else if (literal.starts_with("icon_") || precedes("RequireSprite(")) {
            subject.Expect(std::ranges::any_of(all.Sprites, hasSprite),
                           "there is no sprite \"" + literal + '"');
        }
    }
}

}  // namespace

void CheckCode(const Catalogue& all, const fs::path& code) {
    for (const std::string_view extension : {".h", ".cpp"}) {
        for (const fs::path& file : FilesIn(code, extension)) {
            for (const SourceLine& line : ReadLines(file)) {
                if (!Engine::Trim(line.Text).starts_with("//")) CheckLine(all, line);
            }
        }
    }
    for (const fs::path& folder : FoldersIn(code)) CheckCode(all, folder);
}

}  // namespace Content
