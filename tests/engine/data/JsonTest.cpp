/*
 * Exercises the JSON conversion driven by FIELDS lists: what values become as text, what text is
 * accepted back, and how failures are worded. Everything gathers many member kinds in one record,
 * while Box isolates one type under the key "value" so that tables of literals can be tried
 * against it. Text goes through ToJsonText and FromJsonText; the tree route goes through ParseJson
 * and FromJsonNode and is held to the same rules. A read returns a result that must be tested
 * before it is dereferenced, with Error() giving the reason for a failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/text/DateTime.h"

namespace {

using engine::DateTime;
using engine::FromJsonNode;
using engine::FromJsonText;
using engine::ToJsonText;

// An enum travels as its underlying number: Water is written as 7 and 7 reads back as Water, so
// renumbering changes the text.
enum class eKind { None = 0, Fire = 1, Water = 7 };

struct BaseResponse {
    int Error = 0;
    FIELDS(Error)
};

struct Item {
    int itemID = 0;
    int num = 0;
    FIELDS(itemID, num)
};

struct Supporter {
    int userID = 0;
    std::string name;
    FIELDS(userID, name)
};

// One of everything, with constructor values that differ from zero so "kept" is visible.
struct Everything : BaseResponse {
    bool flag = false;
    int level = 5;
    std::int64_t bigID = 0;
    float rate = 0.5f;
    double exact = 0;
    eKind kind = eKind::Fire;
    std::string name = "default";
    DateTime time;
    Item single;
    std::vector<Item> items;
    std::optional<std::vector<int>> nullableList;
    std::shared_ptr<Item> shared;
    std::vector<std::shared_ptr<Item>> sharedItems;
    std::vector<std::vector<int>> nested;
    std::array<int, 3> fixed{};
    std::vector<bool> bits;
    std::map<std::string, std::string> dictionary;
    int questSupporterUserID = 0;

    int itemTotal() const {
        int total = 0;
        for (const Item& i : items) total += i.num;
        return total;
    }
    // Setting the supporter also records its user id, as an accessor with a side effect.
    std::shared_ptr<Supporter> supporterInfo() const { return m_Supporter; }
    // The id is taken from m_Supporter because the parameter has been moved from by then. Passing
    // null sets the id back to 0.
    void supporterInfo(std::shared_ptr<Supporter> supporter) {
        m_Supporter = std::move(supporter);
        questSupporterUserID = m_Supporter ? m_Supporter->userID : 0;
    }

    // This is also the order of the written keys, after those of the base. supporterInfo precedes
    // questSupporterUserID, so when written text is read back the setter runs first and the stored
    // id is applied after it. GETTER gives itemTotal a key in the output that reading passes over.
    FIELDS_BASE(BaseResponse, PROPERTY(supporterInfo, std::shared_ptr<Supporter>), flag, level, bigID, rate,
                exact, kind, name, time, single, items, nullableList, shared, sharedItems, nested, fixed,
                bits, dictionary, questSupporterUserID, GETTER(itemTotal))

private:
    std::shared_ptr<Supporter> m_Supporter;
};

template <class T>
struct Box {
    T value{};
    FIELDS(value)
};

TEST(JsonWriteTest, WritesEveryMemberAndGetterInListOrder) {
    Everything e;
    e.Error = 3;
    e.flag = true;
    // This is 2^53 + 1, which a double cannot hold; a detour through floating point would print
    // 9007199254740992.
    e.bigID = 9007199254740993;
    // The float is widened to double before printing, hence 0.10000000149011612, while the double
    // 0.1 below prints as 0.1.
    e.rate = 0.1f;
    e.exact = 0.1;
    e.kind = eKind::Water;
    e.name = "名前\"\\\n\x01";
    e.time = DateTime(2017, 3, 1, 4, 5, 6, 789);
    e.items = {{1, 2}, {3, 4}};
    e.sharedItems = {std::make_shared<Item>(Item{5, 6}), nullptr};
    e.nested = {{1}, {}};
    e.fixed = {7, 8, 9};
    e.bits = {true, false};
    e.dictionary = {{"message", "SampleText"}};
    e.supporterInfo(std::make_shared<Supporter>(Supporter{12, "sup"}));

    EXPECT_EQ(ToJsonText(e),
              R"({"Error":3,"supporterInfo":{"userID":12,"name":"sup"},"flag":true,"level":5,)"
              R"("bigID":9007199254740993,"rate":0.10000000149011612,"exact":0.1,"kind":7,)"
              R"("name":"名前\"\\\n\u0001","time":"2017-03-01 04:05:06","single":{"itemID":0,"num":0},)"
              R"("items":[{"itemID":1,"num":2},{"itemID":3,"num":4}],"nullableList":null,"shared":null,)"
              R"("sharedItems":[{"itemID":5,"num":6},null],"nested":[[1],[]],"fixed":[7,8,9],)"
              R"("bits":[true,false],"dictionary":{"message":"SampleText"},"questSupporterUserID":12,)"
              R"("itemTotal":6})");
}

TEST(JsonWriteTest, NumberAndStringForms) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole floats keep a ".0", and negative zero keeps its sign. 1e20f prints as the value the
    // float really stores, 100000002004087734272. Infinity has no JSON form and becomes null.
    for (const Case& c : {Case{0.1f, "0.10000000149011612"}, Case{1.0f, "1.0"}, Case{-0.0f, "-0.0"},
                          Case{1e20f, "100000002004087734272.0"}, Case{1e-10f, "1.000000013351432e-10"},
                          Case{1.0f / 0.0f, "null"}}) {
        EXPECT_EQ(ToJsonText(Box<float>{c.value}), std::string(R"({"value":)") + c.text + "}") << c.text;
    }
    EXPECT_EQ(ToJsonText(Box<std::optional<std::vector<int>>>{std::vector<int>{}}), R"({"value":[]})");
    EXPECT_EQ(ToJsonText(std::vector<int>{1, 2}), "[1,2]");
    // Malformed UTF-8 becomes U+FFFD, byte by byte, so the text stays valid JSON.
    EXPECT_EQ(ToJsonText(std::string("a\xC3(\xFF")), "\"a\xEF\xBF\xBD(\xEF\xBF\xBD\"");
}

TEST(JsonReadTest, RoundTripKeepsEveryValue) {
    Everything e;
    e.flag = true;
    e.level = -12;
    e.bigID = -9007199254740993;
    e.rate = 0.1f;
    e.exact = 1.0 / 3.0;
    e.kind = eKind::Water;
    e.name = "ユーザー 😀";
    e.time = DateTime(2016, 2, 29, 23, 59, 59);
    e.single = {9, 9};
    e.items = {{1, 2}};
    e.nullableList = std::vector<int>{};
    e.shared = std::make_shared<Item>(Item{4, 4});
    e.sharedItems = {e.shared, e.shared};
    e.nested = {{1, 2}, {}, {3}};
    e.fixed = {1, 2, 3};
    e.bits = {false, true, true};
    e.dictionary = {{"a", "1"}, {"b", ""}};
    e.supporterInfo(std::make_shared<Supporter>(Supporter{3, "s"}));

    std::string text = ToJsonText(e);
    auto read = FromJsonText<Everything>(text);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(ToJsonText(*read), text);
    EXPECT_EQ(read->rate, 0.1f);
    EXPECT_EQ(read->time, e.time);
    ASSERT_TRUE(read->nullableList.has_value());
    EXPECT_TRUE(read->nullableList->empty());
    ASSERT_NE(read->supporterInfo(), nullptr);
    EXPECT_EQ(read->supporterInfo()->name, "s");
}

// The unknown subtree holds its own "level":1, which must not leak into the member: the whole
// value is skipped, and level ends as 8 from the outer key.
TEST(JsonReadTest, UnknownKeysAreSkippedAndMissingKeysKeepConstructorValues) {
    auto read = FromJsonText<Everything>(
        R"({"unknown":{"deep":[[{"level":1}],{"x":null}]},"level":8,"other":[1,2,{"a":[]}],"more":"x",)"
        R"("itemTotal":99,"Error":4})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->level, 8);
    EXPECT_EQ(read->Error, 4);
    EXPECT_EQ(read->name, "default");
    EXPECT_EQ(read->rate, 0.5f);
    EXPECT_EQ(read->kind, eKind::Fire);
    // The computed value is written but never read back.
    EXPECT_EQ(read->itemTotal(), 0);
    EXPECT_FALSE(read->nullableList.has_value());
}

// Integers count as C++ truth values: zero is false, and non-zero is true, even -1 and the largest
// unsigned 64-bit number. A floating-point literal, a string or null is refused rather than
// converted.
TEST(JsonReadTest, BoolsFromIntegers) {
    struct Case {
        const char* json;
        bool ok;
        bool value;
    };
    for (const Case& c :
         {Case{"0", true, false}, Case{"1", true, true}, Case{"2", true, true}, Case{"-1", true, true},
          Case{"18446744073709551615", true, true}, Case{"true", true, true}, Case{"false", true, false},
          Case{"1.0", false, false}, Case{"\"true\"", false, false}, Case{"null", false, false}}) {
        auto read = FromJsonText<Box<bool>>(std::string(R"({"value":)") + c.json + "}");
        EXPECT_EQ(read.IsOk(), c.ok) << c.json;
        if (read && c.ok) {
            EXPECT_EQ(read->value, c.value) << c.json;
        }
    }
}

TEST(JsonReadTest, IntegersMustFitTheirMember) {
    struct Case {
        const char* json;
        bool ok32;
        bool ok64;
    };
    // The two flags separate the widths: 2147483648 is one past the 32-bit maximum, so it fails
    // for int and passes for int64_t. 3.0 fails for both, because the floating-point spelling
    // counts, not whether the value is whole.
    for (const Case& c : {Case{"2147483647", true, true}, Case{"-2147483648", true, true},
                          Case{"2147483648", false, true}, Case{"-2147483649", false, true},
                          Case{"9223372036854775807", false, true}, Case{"9223372036854775808", false, false},
                          Case{"-9223372036854775809", false, false}, Case{"1.5", false, false},
                          Case{"3.0", false, false}, Case{"\"5\"", false, false}, Case{"true", false, false},
                          Case{"null", false, false}, Case{"[1]", false, false}, Case{"{}", false, false}}) {
        std::string text = std::string(R"({"value":)") + c.json + "}";
        EXPECT_EQ(FromJsonText<Box<int>>(text).IsOk(), c.ok32) << c.json;
        EXPECT_EQ(FromJsonText<Box<std::int64_t>>(text).IsOk(), c.ok64) << c.json;
    }
    auto big = FromJsonText<Box<std::int64_t>>(R"({"value":-9223372036854775808})");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->value, INT64_MIN);
    EXPECT_FALSE(FromJsonText<Box<std::uint8_t>>(R"({"value":256})"));
    EXPECT_FALSE(FromJsonText<Box<unsigned>>(R"({"value":-1})"));
    auto kind = FromJsonText<Box<eKind>>(R"({"value":7})");
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->value, eKind::Water);
}

TEST(JsonReadTest, FloatsTakeTheNearestValue) {
    auto fraction = FromJsonText<Box<float>>(R"({"value":0.1})");
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->value, 0.1f);
    // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the even one,
    // 16777216. A float member thus accepts an integer it cannot hold exactly.
    auto integer = FromJsonText<Box<float>>(R"({"value":16777217})");
    ASSERT_TRUE(integer);
    EXPECT_EQ(integer->value, 16777216.0f);
    auto exact = FromJsonText<Box<double>>(R"({"value":0.10000000149011612})");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->value, static_cast<double>(0.1f));
    // 1e39 is beyond float (about 3.4e38) and 1e400 beyond double (about 1.8e308); both fail
    // instead of turning into infinity.
    EXPECT_FALSE(FromJsonText<Box<float>>(R"({"value":1e39})"));
    EXPECT_FALSE(FromJsonText<Box<double>>(R"({"value":1e400})"));
    EXPECT_FALSE(FromJsonText<Box<float>>(R"({"value":"0.5"})"));
}

TEST(JsonReadTest, DateTimesReadTheirOwnFormOnly) {
    auto read = FromJsonText<Box<DateTime>>(R"({"value":"2017-03-01 04:00:00"})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->value, DateTime(2017, 3, 1, 4, 0, 0));
    // Refused in turn: a T separator, fractional seconds, a day February does not have, an empty
    // string, a bare number and null.
    for (const char* bad : {R"("2017-03-01T04:00:00")", R"("2017-03-01 04:00:00.5")",
                            R"("2017-02-30 04:00:00")", R"("")", "20170301", "null"}) {
        EXPECT_FALSE(FromJsonText<Box<DateTime>>(std::string(R"({"value":)") + bad + "}")) << bad;
    }
}

// Null is accepted here for an optional, a pointer, a list, a string and a nested record, leaving
// the optional and pointer unset and the list and string empty. Numbers, booleans and dates refuse
// it in the tests above.
TEST(JsonReadTest, NullAgainstEmptyAndAbsent) {
    auto null = FromJsonText<Everything>(
        R"({"nullableList":null,"shared":null,"items":null,"name":null,"single":null,"sharedItems":[null]})");
    ASSERT_TRUE(null) << null.Error();
    EXPECT_FALSE(null->nullableList.has_value());
    EXPECT_EQ(null->shared, nullptr);
    EXPECT_TRUE(null->items.empty());
    EXPECT_EQ(null->name, "");
    // A null element still takes its place in the list, so positions stay aligned with the text.
    ASSERT_EQ(null->sharedItems.size(), 1u);
    EXPECT_EQ(null->sharedItems[0], nullptr);

    auto empty = FromJsonText<Everything>(R"({"nullableList":[],"shared":{"num":2}})");
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->nullableList.has_value());
    EXPECT_TRUE(empty->nullableList->empty());
    ASSERT_NE(empty->shared, nullptr);
    EXPECT_EQ(empty->shared->num, 2);

    // Each element of a shared list is an object of its own once read.
    auto shared = FromJsonText<Everything>(R"({"sharedItems":[{"num":1},{"num":1}]})");
    ASSERT_TRUE(shared);
    EXPECT_NE(shared->sharedItems[0], shared->sharedItems[1]);
}

TEST(JsonReadTest, MembersApplyInTextOrder) {
    // The accessor sets questSupporterUserID; a later key overrides it, an earlier one does not.
    auto later = FromJsonText<Everything>(R"({"supporterInfo":{"userID":12},"questSupporterUserID":5})");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->questSupporterUserID, 5);
    auto earlier = FromJsonText<Everything>(R"({"questSupporterUserID":5,"supporterInfo":{"userID":12}})");
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->questSupporterUserID, 12);
    // A repeated key: the later value wins, and a repeated object starts afresh.
    auto repeated =
        FromJsonText<Everything>(R"({"single":{"itemID":1,"num":2},"single":{"num":3},"level":1,"level":2})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->single.itemID, 0);
    EXPECT_EQ(repeated->single.num, 3);
    EXPECT_EQ(repeated->level, 2);
}

// A message is the path to the failing value, with members joined by dots and list positions
// counted from 0 in brackets, followed by the reason. A failure at the root has no path, so its
// message is the reason alone.
TEST(JsonReadTest, FailuresNameTheMemberAndKeepNoPartialValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"items":[{"num":1},{"num":3000000000}]})", "items[1].num: 3000000000 is out of range"},
             Case{R"({"nested":[[1],[2,"x"]]})", "nested[1][1]: expected an integer, found \"x\""},
             Case{R"({"fixed":[1,2]})", "fixed: expected 3 elements, found 2"},
             Case{R"({"fixed":[1,2,3,4]})", "fixed[3]: more elements than the array holds"},
             Case{R"({"single":[]})", "single: expected an object, found an array"},
             Case{R"({"time":"tomorrow"})", "time: \"tomorrow\" is not a date-time string"},
             Case{R"([])", "expected an object, found an array"},
         }) {
        auto read = FromJsonText<Everything>(c.json);
        ASSERT_FALSE(read) << c.json;
        EXPECT_EQ(read.Error(), c.message) << c.json;
    }
}

TEST(JsonReadTest, MalformedTextFailsWithTheParserMessage) {
    // Several of these begin with a good member, but a later syntax error still fails the whole
    // read.
    for (const char* text : {"", "{", R"({"level":1,})", R"({"level":1} x)", R"({'level':1})",
                             "{\"name\":\"\xFF\"}", R"({"level":01})", R"({"items":[{"num":1})"}) {
        auto read = FromJsonText<Everything>(text);
        ASSERT_FALSE(read) << text;
        EXPECT_NE(read.Error().find("parse error"), std::string::npos) << read.Error();
    }
}

// A skipper or tree walk that recursed once per bracket would need 200000 nested calls. The level
// key after the subtree shows that reading resumes at the right place.
TEST(JsonReadTest, DeepNestingUnderUnknownKeysNeedsNoStack) {
    std::string deep =
        R"({"unknown":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"level":3})";
    auto text = FromJsonText<Everything>(deep);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text->level, 3);

    auto tree = engine::ParseJson(deep);
    ASSERT_TRUE(tree) << tree.Error();
    auto node = FromJsonNode<Everything>(*tree);
    ASSERT_TRUE(node) << node.Error();
    EXPECT_EQ(node->level, 3);
}

TEST(JsonReadTest, TreesFollowTheSameRules) {
    // The two supporter keys stand in alphabetical order as well as text order, so a tree that
    // sorts its keys, as nlohmann::json does by default, still applies the 5 first and the
    // setter's 12 after it.
    const char* text = R"({"questSupporterUserID":5,"supporterInfo":{"userID":12},"flag":2,"unknown":[1],)"
                       R"("items":[{"itemID":1}],"time":"2017-03-01 04:00:00"})";
    auto tree = engine::ParseJson(text);
    ASSERT_TRUE(tree);
    auto fromTree = FromJsonNode<Everything>(*tree);
    ASSERT_TRUE(fromTree) << fromTree.Error();
    EXPECT_EQ(ToJsonText(*fromTree), ToJsonText(*FromJsonText<Everything>(text)));

    EXPECT_FALSE((FromJsonNode<Box<int>>(nlohmann::json{{"value", 2147483648LL}})));
    // In nlohmann's brace syntax a pair starting with a string becomes an object member, while {1,
    // 0.1} stays an array. Its integer node and its floating-point node must both read as float.
    auto plain = FromJsonNode<Box<std::vector<float>>>(nlohmann::json{{"value", {1, 0.1}}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->value, (std::vector<float>{1.0f, 0.1f}));

    EXPECT_EQ(engine::ToJsonNode(Box<float>{0.1f})["value"].get<double>(), static_cast<double>(0.1f));
    EXPECT_FALSE(engine::ParseJson("{]"));
}

TEST(JsonReadTest, TopLevelListsAndMaps) {
    auto list = FromJsonText<std::vector<int>>("[-1,2,3,-1,0]");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<int>{-1, 2, 3, -1, 0}));
    auto map = FromJsonText<std::map<std::string, std::string>>(R"({"message":"SampleText"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("message"), "SampleText");
    EXPECT_FALSE((FromJsonText<std::map<std::string, std::string>>(R"({"message":1})")));
}

}  // namespace
