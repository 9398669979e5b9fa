#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/BinaryMessage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

HogeMessage Hoge(std::string text, std::vector<std::int16_t> int16s = {}) {
    HogeMessage hoge;
    hoge.int8Data = 1;
    hoge.int16Data = 2;
    hoge.int32Data = 4;
    hoge.stringData = std::move(text);
    hoge.int16DataArray = std::move(int16s);
    return hoge;
}

template <class T>
Bytes Write(const T& record) {
    MessageWriter writer;
    record.Serialize(writer);
    EXPECT_TRUE(writer.IsOk());
    return writer.GetBuffer();
}

// The message the binary self-test sends.
TestMessage Sample() {
    TestMessage m;
    static_cast<HogeMessage&>(m) = Hoge("test");
    m.int8DataArray = {1};
    m.int32DataArray = {4, 5, 6, 7};
    m.stringDataArray = {"foo", "bar", "hoge"};
    m.hogeData = Hoge("test", {2, 3});
    m.hogeData.int8DataArray = {1};
    m.hogeData.int32DataArray = {4, 5, 6, 7};
    m.hogeData.stringDataArray = {"foo", "bar", "hoge"};
    return m;
}

}  // namespace

TEST(BinaryMessageTest, TheLayoutIsLittleEndianWithSixteenBitCounts) {
    EXPECT_EQ(Write(Hoge("abc")), (Bytes{0x01, 0x02, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x61,
                                         0x62, 0x63, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    const Bytes kana = Write(Hoge("あい"));
    EXPECT_EQ(kana[7], 6);
    EXPECT_EQ(kana[8], 0);

    const Bytes sample = Write(Sample());
    EXPECT_EQ(sample.size(), 114u);
    EXPECT_EQ(Write(Sample().hogeData).size(), 58u);
    EXPECT_EQ(sample[112], 0);
    EXPECT_EQ(sample[113], 0);

    MessageWriter negative;
    negative.WriteInt16(-2);
    negative.WriteInt32(-1);
    EXPECT_EQ(negative.GetBuffer(), (Bytes{0xfe, 0xff, 0xff, 0xff, 0xff, 0xff}));
}

TEST(BinaryMessageTest, AWrittenMessageReadsBackEqual) {
    TestMessage sent = Sample();
    sent.int8Data = 255;
    sent.int16Data = -32768;
    sent.int32Data = -2147483647 - 1;
    sent.hogeDataArray = {Hoge("x"), Hoge("", {-1})};
    MessageReader reader(Write(sent));
    TestMessage got;
    got.hogeDataArray = {Hoge("left over")};
    got.Deserialize(reader);
    EXPECT_TRUE(reader.IsOk());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(got, sent);
}

// Damaged data fails the reader; it never reads past the data nor makes a huge array.
TEST(BinaryMessageTest, ShortDataAndNegativeCountsFailTheReader) {
    const Bytes whole = Write(Sample());
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes negative = whole;
    negative[7] = 0xff;  // stringData's count: -1
    negative[8] = 0xff;
    Bytes huge = whole;
    huge[13] = 0xff;  // int8DataArray's count: 32767, past the data
    huge[14] = 0x7f;
    const Case cases[] = {
        {"empty", {}},
        {"cut in a value", Bytes(whole.begin(), whole.begin() + 5)},
        {"cut in a string", Bytes(whole.begin(), whole.begin() + 10)},
        {"cut before the last count", Bytes(whole.begin(), whole.end() - 1)},
        {"negative count", negative},
        {"count past the data", huge},
    };
    for (const Case& c : cases) {
        MessageReader reader(c.bytes);
        TestMessage got;
        got.Deserialize(reader);
        EXPECT_FALSE(reader.IsOk()) << c.what;
    }
}

TEST(BinaryMessageTest, WhatTheLayoutCannotCarryFailsTheWriter) {
    HogeMessage longText = Hoge(std::string(MessageWriter::kMaxCount + 1, 'a'));
    MessageWriter text;
    longText.Serialize(text);
    EXPECT_FALSE(text.IsOk());

    HogeMessage longest = Hoge(std::string(MessageWriter::kMaxCount, 'a'));
    longest.int32DataArray.assign(MessageWriter::kMaxCount, 7);
    MessageReader reader(Write(longest));
    HogeMessage got;
    got.Deserialize(reader);
    EXPECT_TRUE(reader.IsOk());
    EXPECT_EQ(got, longest);

    TestMessage many;
    many.hogeDataArray.resize(MessageWriter::kMaxCount + 1);
    MessageWriter records;
    many.Serialize(records);
    EXPECT_FALSE(records.IsOk());
}
