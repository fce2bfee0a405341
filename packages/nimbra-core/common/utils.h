// The backend library's small helpers.
#pragma once

#include <cstdint>

#include "engine/core/bytes.h"
#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Core {

// An enum has wire texts by declaring `WireTexts(TheEnum)`, which returns a list of these, beside itself.
template <class Enum>
struct WireText {
    Enum Value;
    std::string_view Text;
};

namespace Utils {

template <class Enum>
std::string GetEnumMemberValue(Enum value) {
    for (const auto& member : WireTexts(value)) {
        if (member.Value == value) return std::string(member.Text);
    }
    throw Engine::ArgumentException("No enum member for " + Engine::ShortTypeName(typeid(Enum)) + "." +
                                    Engine::EnumName(value));
}

template <class Enum>
Enum GetValueFromEnumMember(const std::string& value) {
    for (const auto& member : WireTexts(Enum{})) {
        if (member.Text == value) return member.Value;
    }
    throw Engine::ArgumentException("No enum member '" + value + "' in " +
                                    Engine::ShortTypeName(typeid(Enum)));
}

// 32 hexadecimal digits.
std::string MakeGuid();
// URL-safe Base64, padded or not. Throws FormatException.
Engine::Bytes Base64Decode(std::string_view data);

}  // namespace Utils

namespace KorConditions {

// For a pointer or an optional. Logs before it throws.
template <class Holder>
void ThrowIfNull(const Holder& value, const std::string& paramName,
                 std::source_location caller = std::source_location::current()) {
    if (value) return;
    const std::string type = Engine::ShortTypeName(typeid(std::remove_cvref_t<decltype(*value)>));
    KorLog::InternalError(paramName + "(" + type + ") is null!", {}, nullptr, caller);
    throw Engine::ArgumentNullException(paramName);
}

}  // namespace KorConditions

namespace FNV1A32 {
std::int32_t GetHashCode(Engine::ByteView bytes);
}

// A value that carries nothing.
struct Nil {
    static const Nil Default;
};

class ITimeAccessor {
public:
    virtual ~ITimeAccessor() = default;
    virtual Engine::DateTime Time() const = 0;
};

class ITimeAssigner {
public:
    virtual ~ITimeAssigner() = default;
    virtual void SetTime(Engine::DateTime time) = 0;
};

}  // namespace Nimbra::V2::Core
