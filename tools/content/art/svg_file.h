// One SVG source file, read as XML, with the look-ups that sheets and rigs need.
#pragma once

#include <pugixml.hpp>

#include "tools/content/art/drawings.h"
#include "tools/content/sources.h"

namespace Content {

class SvgFile {
public:
    explicit SvgFile(const fs::path& path);

    const std::string& Name() const { return name; }
    pugi::xml_node Root() const { return document.document_element(); }

    // Adds the children of <defs>, and every <symbol> as a plain group.
    void AddDrawingsTo(Drawings& drawings) const;

    // The markup inside a group that gives it the root's paint attributes.
    std::string Styled(std::string_view markup) const;

    // An attribute of the element, else of the root, else the fallback.
    std::string Text(pugi::xml_node element, const char* attribute, const char* fallback = "") const;
    float Number(pugi::xml_node element, const char* attribute, const char* fallback) const;
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count,
                               const char* fallback = "") const;

private:
    std::string name;
    pugi::xml_document document;
};

// The element's children inside a plain group that keeps its paint attributes; empty for no element.
std::string AsGroup(pugi::xml_node element);

// The markup as a drawing that others can refer to.
std::string Named(std::string_view id, std::string_view markup);

}  // namespace Content
