// The one composite formatter, always in en-US: Format("{0} / {1:#,0}", 3, 12000) is "3 / 12,000".
// An item is {index[,width][:format]}, and a doubled brace stands for one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace Engine {

// Whatever can fill an item. Something absent is written as nothing.
struct FormatArg {
    struct Integer {
        std::uint64_t Magnitude;
        bool IsNegative;
        int Bits;
    };

    FormatArg(std::string text) : Value(std::move(text)) {}
    FormatArg(std::string_view text) : Value(std::string(text)) {}
    FormatArg(const char* text) : Value(std::string(text ? text : "")) {}
    FormatArg(char letter) : Value(std::string(1, letter)) {}
    FormatArg(float number) : Value(number) {}
    FormatArg(double number) : Value(number) {}
    FormatArg(DateTime time) : Value(time) {}
    FormatArg(TimeSpan span) : Value(span.ToString()) {}
    template <std::same_as<bool> T>
    FormatArg(T flag) : Value(std::string(flag ? "True" : "False")) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number)
        : Value(Integer{number < 0 ? 0 - std::uint64_t(number) : std::uint64_t(number), number < 0,
                        sizeof(T) * 8}) {}
    template <DescribedEnum T>
    FormatArg(T member) : Value(EnumName(member)) {}
    template <class T>
    FormatArg(const std::optional<T>& maybe) : FormatArg(maybe ? FormatArg(*maybe) : FormatArg("")) {}

    std::variant<std::string, Integer, float, double, DateTime> Value;
};

// Number formats are D, F, N, G and X with a precision, or a picture such as "00", "#,0" or "0.#%". Halves
// round away from zero. Throws FormatException for any other.
std::string ToText(const FormatArg& value, std::string_view format = {});

// Downloaded texts serve as patterns, so a bad one is answered as it stands.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

}  // namespace Engine
