/*
 * Checks what the game hands to the attribution plugin: its settings, the quest-clear event and
 * the purchase event. A purchase goes through three calls, Save, Send and Clear, and the plugin's
 * static record of events shows what was really sent. Log texts are compared just when Debug is
 * enabled, since the messages are not promised otherwise.
 */
#include <gtest/gtest.h>

#include "device/QZ3AppsFlyer.h"
#include "engine/core/ObjectQueries.h"
#include "engine/device/AttributionPlugin.h"
#include "frame/Debug.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::AttributionPlugin;
using Values = AttributionPlugin::Values;

class AttributionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The plugin's record is static and would still hold the events of the test before.
        AttributionPlugin::Reset();
    }
};

TEST_F(AttributionTest, InitializeConfiguresTheSdkWithoutMakingAnInstance) {
    QZ3AppsFlyer::Initialize();
    // The second call shows that repeating the set-up leaves the same settings.
    QZ3AppsFlyer::Initialize();
    EXPECT_EQ(AttributionPlugin::DevKey(), QZ3AppsFlyer::APPSFLYER_KEY());
    EXPECT_EQ(AttributionPlugin::DevKey(), "");  // a setting, empty unless the build sets it
    EXPECT_EQ(AttributionPlugin::AppId(), "com.tevrin.vandrel");
    EXPECT_EQ(AttributionPlugin::CurrencyCode(), "JPY");
    EXPECT_EQ(engine::FindObjectOfType<QZ3AppsFlyer>(), nullptr);
    QZ3AppsFlyer::SetUserID(4321);
    EXPECT_EQ(AttributionPlugin::CustomerUserId(), "4321");
}

TEST_F(AttributionTest, QuestClearIsLoggedAndTracked) {
    LogCapture log;
    QZ3AppsFlyer::Send_QuestClear(1203);
    ASSERT_EQ(AttributionPlugin::Events().size(), 1u);
    EXPECT_EQ(AttributionPlugin::Events()[0].name, "af_questclear");
    EXPECT_EQ(AttributionPlugin::Events()[0].values, (Values{{"af_quest_id", "1203"}}));
    if (Debug::IsEnable()) {
        // The text is compared literally, including the two spaces and the spelling of the prefix,
        // which differs from the class name.
        EXPECT_TRUE(log.Contains("QZ3AppFlyer.QuestClear  QuestID:1203"));
    }
}

TEST_F(AttributionTest, ASavedPurchaseIsSentUntilClearedAndThenRefused) {
    LogCapture log;
    QZ3AppsFlyer::Send_Purchase();  // nothing saved in this run yet
    QZ3AppsFlyer::Clear_Purchase();
    EXPECT_TRUE(AttributionPlugin::Events().empty());
    if (Debug::IsEnable()) {
        EXPECT_TRUE(log.Contains("QZ3AppFlyer Send_Purchase : not yet Initialize"));
        EXPECT_TRUE(log.Contains("QZ3AppFlyer Clear_Purchase : not yet Initialize"));
    }

    QZ3AppsFlyer::Save_Purchase("jp.vandrel.stone120", 120, 1);
    QZ3AppsFlyer::Send_Purchase();
    // Sending does not use up the saved purchase, so two sends give two equal events. A caller
    // that wants one event has to clear after sending.
    QZ3AppsFlyer::Send_Purchase();
    const Values expected{{"af_currency", "JPY"},
                          {"af_content_id", "jp.vandrel.stone120"},
                          {"af_revenue", "120"},
                          {"af_quantity", "1"}};
    ASSERT_EQ(AttributionPlugin::Events().size(), 2u);
    for (const auto& e : AttributionPlugin::Events()) {
        EXPECT_EQ(e.name, "af_purchase");
        EXPECT_EQ(e.values, expected);
    }

    QZ3AppsFlyer::Clear_Purchase();
    log.Clear();
    QZ3AppsFlyer::Send_Purchase();
    EXPECT_EQ(AttributionPlugin::Events().size(), 2u);
    if (Debug::IsEnable()) {
        // After Clear the holder still exists with blank values, so the message is about invalid
        // data and not about a missing set-up as at the start.
        EXPECT_TRUE(log.Contains("QZ3AppFlyer.PurchaseSend  SaveData is invalid. ItemID: Num:0 Revenue:0"));
    }
}

TEST_F(AttributionTest, InvalidPurchasesAreNotSent) {
    // Each case breaks one rule and keeps the rest valid: an empty id, zero revenue, a zero count,
    // negative revenue.
    const struct {
        const char* id;
        int revenue;
        int num;
    } cases[] = {{"", 120, 1}, {"p", 0, 1}, {"p", 120, 0}, {"p", -5, 1}};
    for (const auto& c : cases) {
        QZ3AppsFlyer::Save_Purchase(c.id, c.revenue, c.num);
        QZ3AppsFlyer::Send_Purchase();
    }
    // Checked after the loop, so an event from any one of the cases fails the test.
    EXPECT_TRUE(AttributionPlugin::Events().empty());
}

TEST_F(AttributionTest, ThePendingPurchaseGoesWithTheSceneItWasSavedIn) {
    QZ3AppsFlyer::Save_Purchase("p", 120, 1);
    // The purchase is valid and would be sent here; loading a scene before Send is what loses it.
    app->Scenes().LoadScene("Empty");
    Frames(1);
    QZ3AppsFlyer::Send_Purchase();
    EXPECT_TRUE(AttributionPlugin::Events().empty());
}

}  // namespace
