/*
 * Checks the conversion between JSON text and described structs, and the parser beneath it. Bag
 * has a field of each kind that the conversion is tried on, so one round trip covers them
 * together, while further tests feed it loose input, input that must fail with a useful message,
 * and documents whose result is compared with the library's own parser.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

enum class Rank { Low, High };
BOOST_DESCRIBE_ENUM(Rank, Low, High)

struct Item {
    int Count = 1;
};
BOOST_DESCRIBE_STRUCT(Item, (), (Count))

struct Bag : Item {
    std::string Name;
    float Weight = 0;
    Rank Grade = Rank::Low;
    std::optional<DateTime> Found;
    std::vector<Item> Items;
    std::map<int, bool> Seen;
    std::shared_ptr<Item> Best;
    std::array<int, 2> Size{};
};
// Item is named as the base, so its Count is read and written like a member of Bag itself, ahead
// of Bag's own.
BOOST_DESCRIBE_STRUCT(Bag, (Item), (Name, Weight, Grade, Found, Items, Seen, Best, Size))

TEST(Json, RecordsRoundTrip) {
    const std::string text = R"({"Count":2,"Name":"é","Weight":0.1,"Grade":1,"Found":"2025-03-07T16:05:09Z",)"
                             R"("Items":[{"Count":3}],"Seen":{"4":true},"Best":null,"Size":[5,6]})";
    // Comparing texts rather than values also pins the order of members, the shortest form of 0.1
    // as a float, the unescaped é and the enum written as a number.
    EXPECT_EQ(ToJsonText(FromJsonText<Bag>(text)), text);
}

TEST(Json, ReadsWhatServersCommonlySend) {
    const auto bag =
        FromJsonText<Bag>(R"({"name":null,"grade":"high","Items":null,"Best":{"Count":"7"},"x":1})");
    // Count is absent at the top level and keeps the default of its declaration. The nulls, the
    // unknown "x", the names in another case and the number in quotes must all be accepted too.
    EXPECT_EQ(bag.Count, 1);
    EXPECT_EQ(bag.Grade, Rank::High);
    EXPECT_EQ(bag.Best->Count, 7);
}

TEST(Json, ErrorsNameThePlace) {
    // The expected text is a part of the message. 2147483648 is one more than an int holds, and
    // the last case is well formed, so its depth of 201 alone is at fault.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Items":[{},{"Count":"x"}]})", "$.Items[1].Count: expected a whole number, found string"},
        {R"({"Count":2147483648})", "$.Count"},
        {R"({"Count":1.5})", "$.Count"},
        {R"({"Grade":"Middle"})", "a member of Rank"},
        {R"({"Size":[1,2,3]})", "an array of 2"},
        {"null", "$: expected an object"},
        {"{\n\"a", "line 2"},
        {std::string(100000, '['), "nested more than 200 deep"},
        {std::string(201, '[') + std::string(201, ']'), "nested more than 200 deep"}};
    for (const auto& [text, expected] : cases) {
        try {
            FromJsonText<Bag>(text);
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << expected;
        } catch (const JsonException& error) {
            EXPECT_TRUE(Contains(error.Message(), expected)) << error.Message();
        }
    }
    // Exactly 200 levels are still within the limit.
    EXPECT_NO_THROW(ParseJson(std::string(200, '[') + std::string(200, ']')));
}

// The reader builds objects by itself, to keep wide ones fast: it must build what the library's own does,
// down to the order of the members and the one of a repeated name that counts.
TEST(Json, ReadsEveryDocumentAsTheLibraryDoes) {
    const std::string texts[] = {
        R"({})",
        R"([])",
        R"("é\u00e9\n")",
        R"(-0.5)",
        R"(18446744073709551615)",
        R"({"b":1,"a":[{"z":null,"y":true},[],{}],"c":{"d":{"e":-3}}})",
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":1},"b":[1],"a":{"y":2},"c":0,"b":null,"a":[3]})",
        R"([{"k":1,"k":2,"j":0},{"k":{"k":1,"k":2}}])",
        R"({"":1,"\u0041":2,"A":3})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const Json read = ParseJson(text);
        const Json expected = Json::parse(text);
        EXPECT_EQ(read, expected);
        // The written form also tells apart what equality may let pass, such as 3 and 3.0.
        EXPECT_EQ(read.dump(), expected.dump());
    }
    const std::string secret = R"({"password":"hunter2" "x"})";
    try {
        ParseJson(secret);
        ADD_FAILURE();
    } catch (const JsonException& error) {
        // Column 25 is the closing quote of "x", the end of the token that should not be there.
        // The message gives the place without quoting the text before it, which may be private.
        EXPECT_TRUE(Contains(error.Message(), "line 1, column 25")) << error.Message();
        EXPECT_FALSE(Contains(error.Message(), "hunter2")) << error.Message();
    }
}

}  // namespace
}  // namespace Engine
