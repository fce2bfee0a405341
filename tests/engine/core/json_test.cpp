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
BOOST_DESCRIBE_STRUCT(Bag, (Item), (Name, Weight, Grade, Found, Items, Seen, Best, Size))

TEST(Json, RecordsRoundTrip) {
    const std::string text = R"({"Count":2,"Name":"é","Weight":0.1,"Grade":1,"Found":"2025-03-07T16:05:09Z",)"
                             R"("Items":[{"Count":3}],"Seen":{"4":true},"Best":null,"Size":[5,6]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Bag>(text)), text);
}

TEST(Json, ReadsWhatServersCommonlySend) {
    const auto bag =
        FromJsonText<Bag>(R"({"name":null,"grade":"high","Items":null,"Best":{"Count":"7"},"x":1})");
    EXPECT_EQ(bag.Count, 1);
    EXPECT_EQ(bag.Grade, Rank::High);
    EXPECT_EQ(bag.Best->Count, 7);
}

TEST(Json, ErrorsNameThePlace) {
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
            ADD_FAILURE() << expected;
        } catch (const JsonException& error) {
            EXPECT_TRUE(Contains(error.Message(), expected)) << error.Message();
        }
    }
    EXPECT_NO_THROW(ParseJson(std::string(200, '[') + std::string(200, ']')));
}

}  // namespace
}  // namespace Engine
