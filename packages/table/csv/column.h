// One column of a row type: which member it is, and how cells become that member's value.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvin::Table::TambleCsv::Model {

class IColumn {
public:
    virtual ~IColumn() = default;

    std::string Name;
    const IColumn* Parent = nullptr;
    // The row type's name.
    std::string Table;
    bool IsArray = false;
    // A record's members, or the one column that stands for a collection's elements.
    std::vector<std::unique_ptr<IColumn>> Children;
    // Finds the member within the object that declares it. For a column of elements, appends one to the
    // collection.
    void* (*Locate)(void* owner) = nullptr;

    // Whether the value is written in one cell. If not, it is made of its children's.
    virtual bool ReadsOneCell() const { return false; }
    // A cell that does not convert leaves the member as it is, and is noted in InvalidValueCapture.
    virtual void Setter(void* /*member*/, std::string_view /*cell*/) const {}
    // Empties a collection ahead of its first element.
    virtual void Clear(void* /*member*/) const {}

    // "Reward.Count". A collection and its elements count as one level.
    std::string GetFullPath() const {
        const IColumn* above = Parent && Parent->IsArray ? Parent->Parent : Parent;
        return above ? above->GetFullPath() + '.' + Name : Name;
    }
};

}  // namespace Korvin::Table::TambleCsv::Model
