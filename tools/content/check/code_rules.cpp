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

// These look up every text they are given and show one that is no key as it is written, in any language:
// each literal they are given must be a key, whatever its form.
constexpr std::array<std::string_view, 2> KeyedCalls{"ShowConfirm(", "ShowCost("};

bool LooksLikeKey(const std::string& literal) {
    return literal.front() >= 'A' && literal.front() <= 'Z' && literal.find('_') != std::string::npos;
}

bool IsWholeName(const std::string& literal) {
    return !literal.empty() && !literal.ends_with('_') && literal.find('{') == std::string::npos;
}

// A literal as the program holds it: "Line\\nbreak" is a backslash and an n, "Line\nbreak" a line break.
std::string Unescaped(std::string_view literal) {
    std::string text;
    for (size_t at = 0; at < literal.size(); ++at) {
        if (literal[at] == '\\' && at + 1 < literal.size()) {
            ++at;
            text += literal[at] == 'n' ? '\n' : literal[at];
        } else {
            text += literal[at];
        }
    }
    return text;
}

void CheckLine(const Catalogue& all, const SourceLine& line) {
    const Subject subject = all.At(line.Place);
    const auto calls = [&](std::string_view call) { return line.Text.find(call) != std::string::npos; };
    const bool laysOutText = std::ranges::any_of(LayoutCalls, calls);
    const bool looksUpAll = std::ranges::any_of(KeyedCalls, calls);
    const auto pieces = Engine::Split(line.Text, '"');
    for (size_t at = 1; at < pieces.size(); at += 2) {
        const std::string literal = Unescaped(pieces[at]);
        if (!IsWholeName(literal)) continue;
        const auto precedes = [&](std::string_view call) { return pieces[at - 1].ends_with(call); };
        const auto hasSprite = [&](const auto& atlas) { return atlas.second.contains(literal); };
        if (std::ranges::any_of(TextLookUps, precedes) || looksUpAll ||
            (laysOutText && LooksLikeKey(literal))) {
            subject.NeedsText(literal);
        } else if (literal.starts_with("sfx_") || literal.starts_with("bgm_")) {
            subject.NeedsSound(literal);
        } else if (literal.starts_with("icon_") || precedes("RequireSprite(")) {
            subject.Expect(std::ranges::any_of(all.Sprites, hasSprite),
                           "there is no sprite \"" + literal + '"');
        }
    }
}

// How many more brackets the line opens than it closes, outside its string literals.
int OpenBrackets(std::string_view text) {
    int open = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (quoted && text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            quoted = !quoted;
        } else if (!quoted && text[at] == '(') {
            ++open;
        } else if (!quoted && text[at] == ')') {
            --open;
        }
    }
    return open;
}

// A call whose arguments go on over the next lines is read as one line, at the place of its first.
std::vector<SourceLine> Statements(std::vector<SourceLine> lines) {
    std::vector<SourceLine> statements;
    int open = 0;
    for (SourceLine& line : lines) {
        if (Engine::Trim(line.Text).starts_with("//")) continue;
        const int opened = OpenBrackets(line.Text);
        if (open > 0) {
            statements.back().Text += ' ' + std::string(Engine::Trim(line.Text));
        } else {
            statements.push_back(std::move(line));
        }
        open = std::max(0, open + opened);
    }
    return statements;
}

}  // namespace

void CheckCode(const Catalogue& all, const fs::path& code) {
    for (const std::string_view extension : {".h", ".cpp"}) {
        for (const fs::path& file : FilesIn(code, extension)) {
            for (const SourceLine& statement : Statements(ReadLines(file))) CheckLine(all, statement);
        }
    }
    for (const fs::path& folder : FoldersIn(code)) CheckCode(all, folder);
}

}  // namespace Content
