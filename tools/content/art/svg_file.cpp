/*
 * Parses one SVG file and hands out parts of it as markup strings. The constructor loads the tree,
 * and the later look-ups read it without changing it. Markup prints a node and Group wraps markup
 * in a g element with copied attributes; AddDrawingsTo, Styled and AsGroup are built on these two.
 * Number calls Numbers, which calls Text, so all three fall back from the element to the root and
 * then to the given default.
 */
#include "tools/content/art/svg_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace Content {
namespace {

std::string Markup(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return std::move(out).str();
}

std::string Group(pugi::xml_node attributesFrom, std::string_view markup) {
    static const std::set<std::string_view> NotPaint{"id", "class", "viewBox", "width", "height"};
    pugi::xml_document document;
    pugi::xml_node group = document.append_child("g");
    for (const pugi::xml_attribute attribute : attributesFrom.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with("data-") && !name.starts_with("xmlns") && !NotPaint.contains(name)) {
            group.append_copy(attribute);
        }
    }
    // The childless group prints as one self-closing tag, and cutting at its last slash leaves the
    // opening tag without its end. A slash inside an attribute's value comes earlier and is kept.
    std::string empty = Markup(group);
    empty.resize(empty.rfind('/'));
    return fmt::format("{}>{}</g>", empty, markup);
}

}  // namespace

SvgFile::SvgFile(const fs::path& path) : name(path.string()) {
    const std::string text = Engine::ReadFile(path);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return;
    const auto line = std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n') + 1;
    Reject(fmt::format("{}:{}", name, line), result.description());
}

void SvgFile::AddDrawingsTo(Drawings& drawings) const {
    for (const pugi::xml_node defs : Root().children("defs")) {
        for (const pugi::xml_node drawing : defs.children()) {
            drawings.Add(drawing.attribute("id").value(), Markup(drawing));
        }
    }
    for (const pugi::xml_node symbol : Root().children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        if (id.empty()) Reject(name, "a symbol has no id");
        // Group leaves out the symbol's id, so Named puts it back on an outer group.
        drawings.Add(id, Named(id, AsGroup(symbol)));
    }
}

std::string SvgFile::Styled(std::string_view markup) const {
    return Group(Root(), markup);
}

std::string SvgFile::Text(pugi::xml_node element, const char* attribute, const char* fallback) const {
    return element.attribute(attribute).as_string(Root().attribute(attribute).as_string(fallback));
}

float SvgFile::Number(pugi::xml_node element, const char* attribute, const char* fallback) const {
    // front() needs the one number that Numbers insists on; on an empty vector it would be
    // undefined behaviour.
    return Numbers(element, attribute, 1, fallback).front();
}

std::vector<float> SvgFile::Numbers(pugi::xml_node element, const char* attribute, size_t count,
                                    const char* fallback) const {
    const auto words = Words(Text(element, attribute, fallback));
    std::vector<float> numbers;
    for (const std::string& word : words) {
        if (const auto number = Engine::ParseFloat(word)) numbers.push_back(*number);
    }
    // Words that are not numbers were skipped above, so both sizes are compared. With a count of
    // 2, "1 x" has too few numbers and "1 x 2" has too many words.
    if (words.size() != count || numbers.size() != count) {
        Reject(name,
               fmt::format("{} of {} needs {} number(s)", attribute, element.attribute("id").value(), count));
    }
    return numbers;
}

std::string AsGroup(pugi::xml_node element) {
    if (!element) return {};
    std::string markup;
    for (const pugi::xml_node child : element.children()) markup += Markup(child);
    return Group(element, markup);
}

std::string Named(std::string_view id, std::string_view markup) {
    return fmt::format(R"(<g id="{}">{}</g>)", id, markup);
}

}  // namespace Content
