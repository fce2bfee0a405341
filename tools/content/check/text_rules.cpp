/*
 * Checks that each text has a unique key and a usable translation in every language, then that the
 * keys the program asks for by name exist. English is the measure: the other languages must have
 * the same placeholders.
 */
#include "engine/core/strings.h"
#include "tools/content/check/rules.h"

namespace Content {
namespace {

// A set, so order and repeats do not matter: "{0} of {1}" matches "{1}: {0}, {0}".
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // In "Wave {0}" the braces are at 5 and 7, so 7 - 5 + 1 takes the three characters "{0}".
        placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return placeholders;
}

// The game's reader cannot tell a double quote in a text from the end of its cell, unless they come in pairs
// that hold no comma and stand clear of both ends.
bool SurvivesReading(const std::string& text) {
    // Splitting at the quotes puts what they enclose at the odd places: a "b" c gives b at 1. An
    // odd number of pieces means that the quotes come in pairs.
    const auto pieces = Engine::Split(text, '"');
    for (size_t quoted = 1; quoted < pieces.size(); quoted += 2) {
        if (pieces[quoted].find(',') != std::string::npos) return false;
    }
    return pieces.size() % 2 == 1 && !text.starts_with('"') && !text.ends_with('"');
}

}  // namespace

void CheckTexts(const Catalogue& all) {
    std::map<std::string, std::string> places;
    for (const Text& text : all.Texts) {
        const Subject row = all.At(fmt::format("{} ({})", text.Place, text.Key));
        // emplace keeps the first place of a key, so the report falls on the later row and names
        // the earlier one.
        const auto [first, isNew] = places.emplace(text.Key, text.Place);
        row.Expect(isNew, "the key is also at " + first->second);

        for (size_t language = 0; language < LanguageCodes.size(); ++language) {
            const std::string& translation = text.Translations[language];
            const std::string_view code = LanguageCodes[language];
            // An empty translation gets this report alone; going on would also blame its
            // placeholders.
            if (!row.Expect(!Engine::Trim(translation).empty(), fmt::format("the {} text is missing", code)))
                continue;
            row.Expect(PlaceholdersOf(translation) == PlaceholdersOf(text.Translations[English]),
                       fmt::format("the {} text has other placeholders than the English", code));
            row.Expect(SurvivesReading(translation), fmt::format("the {} text needs curly quotes", code));
        }
        if (text.Key == "Stage")
            row.Expect(text.Translations[English] == "Stage {0}", "it must be \"Stage {0}\"");
    }

    const Subject texts = all.At((all.Folder / "texts").string());
    for (const char* key : {"Stage", "Language", "Update_Download", "Update_Des_Download2", "Common_Confirm",
                            "Duplicate_Account_Notice", "Button_ExitGame"}) {
        texts.NeedsText(key);
    }
    // The lobby makes these keys up from a number.
    for (int number = 1; number <= 5; ++number) {
        // Gives Difficulty_1 to Difficulty_5 and, with two digits, Stage_Hashtag_Shop_01 to
        // Stage_Hashtag_Shop_05.
        texts.NeedsText(fmt::format("Difficulty_{}", number));
        texts.NeedsText(fmt::format("Stage_Hashtag_Shop_{:02}", number));
    }
}

}  // namespace Content
