// An absolute address, in normal form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Names with their values, in order: the items of a query, or headers.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

class Uri {
public:
    // Throws FormatException, which quotes the text up to its query.
    static Uri ParseAbsolute(std::string_view text);
    static std::optional<Uri> TryParseAbsolute(std::string_view text);
    // As a browser follows a link from this address.
    Uri Resolve(std::string_view reference) const;

    const std::string& ToString() const { return text; }
    std::string Host() const;
    // The scheme's own when the address names none.
    int Port() const;
    // As a browser writes it: "https://example.org", "http://127.0.0.1:8080".
    std::string Origin() const;
    std::string AbsolutePath() const;

    // Decoded.
    TextPairs QueryItems() const;
    // Names are written as they are; values are encoded, with "+" for a space.
    Uri WithQuery(const TextPairs& items) const;

    bool operator==(const Uri&) const = default;

private:
    explicit Uri(std::string text) : text(std::move(text)) {}

    std::string text;
};

}  // namespace Engine
