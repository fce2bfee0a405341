// Paths to the fields inside a stored root object. A selector is a chain of member pointers:
//
//     FieldPath<GameData>::Build(&GameData::StageDataStorage, &StageDataStorage::CurrentStage)
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "packages/save-store/field_name_cache.h"

namespace Korvin::FirestoreDB {

// Turns a chain of member pointers into field names by looking each one up among the described
// members of T. One step is resolved here, and the rest by the parser of the type it selected.
template <class T>
struct FieldPathParser {
    using Instance = FieldPathParser;

    // Each step must be a described field of what the step before it selected.
    template <class Member, class Owner, class... Rest>
    static std::vector<std::string> Parse(Member Owner::* step, Rest... rest) {
        using namespace boost::describe;
        std::vector<std::string> names;
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto member) {
            // Pointers to members of different types cannot be compared, so the type is checked at
            // compile time before the value. The const comes from the description's constant and
            // would spoil the match.
            if constexpr (std::is_same_v<std::remove_const_t<decltype(member.pointer)>, Member Owner::*>) {
                if (member.pointer == step) names.push_back(member.name);
            }
        });
        if (names.empty())
            throw Engine::ArgumentException("is not a member access expression.", "expression");
        if constexpr (sizeof...(Rest) > 0) {
            // The member's type becomes the T of the next step, so a step that does not belong to
            // it throws there.
            for (std::string& name : FieldPathParser<Member>::Parse(rest...))
                names.push_back(std::move(name));
        }
        return names;
    }

    // Has no root name in front: the chain in the example at the top gives
    // "StageDataStorage.CurrentStage".
    template <class... Steps>
    static std::string ParseToString(Steps... steps) {
        return Engine::Join(Parse(steps...), ".");
    }
};

// Puts the name of the root's field before the parsed steps, so the example gives "Game",
// "StageDataStorage", "CurrentStage".
template <class T>
struct FieldPath {
    using Builder = FieldPath;

    static const std::string& Root() { return FieldNameCache<T>::FieldName(); }

    static std::vector<std::string> Build(std::vector<std::string> segments) {
        segments.insert(segments.begin(), Root());
        return segments;
    }
    template <class Member, class Owner, class... Rest>
    static std::vector<std::string> Build(Member Owner::* step, Rest... rest) {
        return Build(FieldPathParser<T>::Parse(step, rest...));
    }
};

}  // namespace Korvin::FirestoreDB
