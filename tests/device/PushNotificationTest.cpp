#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/PushNotificationMgr.h"
#include "device/QZ3PushNotification.h"
#include "engine/core/ObjectQueries.h"
#include "engine/device/PushNotificationPlugin.h"
#include "frame/Debug.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"

namespace {

using engine::PushNotificationPlugin;

class PushNotificationTest : public NetTest {
protected:
    void SetUp() override {
        PushNotificationPlugin::Reset();
        NetTest::SetUp();
        PushNotificationPlugin::Reset();
        QZ3PushNotification::SetTokenRegistrar([this](const std::string& t) { registered.push_back(t); });
    }
    void TearDown() override {
        NetTest::TearDown();
        PushNotificationPlugin::Reset();
    }
    static size_t ManagerObjects() { return engine::FindObjectsOfType<PushNotificationMgr>().size(); }

    std::vector<std::string> registered;
};

TEST_F(PushNotificationTest, FirstReadBringsUpOneManagerThatSubscribesOnce) {
    ASSERT_FALSE(QZ3PushNotification::IsStarted());
    EXPECT_EQ(QZ3PushNotification::token(), "");
    EXPECT_EQ(QZ3PushNotification::token(), "");
    Frames(2);
    EXPECT_EQ(ManagerObjects(), 1u);
    EXPECT_EQ(PushNotificationPlugin::SubscribedTopics(), std::vector<std::string>{"android"});
    EXPECT_EQ(PushNotificationPlugin::SetTokenHandlerCount(), 1);
    EXPECT_EQ(PushNotificationPlugin::HandlerObjectName(), "PushNotificationMgr");
    EXPECT_EQ(PushNotificationPlugin::HandlerMethodName(), "OnTokenNotify");
    // A second manager made by hand destroys itself.
    engine::GameObject::Create("PushNotificationMgr")->AddComponent<PushNotificationMgr>();
    Frames(1);
    EXPECT_EQ(ManagerObjects(), 1u);
    EXPECT_EQ(PushNotificationPlugin::SubscribedTopics().size(), 1u);
}

TEST_F(PushNotificationTest, TokenBeforeLoginIsKeptAndNotSent) {
    PushNotificationPlugin::SetDeviceToken("device-token-before-login");
    QZ3PushNotification::token();
    Frames(2);
    EXPECT_EQ(QZ3PushNotification::token(), "device-token-before-login");
    EXPECT_TRUE(registered.empty());
}

TEST_F(PushNotificationTest, EachTokenReportAfterLoginIsRegisteredAndNeverLogged) {
    ASSERT_TRUE(Login());
    LogCapture log;
    QZ3PushNotification::token();
    PushNotificationPlugin::SetDeviceToken("secret-device-token-0123");
    Frames(2);
    PushNotificationPlugin::SetDeviceToken("secret-device-token-0123");
    Frames(2);
    EXPECT_EQ(registered, (std::vector<std::string>{"secret-device-token-0123", "secret-device-token-0123"}));
    if (Debug::IsEnable()) {
        EXPECT_TRUE(log.Contains("OnTokenNotify token:"));
    }
    EXPECT_FALSE(log.Contains("secret-device-token"));
}

TEST(PushNotificationMgrTest, TokenReportedBeforeAHandlerIsHandedOverWhenOneIsSet) {
    engine::ApplicationOptions options;
    options.fixedDt = true;
    options.headless = true;
    engine::Application app(options);
    app.Scenes().Register("Empty", nullptr);
    app.Start("Empty");
    PushNotificationPlugin::Reset();
    PushNotificationMgr* mgr = PushNotificationMgr::Instance();
    mgr->OnTokenNotify("");  // an empty token is never passed on
    mgr->OnTokenNotify("early");
    std::vector<std::string> got;
    mgr->SetTokenHandler([&](const std::string& t) { got.push_back(t); });
    EXPECT_EQ(got, std::vector<std::string>{"early"});
    mgr->OnTokenNotify("");
    EXPECT_EQ(got.size(), 1u);
    PushNotificationPlugin::Reset();
}

}  // namespace
