// The name of the document field that holds a root type: GameData lives in "Game".
#pragma once

#include <string>

#include "engine/core/type_name.h"

namespace Korvin::FirestoreDB {

inline std::string FieldNameOfType(std::string name) {
    for (const std::string_view suffix : {"Info", "Data"}) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    }
    return name;
}

template <class T>
struct FieldNameCache {
    static const std::string& FieldName() {
        static const std::string name = FieldNameOfType(Engine::ShortTypeName(typeid(T)));
        return name;
    }
    static std::string ArrayFieldName() { return FieldName() + "Array"; }
    static std::string MapFieldName() { return FieldName() + "Map"; }
};

}  // namespace Korvin::FirestoreDB
