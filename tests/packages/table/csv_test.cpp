/*
 * Runs the CSV reader from raw text up to described structs: cutting cells, finding the header,
 * converting values, checking bounds and binding nested records. The structs in CsvRows are the
 * row shapes, and the attribute specializations exclude one member or limit its range. The
 * conversion tests go through Read, which puts one cell into a one-row table for Holder. A cell
 * that cannot be converted does not throw but leaves the member's default, so those tests look at
 * the value and the captured log together.
 */
#include <gmock/gmock.h>

#include "packages/logging/klogger.h"
#include "packages/table/csv/csv_convert.h"
#include "tests/support/engine/engine_test.h"

namespace CsvRows {

enum class Element { None = 0, Fire = 1, Ice = 2 };
BOOST_DESCRIBE_ENUM(Element, None, Fire, Ice)

struct Named {
    int Id = 0;
    // Not empty, so that a member no column was bound to can be told from one filled by an empty
    // cell.
    std::string Name = "unset";
    double Cache = 0;
};
BOOST_DESCRIBE_STRUCT(Named, (), (Id, Name, Cache))

template <class T>
struct Holder {
    int Id = 0;
    T Value{};
    BOOST_DESCRIBE_CLASS(Holder, (), (Id, Value), (), ())
};

struct Reward {
    int Item = 0;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (Item, Count))

struct Bounded {
    int Id = 0;
    // Lies outside the accepted range of 5 to 10, so a refused cell shows as -1.
    int Low = -1;
};
BOOST_DESCRIBE_STRUCT(Bounded, (), (Id, Low))

struct Tree {
    // The type contains itself, so a walk over its members to find columns would never end; the
    // last test expects it to be refused.
    std::vector<Tree> Branches;
};
BOOST_DESCRIBE_STRUCT(Tree, (), (Branches))

}  // namespace CsvRows

