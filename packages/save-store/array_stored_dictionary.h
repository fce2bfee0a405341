// A map from texts that is stored as {"Elements": [{"Key": ..., "Value": ...}]} in key order, so that its
// keys need not be valid field names.
#pragma once

#include <map>

#include "engine/core/json.h"

namespace Korvin::FirestoreDB {

template <class TValue>
class ArrayStoredDictionary : public std::map<std::string, TValue> {
public:
    struct Element {
        std::string Key;
        TValue Value{};
        BOOST_DESCRIBE_CLASS(Element, (), (Key, Value), (), ())
    };

    using std::map<std::string, TValue>::map;

    void Add(const std::string& key, TValue value) {
        if (!this->emplace(key, std::move(value)).second)
            throw Engine::ArgumentException("The key `" + key + "` is already there.", "key");
    }

    std::vector<Element> Elements() const {
        std::vector<Element> elements;
        for (const auto& [key, value] : *this) elements.push_back({key, value});
        return elements;
    }

    // A repeated key throws, and the elements before it stay.
    void SetElements(const std::vector<Element>& elements) {
        this->clear();
        for (const Element& element : elements) Add(element.Key, element.Value);
    }

    Engine::Json WriteJson() const { return {{"Elements", Engine::ToJson(Elements())}}; }

    void ReadJson(const Engine::JsonPlace& place) {
        if (!place.Value.is_object()) place.Fail("an object");
        std::vector<Element> elements;
        if (const auto stored = place.Member("Elements")) Engine::ReadJson(*stored, elements);
        SetElements(elements);
    }
};

}  // namespace Korvin::FirestoreDB
