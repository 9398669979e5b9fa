// The unfinished-purchase backup in the key-value store: its stored form, what it refuses and
// what its lookups answer.
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/KeyValueStore.h"
#include "payment/PaymentBackUp.h"

namespace {

// The same default store that PaymentBackUp works on, so a test can check or plant raw keys behind
// its back.
engine::KeyValueStore& Kv() {
    return engine::KeyValueStore::Default();
}

class PaymentBackUpTest : public ::testing::Test {
protected:
    // Entries left by another test would shift the counts and slot numbers checked below. A failed
    // ASSERT here also keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(Kv().DeleteAll()); }
};

}  // namespace

TEST_F(PaymentBackUpTest, StoredKeysStayDenseAndReceiptsReadBackUnchanged) {
    const std::string receipt = R"({"orderId":"GPA.1","productId":"石","note":"魔獣石 ✓"})";
    {
        // The writer goes out of scope before the keys are read, so the checks see what reached
        // the store and not what an object still holds.
        PaymentBackUp backup;
        ASSERT_TRUE(backup.SaveReceipt("1-1", "item1", ""));
        ASSERT_TRUE(backup.SaveReceipt("1-2", "item2", ""));
        ASSERT_TRUE(backup.UpdateReceipt("1-2", "item2", receipt));
        // Removing the first of two entries must close the gap: 1-2 moves from slot 1 to slot 0,
        // which the itemT0, itemP0 and itemR0 checks below show.
        ASSERT_TRUE(backup.Delete("1-1"));
    }
    EXPECT_EQ(Kv().GetInt("PlaymentNum"), 1);
    EXPECT_EQ(Kv().GetString("itemT0"), "1-2");
    EXPECT_EQ(Kv().GetString("itemP0"), "item2");
    EXPECT_EQ(Kv().GetString("itemR0"), PaymentBackUp::encodeRec(receipt));
    PaymentBackUp reread;
    ASSERT_EQ(reread.GetBackUpNum(), 1);
    EXPECT_EQ(reread.GetData(0), PaymentBackUp::Data("1-2", "item2", receipt));
    // The log of the operations names the receipt's size, never its text.
    EXPECT_EQ(reread.ResultString().find("GPA.1"), std::string::npos);
    EXPECT_EQ(reread.ToString(true).find("GPA.1"), std::string::npos);
}

TEST_F(PaymentBackUpTest, RefusedWritesLeaveTheStoreAsItWas) {
    PaymentBackUp backup;
    ASSERT_TRUE(backup.SaveReceipt("1-1", "item1", ""));
    struct Case {
        const char* name;
        std::function<bool(PaymentBackUp&)> write;
    } cases[] = {
        // Without a transaction id nothing could find or finish the entry.
        {"save without transaction", [](PaymentBackUp& b) { return b.SaveReceipt("", "item1", ""); }},
        {"update without transaction", [](PaymentBackUp& b) { return b.UpdateReceipt("", "item1", "{}"); }},
        {"identical entry", [](PaymentBackUp& b) { return b.SaveReceipt("1-1", "item1", ""); }},
        {"delete unknown", [](PaymentBackUp& b) { return b.Delete("9-9"); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.write(backup)) << c.name;
        EXPECT_EQ(Kv().GetInt("PlaymentNum"), 1) << c.name;
        // A fresh object reads the store again, so an entry changed only in the memory of the
        // first object cannot hide a bad write.
        EXPECT_EQ(PaymentBackUp().GetData(0), PaymentBackUp::Data("1-1", "item1")) << c.name;
    }
    // An update of an unknown transaction adds it.
    EXPECT_TRUE(backup.UpdateReceipt("1-3", "item3", "{}"));
    EXPECT_EQ(Kv().GetInt("PlaymentNum"), 2);
}

TEST_F(PaymentBackUpTest, AnUnreadableStoreOpensNoPurchase) {
    // Plants one entry by hand whose receipt holds '*', a character outside the base64 alphabet,
    // so it cannot be decoded.
    ASSERT_TRUE(Kv().SetInt("PlaymentNum", 1));
    ASSERT_TRUE(Kv().SetString("itemT0", "1-1"));
    ASSERT_TRUE(Kv().SetString("itemR0", "not*base64"));
    PaymentBackUp backup;
    EXPECT_FALSE(backup.SaveVerify());
    // Saving is refused as long as the stored entries cannot be read, so the new entry neither
    // replaces the unreadable one nor raises the count.
    EXPECT_FALSE(backup.SaveReceipt("1-2", "item1", ""));
    // Nothing was deleted.
    EXPECT_EQ(Kv().GetString("itemR0"), "not*base64");
    EXPECT_EQ(Kv().GetInt("PlaymentNum"), 1);
}

TEST_F(PaymentBackUpTest, LookupsAnswerTheFirstMatchOrTheEmptyEntry) {
    PaymentBackUp backup;
    // Two entries share item1, so a lookup by product alone and one by product and receipt can
    // give different answers.
    ASSERT_TRUE(backup.SaveReceipt("1-1", "item1", ""));
    ASSERT_TRUE(backup.SaveReceipt("1-2", "item1", "r2"));
    ASSERT_TRUE(backup.SaveReceipt("1-3", "item2", "r3"));
    struct Case {
        PaymentBackUp::Data found;
        const char* tid;
    } cases[] = {
        {backup.GetData("item1", "r2"), "1-2"},
        {backup.GetData("item1", "none"), "1-1"},  // the product's first entry, whatever its receipt
        {backup.GetData("item2"), "1-3"},
        {backup.GetData("item9"), ""},
        {backup.GetData("1-3", "item2", "r3"), "1-3"},
        {backup.GetData("1-3", "item2", ""), ""},
        {backup.GetData(7), ""},
    };
    // An empty transaction id stands for no match. With all three values given there is no
    // fallback: 1-3 with item2 and an empty receipt finds nothing, though id and product fit.
    // Index 7 lies past the three entries and also gives the empty entry.
    for (const Case& c : cases) EXPECT_EQ(c.found.mTransactionID, c.tid);
    EXPECT_TRUE(backup.GetData("item9").IsEmpty());
}
