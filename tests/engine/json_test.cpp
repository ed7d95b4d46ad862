/*
 * Checks that JSON text keeps its order and number spelling through parsing and printing, that
 * malformed or excessive text becomes null, and that values can be edited in place. Step and
 * Lesson then carry values into plain structs and back.
 */
#include "engine/json/mapping.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(Json, KeepsOrderAndSpelling) {
    const Json json =
        Json::parse(R"( { "z1" : "\\frac\u00bd \"q\"", "a": [ -1.50, true, null, {}, "7" ], "b": 2e3 } )");
    EXPECT_EQ(json.print(), R"({"z1":"\\frac\u00bd \"q\"","a":[-1.50,true,null,{},"7"],"b":2e3})");
    EXPECT_EQ(json["z1"].text(), R"(\\frac\u00bd \q\)");
    EXPECT_EQ(json["z1"].string(), "\\frac½ \"q\"");
    EXPECT_EQ(json["a"][0].number(), -1.5);
    EXPECT_FALSE(json["a"][0].integer());
    EXPECT_EQ(json["a"][1].boolean(), true);
    EXPECT_EQ(json["a"][4].integer(), 7);
    EXPECT_EQ(json["missing"][3]["deeper"].text(), "null");
}

TEST(Json, MalformedOrExcessiveTextIsNull) {
    const std::string whole = R"({"a":[1,"x\u00e9",{"b":null}]})";
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(Json::parse(whole.substr(0, length)).isNull()) << length;
    EXPECT_TRUE(Json::parse(whole + "x").isNull());
    EXPECT_TRUE(Json::parse(std::string(200'000, '[') + std::string(200'000, ']')).isNull());
    EXPECT_TRUE(Json::parse('"' + std::string(Json::maxBytes, 'x') + '"').isNull());
}

TEST(Json, IsEditedInPlace) {
    Json json = Json::parse(R"({"a":1,"b":{"c":2,"d":3}})");
    json.find("b")->remove("c");
    // A key already present keeps its place and takes the new value; \xFF is not valid UTF-8 and
    // prints as U+FFFD.
    json.add("a", "line\n\x01\xFF");
    json.add("e", Json());
    json.find("e")->push(false);
    EXPECT_EQ(json.print(), "{\"a\":\"line\\n\\u0001\uFFFD\",\"b\":{\"d\":3},\"e\":[false]}");
    // The value assigned comes from inside the target, so it must survive the replacing of the old
    // content.
    json = json["b"];
    EXPECT_EQ(json.print(), R"({"d":3})");
}

struct Step {
    float time = 0.1f;
    std::string operator_ = "+";
    TOLVAN_FIELDS(time, operator_)
};

struct Lesson {
    int id = 5;
    std::vector<Step> steps;
    std::vector<bool> marks;
    std::optional<Step> last;
    Json extra;
    TOLVAN_FIELDS(id, steps, marks, last, extra)
};

TEST(JsonMapping, ReadsWhatFitsAndWritesEveryField) {
    // An object does not fit id, which stays 5, and null leaves time at 0.1, while the string "2"
    // is read as 2. The output follows TOLVAN_FIELDS, not the order of the input.
    const auto lesson = fromJson<Lesson>(Json::parse(
        R"({"extra":{"k":[1]},"id":{},"steps":[{"time":"2","operator":"\u00d7"},{"time":null}],"marks":[true]})"));
    EXPECT_EQ(toJson(lesson).print(),
              R"({"id":5,"steps":[{"time":2,"operator":"×"},{"time":0.1,"operator":"+"}],)"
              R"("marks":[true],"last":null,"extra":{"k":[1]}})");
    EXPECT_EQ(fromJson<Lesson>(Json::parse(R"({"last":{"time":3}})")).last.value().time, 3);
}

} // namespace
} // namespace tolvan
