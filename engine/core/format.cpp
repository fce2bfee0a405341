/*
 * Turns values into text by working on decimal digits kept as strings. A pattern goes through
 * FormatList to Fill, which copies the literal text and hands each item to FillItem; that picks
 * the argument, has ToText write it and pads the result. ToText chooses a Write by the held type,
 * and the finite numbers become a Decimal there, written by a standard letter or by a picture,
 * except in hexadecimal. A malformed item throws FormatException, which FormatList catches and
 * ToText lets through.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr int MostDigits = 99, WidestItem = 1000;

// A number as the decimal digits a reader would see, so that 0.15f rounds as 0.15 does.
struct Decimal {
    bool IsNegative = false;
    std::string Whole, Fraction;

    // Halves go up on the digits alone, with the sign kept apart, so -2.5 becomes -3. The carry
    // runs leftwards through both strings until a digit is not 9: 9.96 at one place turns both
    // nines to zeros, and the last insert makes it 10.0.
    void Round(std::size_t places) {
        const bool up = Fraction.size() > places && Fraction[places] >= '5';
        Fraction.resize(places, '0');
        if (!up) return;
        for (std::string* digits : {&Fraction, &Whole}) {
            for (auto digit = digits->rbegin(); digit != digits->rend(); ++digit) {
                *digit = *digit == '9' ? '0' : static_cast<char>(*digit + 1);
                if (*digit != '0') return;
            }
        }
        Whole.insert(0, "1");
    }

    void MultiplyByHundred() {
        Fraction.resize(std::max<std::size_t>(Fraction.size(), 2), '0');
        Whole += Fraction.substr(0, 2);
        Fraction.erase(0, 2);
    }

    std::string Write(std::size_t leastWhole, std::size_t leastPlaces, std::size_t mostPlaces, bool grouped) {
        Round(mostPlaces);
        // An all-zero Whole is erased entirely, and only leastWhole puts zeros back: 0.5 is ".5"
        // under "#.0" but "0.5" under "0.0".
        Whole.erase(0, Whole.find_first_not_of('0'));
        // Judged after rounding, so that -0.001 at two places is written 0.00 without a minus
        // sign.
        const bool isZero = Whole.empty() && Fraction.find_first_not_of('0') == std::string::npos;
        if (Whole.size() < leastWhole) Whole.insert(0, leastWhole - Whole.size(), '0');
        // Commas go in from the right, so that one does not shift the next: 1234567 is cut at 4,
        // then at 1. The signed index can end below zero.
        for (int at = static_cast<int>(Whole.size()) - 3; grouped && at > 0; at -= 3) Whole.insert(at, ",");
        while (Fraction.size() > leastPlaces && Fraction.back() == '0') Fraction.pop_back();
        return (IsNegative && !isZero ? "-" : "") + Whole + (Fraction.empty() ? "" : ".") + Fraction;
    }
};

template <class Real>
Decimal DigitsOf(Real number) {
    // The largest double has 309 whole digits and the smallest need some 325 places, so 400
    // characters hold either.
    char buffer[400];
    const std::string_view digits(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::fixed).ptr);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    return {number < 0, std::string(digits.substr(0, point)),
            std::string(digits.substr(std::min(point + 1, digits.size())))};
}

// The number runs from the first placeholder to the last, and the text around it is kept, percent
// sign included. Under "0.#%", 0.125 becomes 12.5 and is written with at least one whole digit and
// at most one place, as "12.5%".
std::string WritePicture(Decimal number, std::string_view picture) {
    const std::size_t first = picture.find_first_of("#0."), end = picture.find_last_of("#0") + 1;
    if (first >= end) throw FormatException();
    const std::string_view digits = picture.substr(first, end - first);
    if (digits.find_first_not_of("#0,.") != std::string_view::npos) throw FormatException();

    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view places = digits.substr(std::min(whole.size() + 1, digits.size()));
    if (Contains(picture, "%")) number.MultiplyByHundred();
    return std::string(picture.substr(0, first)) +
           number.Write(std::ranges::count(whole, '0'), places.rfind('0') + 1, places.size(),
                        Contains(whole, ",")) +
           std::string(picture.substr(end));
}

// A letter with an optional precision, such as "F1".
struct StandardFormat {
    char Letter = 0;
    std::optional<int> Precision;
};

std::optional<StandardFormat> ReadStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G'};
    const bool isLetter = std::isalpha(static_cast<unsigned char>(format[0]));
    if (!isLetter || format.find_first_not_of("0123456789", 1) != std::string_view::npos) return std::nullopt;
    const auto precision = ParseInteger(format.substr(1));
    if (format.size() > 1 && precision.value_or(MostDigits + 1) > MostDigits) throw FormatException();
    return StandardFormat{format[0], precision};
}

std::string WriteNumber(Decimal number, std::string_view format) {
    const auto standard = ReadStandard(format);
    if (!standard) return WritePicture(std::move(number), format);
    const int letter = std::toupper(standard->Letter), places = standard->Precision.value_or(2);
    if (letter == 'F' || letter == 'N') return number.Write(1, places, places, letter == 'N');
    if (letter != 'G') throw FormatException();

    // G counts significant digits, so zeros right after the point add places: 0.00123 under G2 has
    // two of them, which gives four places and 0.0012. Whole digits are not cut: 1234 under G2
    // stays 1234.
    const int wholeDigits = number.Whole == "0" ? -static_cast<int>(number.Fraction.find_first_not_of('0'))
                                                : static_cast<int>(number.Whole.size());
    return number.Write(
        1, 0, standard->Precision ? std::max(places - wholeDigits, 0) : number.Fraction.size(), false);
}

std::string Write(const FormatArg::Integer& number, std::string_view format) {
    Decimal decimal{number.IsNegative, std::to_string(number.Magnitude)};
    const StandardFormat standard = ReadStandard(format).value_or(StandardFormat{});
    const int digits = std::max(standard.Precision.value_or(1), 1);
    if (std::toupper(standard.Letter) == 'D') return decimal.Write(digits, 0, 0, false);
    if (std::toupper(standard.Letter) != 'X') return WriteNumber(std::move(decimal), format);

    // A negative number shows its two's complement at the width of its own type: -1 from an 8-bit
    // type is masked to ff.
    const std::uint64_t bits =
        (number.IsNegative ? 0 - number.Magnitude : number.Magnitude) & ~0ull >> (64 - number.Bits);
    const std::string hex = fmt::format("{:0{}x}", bits, digits);
    return standard.Letter == 'X' ? ToUpper(hex) : hex;
}

template <std::floating_point Real>
std::string Write(Real number, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return WriteNumber(DigitsOf(number), format);
}

std::string Write(const std::string& text, std::string_view) {
    return text;
}

std::string Write(DateTime time, std::string_view format) {
    return time.ToString(format);
}

// What stands between an item's braces.
std::string FillItem(std::string_view item, std::initializer_list<FormatArg> args) {
    // The colon is cut first because a format can hold commas itself: "0,-8:#,0" is index 0, width
    // -8 and format "#,0".
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view indexText = head.substr(0, head.find(','));
    const auto index = ParseInteger<std::size_t>(indexText);
    const auto width = indexText.size() < head.size() ? ParseInteger(head.substr(indexText.size() + 1)) : 0;
    if (!index || *index >= args.size() || !width || *width < -WidestItem || *width > WidestItem)
        throw FormatException();

    const std::string text =
        ToText(args.begin()[*index], item.substr(std::min(head.size() + 1, item.size())));
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf16Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

std::string Fill(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (std::size_t brace; (brace = pattern.find_first_of("{}")) != std::string_view::npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        const bool isDoubled = pattern.size() > 1 && pattern[1] == pattern[0];
        // A lone closing brace finds itself at 0 and an unclosed item finds nothing; both throw.
        // Filled text is not scanned again, so braces inside an argument stay as they are.
        const std::size_t end = isDoubled ? 1 : pattern.find('}');
        if (end == 0 || end == std::string_view::npos) throw FormatException();
        text += isDoubled ? std::string(1, pattern[0]) : FillItem(pattern.substr(1, end - 1), args);
        pattern.remove_prefix(end + 1);
    }
    return text.append(pattern);
}

}  // namespace

std::string ToText(const FormatArg& value, std::string_view format) {
    return std::visit([&](const auto& held) { return Write(held, format); }, value.Value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    try {
        return Fill(pattern, args);
    } catch (const FormatException&) {
        // One bad item gives up the whole filling: "{0} {9}" with a single argument comes back
        // with its "{0}" unfilled too.
        return std::string(pattern);
    }
}

}  // namespace Engine
