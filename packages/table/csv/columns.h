// The kinds of column. Those of single values also parse the elements of an array cell, by slightly other
// rules.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/date_time.h"
#include "packages/table/csv/cell_text.h"
#include "packages/table/csv/column.h"
#include "packages/table/csv/csv_serializer_settings.h"
#include "packages/table/type_names.h"

namespace Korvin::Table::TambleCsv::Model::Columns {

// Base of the kinds that hold one T. Setter stores what ParseCell answers, and nullopt leaves the
// member untouched. The member must really be a T, because the cast from void* checks nothing.
template <class T>
class ValueColumn : public IColumn {
public:
    bool ReadsOneCell() const final { return true; }
    void Setter(void* member, std::string_view cell) const final {
        if (std::optional<T> value = ParseCell(cell)) *static_cast<T*>(member) = std::move(*value);
    }

    // Public because ArrayColumn calls it on its element column. The overrides may be private, as
    // that call goes through this base.
    virtual std::optional<T> ParseElement(std::string_view piece) const = 0;

protected:
    // Reached through Setter. An integer cell may hold thousands separators here, while
    // ParseElement refuses them.
    virtual std::optional<T> ParseCell(std::string_view cell) const = 0;
};

template <class Integer>
class IntegerColumn final : public ValueColumn<Integer> {
public:
    explicit IntegerColumn(CsvConstraintAttribute range);
    std::optional<Integer> ParseElement(std::string_view piece) const override;

private:
    std::optional<Integer> ParseCell(std::string_view cell) const override;

    // Holds the bounds after the constructor has cut them to Integer.
    CsvConstraintAttribute range;
};
// The member bodies are not in this header, so an IntegerColumn of another type would compile and
// then fail to link.
extern template class IntegerColumn<std::int32_t>;
extern template class IntegerColumn<std::int64_t>;
using Int32Column = IntegerColumn<std::int32_t>;
using Int64Column = IntegerColumn<std::int64_t>;

class SingleColumn final : public ValueColumn<float> {
    std::optional<float> ParseElement(std::string_view piece) const override;
    std::optional<float> ParseCell(std::string_view cell) const override;
};

class StringColumn final : public ValueColumn<std::string> {
    std::optional<std::string> ParseElement(std::string_view piece) const override {
        // The copy is needed: the piece is a view into text that ReadArrayCell destroys on return.
        return std::string(piece);
    }
    // An empty cell is an empty text and not a missing one, so it replaces the row's default.
    std::optional<std::string> ParseCell(std::string_view cell) const override { return std::string(cell); }
};

class DateTimeColumn final : public ValueColumn<Engine::DateTime> {
    std::optional<Engine::DateTime> ParseElement(std::string_view piece) const override;
    std::optional<Engine::DateTime> ParseCell(std::string_view cell) const override;
};

class BooleanColumn final : public ValueColumn<bool> {
    std::optional<bool> ParseElement(std::string_view piece) const override;
    std::optional<bool> ParseCell(std::string_view cell) const override;
};

// Does the work of EnumColumn::ParseCell without being a template: the enum comes in as its name
// and member list, and the value goes back as a 64-bit number.
std::optional<std::int64_t> ParseEnumCell(const IColumn& column, std::string_view type,
                                          const CellText::EnumMembers& members, std::string_view cell);

template <class Enum>
class EnumColumn final : public ValueColumn<Enum> {
public:
    // Collects the described enumerators once for each column, so an enumerator left out of the
    // Boost.Describe list is not among the members handed to the parser.
    EnumColumn() {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([this](auto member) {
            members.emplace_back(member.name, static_cast<std::int64_t>(member.value));
        });
    }

private:
    std::optional<Enum> ParseElement(std::string_view piece) const override {
        return Cast(CellText::ParseEnum(piece, members));
    }
    std::optional<Enum> ParseCell(std::string_view cell) const override {
        return Cast(ParseEnumCell(*this, FullName<Enum>(), members, cell));
    }
    // Changes the type only. Whether the number is acceptable was settled by ParseEnum.
    static std::optional<Enum> Cast(std::optional<std::int64_t> number) {
        return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
    }

    CellText::EnumMembers members;
};

// Hands each piece of an array cell to `add`, and notes the pieces that it refuses.
void ReadArrayCell(const IColumn& column, std::string_view elementType, bool keepSpaces,
                   std::string_view cell, const std::function<bool(std::string_view)>& add);

// A vector of single values, written in one cell.
template <class Element>
class ArrayColumn final : public IColumn {
    // BindValue asks this before it looks at IsArray, so the array gets its cell whole although it
    // has an element column among its children.
    bool ReadsOneCell() const override { return true; }
    void Setter(void* member, std::string_view cell) const override {
        auto& array = *static_cast<std::vector<Element>*>(member);
        // The unchecked cast relies on ColumnFactory, which makes an ArrayColumn only for elements
        // that are neither collections nor records; the columns for those all derive from
        // ValueColumn.
        const auto& elements = static_cast<const ValueColumn<Element>&>(*Children.front());
        // Comes before the reading, so an empty cell leaves an empty array and not the row's
        // default.
        array.clear();
        ReadArrayCell(*this, FullName<Element>(), std::is_same_v<Element, std::string>, cell,
                      [&](std::string_view piece) {
                          std::optional<Element> value = elements.ParseElement(piece);
                          if (value) array.push_back(std::move(*value));
                          // False tells ReadArrayCell that the piece was refused, so that it can
                          // note it.
                          return value.has_value();
                      });
    }
};

// A collection whose header cells are repeated once for each element.
template <class List>
class ListColumn final : public IColumn {
    // BindValue calls this once per row, before the first element is appended, so elements from
    // the row's defaults do not stay in front of those read.
    void Clear(void* member) const override { static_cast<List*>(member)->clear(); }
};

// A record, with a header cell for each of its members.
class ClassColumn final : public IColumn {};

}  // namespace Korvin::Table::TambleCsv::Model::Columns
