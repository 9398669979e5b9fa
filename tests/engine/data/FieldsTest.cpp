/*
 * Tests records that list their fields through macros and hand them one by one to a visitor, with
 * a name, a value or setter, and options. A const record offers what can be read, a mutable one
 * what can be assigned, so the two visits give different lists for the same type. Recorder notes
 * what arrives, Assign writes through it, and the checks compare names, order and flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"

namespace {

struct Base {
    int Error = 0;
    FIELDS(Error)
};

// Combines the kinds of entry: a plain member, a member with XML names, a getter, a getter and
// setter pair, and a setter alone.
struct Derived : Base {
    int count = 2;
    std::vector<int> list;
    std::string stored;
    int twice() const { return count * 2; }
    std::string label() const { return stored; }
    // The prefix shows that a value came through this method and was not written straight into
    // stored.
    void label(std::string text) { stored = "set:" + text; }
    void FlagStr(std::string text) { stored = std::move(text); }
    FIELDS_BASE(Base, count, FIELD(list, engine::XmlArray("item", "items")), GETTER(twice),
                PROPERTY(label, std::string), SETTER(FlagStr, std::string, engine::XmlElement("flags")))
};

// The boundary case of a record whose field list has no entries.
struct Empty {
    FIELDS()
};

// Holds 64 entries, and each default equals the number in the member's name, so a skipped or
// repeated entry changes the sum.
struct Wide {
    int f0 = 0;
    int f1 = 1;
    int f2 = 2;
    int f3 = 3;
    int f4 = 4;
    int f5 = 5;
    int f6 = 6;
    int f7 = 7;
    int f8 = 8;
    int f9 = 9;
    int f10 = 10;
    int f11 = 11;
    int f12 = 12;
    int f13 = 13;
    int f14 = 14;
    int f15 = 15;
    int f16 = 16;
    int f17 = 17;
    int f18 = 18;
    int f19 = 19;
    int f20 = 20;
    int f21 = 21;
    int f22 = 22;
    int f23 = 23;
    int f24 = 24;
    int f25 = 25;
    int f26 = 26;
    int f27 = 27;
    int f28 = 28;
    int f29 = 29;
    int f30 = 30;
    int f31 = 31;
    int f32 = 32;
    int f33 = 33;
    int f34 = 34;
    int f35 = 35;
    int f36 = 36;
    int f37 = 37;
    int f38 = 38;
    int f39 = 39;
    int f40 = 40;
    int f41 = 41;
    int f42 = 42;
    int f43 = 43;
    int f44 = 44;
    int f45 = 45;
    int f46 = 46;
    int f47 = 47;
    int f48 = 48;
    int f49 = 49;
    int f50 = 50;
    int f51 = 51;
    int f52 = 52;
    int f53 = 53;
    int f54 = 54;
    int f55 = 55;
    int f56 = 56;
    int f57 = 57;
    int f58 = 58;
    int f59 = 59;
    int f60 = 60;
    int f61 = 61;
    int f62 = 62;
    int f63 = 63;
    FIELDS(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
           f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41,
           f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61,
           f62, f63)
};

// Records what a visit passes: the name, whether the entry is a setter, and its options.
struct Entry {
    std::string name;
    bool setter = false;
    engine::FieldOptions options;
};

struct Recorder {
    std::vector<Entry> entries;
    template <class U>
    void operator()(const char* name, U&&, const engine::FieldOptions& options) {
        // For an lvalue, U is deduced as a reference type. Reference and const are removed first
        // so that the trait sees the plain type.
        entries.push_back({name, engine::IsFieldSetter<std::remove_cvref_t<U>>::value, options});
    }
};

std::vector<std::string> Names(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.name);
    return names;
}

// For int members the plain overload wins over the template, as C++ prefers a non-template when
// both match equally well. Other members fall to the empty template.
struct Assign {
    void operator()(const char* name, int& member, const engine::FieldOptions&) {
        if (std::string(name) == "count") member = 7;
    }
    template <class U>
    void operator()(const char*, U&, const engine::FieldOptions&) {}
    template <class F>
    void operator()(const char* name, engine::FieldSetter<std::string, F> setter,
                    const engine::FieldOptions&) {
        // FlagStr's setter also takes a string and arrives here after label. Without the name
        // check it would replace "set:x" with "x".
        if (std::string(name) == "label") setter.Set("x");
    }
};

TEST(FieldsTest, ConstVisitSeesReadableEntriesBaseFirst) {
    // Being const, the record can only be visited through the const form of VisitFields.
    const Derived record;
    Recorder recorder;
    record.VisitFields(recorder);
    // FlagStr is missing because it has no value to read; the base's Error comes ahead of
    // Derived's own entries.
    EXPECT_EQ(Names(recorder.entries),
              (std::vector<std::string>{"Error", "count", "list", "twice", "label"}));
    EXPECT_FALSE(recorder.entries[1].options.computed);
    EXPECT_TRUE(recorder.entries[3].options.computed);
    EXPECT_TRUE(recorder.entries[4].options.computed);
    EXPECT_STREQ(recorder.entries[2].options.xmlName, "items");
    EXPECT_STREQ(recorder.entries[2].options.xmlItemName, "item");
}

TEST(FieldsTest, MutableVisitSeesAssignableEntriesAndSettersReachTheRecord) {
    Derived record;
    Recorder recorder;
    record.VisitFields(recorder);
    // Here twice is missing, since nothing can be assigned to it, and label appears through its
    // setter.
    EXPECT_EQ(Names(recorder.entries),
              (std::vector<std::string>{"Error", "count", "list", "label", "FlagStr"}));
    EXPECT_TRUE(recorder.entries[3].setter);
    EXPECT_TRUE(recorder.entries[4].setter);
    EXPECT_STREQ(recorder.entries[4].options.xmlName, "flags");

    // Members arrive by reference, setters call the record's own method.
    record.VisitFields(Assign{});
    // Assign wrote 7 over the default 2 through the reference it received.
    EXPECT_EQ(record.count, 7);
    EXPECT_EQ(record.stored, "set:x");
}

TEST(FieldsTest, EmptyAndWideRecords) {
    Recorder none;
    Empty().VisitFields(none);
    EXPECT_TRUE(none.entries.empty());

    const Wide wide;
    int sum = 0;
    std::vector<std::string> names;
    // The visitor takes just const int&, which is enough because all the members of Wide are int.
    wide.VisitFields([&](const char* name, const int& value, const engine::FieldOptions&) {
        names.push_back(name);
        sum += value;
    });
    ASSERT_EQ(names.size(), 64u);
    EXPECT_EQ(names.front(), "f0");
    EXPECT_EQ(names.back(), "f63");
    // The numbers 0 to 63 add up to 2016.
    EXPECT_EQ(sum, 63 * 64 / 2);
}

// Checked at compile time: a type with a field list satisfies the concept, and an ordinary class
// such as std::string does not.
static_assert(engine::FieldRecord<Derived>);
static_assert(!engine::FieldRecord<std::string>);

}  // namespace
