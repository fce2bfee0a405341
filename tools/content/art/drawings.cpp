/*
 * Builds SVG documents that stand alone: MakeSprite gathers the drawings that its markup refers
 * to, directly or through one another, and writes them into the document's defs. Lookup tries the
 * sheet's own drawings first and then the shared ones.
 */
#include "tools/content/art/drawings.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/content/sources.h"

namespace Content {

void Drawings::Add(const std::string& id, std::string element) {
    if (!elements.emplace(id, std::move(element)).second) Reject(source, "the id " + id + " is used twice");
}

Sprite Drawings::MakeSprite(std::string name, const std::string& markup, const ViewBox& view,
                            float scale) const {
    std::set<std::string> seen;
    std::string definitions;
    CollectUsed(markup, seen, definitions);

    Sprite sprite;
    sprite.Name = std::move(name);
    sprite.Source = source;
    // Rounding can change the proportions a little; preserveAspectRatio="none" makes the view fill
    // the pixels all the same. A width of 10.3 units at scale 2 becomes 21 pixels.
    sprite.Width = static_cast<int>(std::lround(view.Width * scale));
    sprite.Height = static_cast<int>(std::lround(view.Height * scale));
    sprite.Document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
        R"(width="{}" height="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
        view.X, view.Y, view.Width, view.Height, sprite.Width, sprite.Height, definitions, markup);
    return sprite;
}

const std::string& Drawings::Find(const std::string& id, const std::string& user) const {
    if (const auto found = elements.find(id); found != elements.end()) return found->second;
    if (!shared) Reject(user, "nothing has the id " + id);
    // The user is passed along unchanged, so the message names the sheet that made the reference.
    return shared->Find(id, user);
}

void Drawings::CollectUsed(const std::string& markup, std::set<std::string>& seen,
                           std::string& definitions) const {
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            const std::string id = markup.substr(at, markup.find_first_of("\")", at) - at);
            const bool definedInside = markup.find(" id=\"" + id + '"') != std::string::npos;
            // Marking the id before the recursion below ends circular references and keeps a
            // drawing from being written twice.
            if (definedInside || !seen.insert(id).second) continue;
            const std::string& element = Find(id, source);
            definitions += element;
            CollectUsed(element, seen, definitions);
        }
    }
}

// The height is turned over, as a pivot counts from the bottom: in the view -44 -60 88 80, the
// feet at (0, 12) give 0.5 and 0.1.
std::array<float, 2> PivotAt(float x, float y, const ViewBox& view) {
    return {(x - view.X) / view.Width, 1 - (y - view.Y) / view.Height};
}

}  // namespace Content