namespace Korvin::Table::TambleCsv {

// No header here has a Cache column, and double is a type the converter refuses, so Named can load
// only with this member left out.
template <>
inline constexpr bool CsvIgnoreAttribute<&CsvRows::Named::Cache> = true;
// Applies to this one instantiation: Read<std::int64_t> takes nothing below 1, while Read<int>
// still accepts -1000.
template <>
inline constexpr CsvConstraintAttribute CsvConstraint<&CsvRows::Holder<std::int64_t>::Value>{.MinValue = 1};
// Cut to 32 bits, these are 5 and 10.
template <>
inline constexpr CsvConstraintAttribute CsvConstraint<&CsvRows::Bounded::Low>{.MinValue = (1LL << 32) + 5,
                                                                              .MaxValue = (1LL << 33) + 10};

namespace {

using namespace CsvRows;
using CsvConvert::DeserializeArray;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

// Returns the first row only, copied into strings that outlive the local stream.
Texts Cells(std::string_view text) {
    IO::CsvStream stream(text);
    stream.Read();
    const auto cells = stream.GetRowData();
    return {cells.begin(), cells.end()};
}

// The cell is pasted in as raw CSV, so a test that needs a comma or a leading blank kept has to
// quote it. The second line is skipped as the type row, and at(0) throws if no data row came out.
template <class T>
T Read(const std::string& cell) {
    return DeserializeArray<Holder<T>>("Id,Value\ntypes\n1," + cell).at(0).Value;
}

TEST(Csv, CutsRowsByTheFilesOwnQuotingRules) {
    // Unquoted cells lose leading blanks but keep trailing ones, and text around a quoted part is
    // dropped. Escaped quotes keep their backslash. Inside quotes each run of line breaks becomes
    // a single \n, so the empty line between a and b disappears.
    const std::pair<const char*, Texts> cases[] = {
        {"1, abc", {"1", "abc"}},
        {"1,abc ,,", {"1", "abc ", "", ""}},
        {"   ", {""}},
        {R"(1,x"a,b"y,c)", {"1", "a,b", "c"}},
        {R"(1,"abc")", {"1", "abc"}},
        {R"(1,"abc" )", {"1", "abc\""}},
        {R"(1,"abc"é)", {"1", "abc\""}},
        {R"("a\"b\"c",d)", {R"(a\"b\"c)", "d"}},
        {"1,\"a\r\n\r\nb\nc\",2\n3", {"1", "a\nb\nc", "2"}},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(Cells(text), cells) << text;
}

// Both failures name the reader of the row, which only a formatted line shows.
TEST(Csv, RefusesQuotesThatDoNotClose) {
    const bool wasFormatting = LogUtil::IsFormattingEnabled.exchange(true);
    // A shared_ptr calls its deleter even for a null pointer, which a unique_ptr would not do, so
    // the old setting comes back however the test ends.
    const std::shared_ptr<void> restore(
        nullptr, [wasFormatting](void*) { LogUtil::IsFormattingEnabled = wasFormatting; });
    EXPECT_THAT([] { Cells("1,\"a\n2,b"); }, ThrowsMessage<Engine::ArgumentException>(
                                                 AllOf(HasSubstr("line.0"), HasSubstr("GetRowData"))));
    // The closing quote directly follows an escaped one, which is refused; with a c between the
    // two, the same text is accepted in the test above.
    EXPECT_THAT([] { Cells(R"("a\"b\"",c)"); },
                ThrowsMessage<Engine::ArgumentException>(
                    AllOf(HasSubstr("invalid csv file format!"), HasSubstr("GetRowData"))));
}

TEST(Csv, DataStartsAtTheThirdLineThatIsNotEmpty) {
    // Mixes all three line endings. Without the empty lines there remain the header, the type row
    // and two data rows; the surplus third cell is ignored.
    const auto rows = DeserializeArray<Named>("Id,Name\r\n\r\nint,string\r1,a,surplus\n\n2,b\n");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Name + rows[1].Name, "ab");
    EXPECT_TRUE(DeserializeArray<Named>("Id,Name").empty());
    EXPECT_THAT([] { DeserializeArray<Named>("Id,Name\ntypes\n7"); },
                ThrowsMessage<Engine::ArgumentOutOfRangeException>(HasSubstr("Named.Name")));
}

TEST(Csv, TheHeaderNamesEveryColumnAndNoOther) {
    for (const char* header : {"Id,Name,~Note", "Id,Note~,Name", "Id,Name,", "remark\nId,Name"}) {
        EXPECT_NO_THROW(DeserializeArray<Named>(header)) << header;
    }
    // An empty column passes at the end but not in the middle, names must match in case and
    // blanks, and a member that takes one cell may not have two columns.
    for (const char* header :
         {"Id,Name,Note", "Id,Name,Note~", "Id,,Name", " Id,Name", "Id,name", "Id,Name,Name"}) {
        EXPECT_THROW(DeserializeArray<Named>(header), CsvMissingMemberException) << header;
    }
    // Here no line is recognized as the header at all, hence the other exception. A blank after Id
    // hides the header, while a blank before it gets as far as the member check above.
    for (const char* header : {"", "Id", "id,Name", "Id ,Name"}) {
        EXPECT_THROW(DeserializeArray<Named>(header), CsvNotFoundHeaderRowException) << header;
    }
    EXPECT_THAT([] { DeserializeArray<Named>("Id,Note"); },
                ThrowsMessage<CsvMissingMemberException>(
                    testing::ContainsRegex("^Named\\] .*\n- Name\n.*\n- Note$")));
    EXPECT_EQ(DeserializeArray<Named>("Id,Note\ntypes\n1,a", {EMissingMemberHandling::IGNORE})[0].Name,
              "unset");
}

TEST(Csv, ConvertsCells) {
    const Testing::LogCapture log;
    EXPECT_EQ(Read<int>(R"("-1,000")"), -1000);
    EXPECT_EQ(Read<int>(""), 0);
    EXPECT_EQ(Read<std::int64_t>("+5000000000"), 5'000'000'000);
    EXPECT_EQ(Read<float>("2.5"), 2.5f);
    EXPECT_EQ(Read<float>(R"("2,5")"), 25);
    EXPECT_TRUE(Read<bool>("TRUE"));
    EXPECT_FALSE(Read<bool>("yes"));
    EXPECT_EQ(Read<Element>("Ice  "), Element::Ice);
    // Names joined by a comma are combined as flags: 1 | 2 = 3, a value the enum does not name.
    EXPECT_EQ(Read<Element>(R"("Fire, Ice")"), Element(3));
    EXPECT_EQ(Read<Element>("77"), Element(77));
    EXPECT_EQ(Read<Engine::DateTime>("-"), Engine::DateTime());
    EXPECT_EQ(Read<Engine::DateTime>("2025-01-02T09:00:00+09:00"), Engine::DateTime(2025, 1, 2));
    // Number lists drop empty pieces and tolerate a blank before a number; the string list below
    // keeps both as written.
    EXPECT_THAT(Read<std::vector<int>>("1| 2||3|"), ElementsAre(1, 2, 3));
    EXPECT_THAT(Read<std::vector<bool>>("true|False"), ElementsAre(true, false));
    EXPECT_THAT(Read<Texts>("a|| b"), ElementsAre("a", "", " b"));
    EXPECT_TRUE(Read<Texts>("").empty());
    EXPECT_EQ(log.Text(), "");
}

TEST(Csv, ADateCellIsUniversalTimeAndAnElementKeepsTheGeneralReading) {
    using Engine::DateTime;
    using Engine::DateTimeKind;
    const DateTime nine(2025, 1, 2, 9, 0, 0, DateTimeKind::Utc);
    const DateTime midnight(2025, 1, 2, 0, 0, 0, DateTimeKind::Utc);
    const struct {
        const char* Text;
        bool IsElement;
        DateTime Expected;
    } cases[] = {
        {"2025-01-02T09:00:00", false, nine},
        {"2025-01-02T09:00:00+09:00", false, midnight},
        {"2025-01-02T09:00:00Z", false, nine},
        {"2025-01-02T09:00:00", true, DateTime(nine.Ticks)},
        {"2025-01-02T09:00:00+09:00", true, midnight.ToLocalTime()},
    };
    // The same text reads differently by place: 09:00+09:00 becomes midnight universal time in a
    // date cell, but that moment in local time as a list element.
    for (const auto& [text, isElement, expected] : cases) {
        const DateTime read = isElement ? Read<std::vector<DateTime>>(text).at(0) : Read<DateTime>(text);
        EXPECT_EQ(read.Ticks, expected.Ticks) << text << (isElement ? " as an element" : "");
        EXPECT_EQ(read.Kind, expected.Kind) << text << (isElement ? " as an element" : "");
    }
}

TEST(Csv, TheBoundsOfAWholeNumberAreCutToItsWidth) {
    const Testing::LogCapture log;
    // Both limits are inclusive: 4 and 11 are refused, 5 and 10 pass. With the bounds left at 64
    // bits no int could reach the minimum, and all four rows would be refused.
    const auto rows = DeserializeArray<Bounded>("Id,Low\ntypes\n1,4\n2,5\n3,10\n4,11");
    std::vector<int> read;
    for (const Bounded& row : rows) read.push_back(row.Low);
    EXPECT_THAT(read, ElementsAre(-1, 5, 10, -1));
    EXPECT_THAT(log.Text(Engine::Log::Severity::Warning), HasSubstr("value:[4], range:(5 ~ 10)"));
}

// The value in left is what must remain after the refusal: the type's default, or for a list the
// elements that did convert.
template <class T>
void ExpectRefused(const std::string& cell, const char* warning, T left = {}) {
    const Testing::LogCapture log;
    EXPECT_EQ(Read<T>(cell), left) << cell;
    EXPECT_THAT(log.Text(Engine::Log::Severity::Warning), HasSubstr(warning));
}

TEST(Csv, ACellThatDoesNotConvertKeepsTheDefaultAndIsReportedOnce) {
    // Quoted because the cutter would otherwise drop the blank, and the number would then convert.
    ExpectRefused<int>(R"(" 5")", "[Value] Int32.TryParse에 실패했습니다. value:[ 5]");
    ExpectRefused<int>("3000000000", "Int32.TryParse");
    ExpectRefused<int>("1.0", "Int32.TryParse");
    ExpectRefused<float>("1e3", "Single.TryParse");
    ExpectRefused<std::int64_t>("-4", "value:[-4], range:(1 ~ )");
    ExpectRefused<Element>("fire", "enumType:CsvRows::Element, value:[fire]");
    ExpectRefused<std::vector<int>>("1|x", "Column : [Value], value:[1|x]", {1});

    const Testing::LogCapture log;
    Read<int>("1");
    EXPECT_EQ(log.Text(), "");
}

TEST(Csv, BindsRecordsAndRepeatedHeaders) {
    // The cells are 1, 2|3 and 4. A list of plain values is read from the first Value column
    // alone, so the 4 is not appended.
    EXPECT_THAT(DeserializeArray<Holder<std::vector<int>>>("Id,Value,Value\ntypes\n1,2|3,4")[0].Value,
                ElementsAre(2, 3));
    EXPECT_EQ(DeserializeArray<Holder<Reward>>("Id,Count,Item\ntypes\n1,2,3")[0].Value.Item, 3);
    // For a list of records the repeated headers form groups instead: (2,3) and (4,5) become two
    // rewards.
    const auto rewards =
        DeserializeArray<Holder<std::list<Reward>>>("Id,Item,Count,Item,Count\ntypes\n1,2,3,4,5")[0].Value;
    ASSERT_EQ(rewards.size(), 2);
    EXPECT_EQ(rewards.back().Count, 5);
    EXPECT_THAT([] { DeserializeArray<Holder<Reward>>("Id,Item"); },
                ThrowsMessage<CsvMissingMemberException>(HasSubstr("- Value.Count")));
}

TEST(Csv, RefusesMembersThatNoCellCanFillEveryTime) {
    // Tried twice on purpose: whatever is remembered about the type after the first refusal must
    // not let the second attempt through.
    EXPECT_THROW(Read<double>("1"), UnexpectedColumnTypeException);
    EXPECT_THROW(Read<double>("1"), UnexpectedColumnTypeException);
    EXPECT_THAT([] { Read<std::vector<double>>("1"); },
                ThrowsMessage<UnexpectedColumnTypeException>(testing::EndsWith("path:Value, type:double[]")));
    EXPECT_THROW(Read<Tree>("1"), UnexpectedColumnTypeException);
}

}  // namespace
}  // namespace Korvin::Table::TambleCsv
