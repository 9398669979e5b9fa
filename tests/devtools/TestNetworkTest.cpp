/*
 * Drives the TestNetwork debug scene through its own buttons, fields and dropdown, and compares
 * the text on the screen with the state LoginMgr reports. SetUp notes the logged-in user and
 * enters the scene, so each test starts there with a live login. A test then types, presses a
 * button and waits for the screen to come back to its Wait mode before reading a label, since the
 * answer arrives in later frames. Queued input takes effect only when frames are run, so the
 * helpers pair the two.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/DebugSceneTest.h"
#include "devtools/DebugScenes.h"
#include "devtools/TestNetwork.h"
#include "engine/core/ObjectQueries.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/DataStoreManager.h"
#include "net/LoginMgr.h"
#include "support/UITap.h"

namespace {

class TestNetworkTest : public DebugSceneTest {
protected:
    // The user is read from LoginMgr straight after the base SetUp, so a login must exist by then.
    // Both values are taken before a test logs out or deletes anything. A fatal failure here keeps
    // the test body from running.
    void SetUp() override {
        DebugSceneTest::SetUp();
        ASSERT_TRUE(LoginMgr::GetUUIDFromSaveData(m_UUID));
        m_UserID = LoginMgr::GetUserID();
        ASSERT_TRUE(Enter(GlobalMgr::eSceneID::TestNetwork));
        ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<TestNetwork>() != nullptr; }));
        Frames(2);
    }
    // Looked up afresh on each call, so it gives null while the scene is absent and no pointer
    // outlives a scene change.
    TestNetwork* Screen() { return engine::FindObjectOfType<TestNetwork>(); }
    static std::string Text(const char* name) {
        engine::Text* text = TestNetwork::Find<engine::Text>(name);
        return text ? text->text : "<none>";
    }
    ::testing::AssertionResult Press(const char* button) { return TapOn(TestNetwork::FindObject(button)); }
    // Taps the field to focus it, empties it, types in a frame of its own, then ends the editing.
    // A failed assertion here returns from this helper alone; the calling test goes on.
    void Type(const char* fieldName, const std::string& text) {
        engine::InputField* field = TestNetwork::Find<engine::InputField>(fieldName);
        ASSERT_TRUE(field);
        ASSERT_TRUE(TapOn(field->gameObject()));
        // The loops reuse one field, so the text of the case before must go first.
        field->SetTextWithoutNotify("");
        // The text is captured by value because the lambda runs later, when the frame takes its
        // input.
        presentation->Input().Queue([text] { engine::Input::TypeText(text); });
        Frames(1);
        field->DeactivateInputField();
        Frames(1);
    }
    // Call it only after a press has changed the mode: a screen still in Wait satisfies it at
    // once.
    bool BackToWait() {
        return RunUntil([this] { return Screen() && Screen()->GetMode() == TestNetwork::eMode::Wait; });
    }

    std::string m_UUID;
    int m_UserID = 0;
};

}  // namespace

TEST_F(TestNetworkTest, TheLoginStateShowsTheUUIDMaskedAndALoginEndsInIt) {
    const std::string info = Text("Text_Info");
    EXPECT_NE(info.find("ログイン中"), std::string::npos) << info;
    EXPECT_NE(info.find(" UserID = " + std::to_string(m_UserID)), std::string::npos) << info;
    // The two UUID checks belong together: the masked form must be there and the full one must
    // not.
    EXPECT_NE(info.find(TestNetwork::MaskUUID(m_UUID)), std::string::npos) << info;
    EXPECT_EQ(info.find(m_UUID), std::string::npos) << "the credential never shows whole";

    // With the login dropped first, the Completed state below can only come from the button.
    LoginMgr::Logout();
    ASSERT_TRUE(Press("Button_UserCheck"));
    EXPECT_EQ(Screen()->GetMode(), TestNetwork::eMode::CheckUser);
    ASSERT_TRUE(BackToWait());
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Completed);
    EXPECT_NE(Text("Text_Info").find("ログイン中"), std::string::npos);
}

// The device holds the credential of its own user alone: any other id fails and says so.
TEST_F(TestNetworkTest, TheDebugLoginSucceedsOnlyForTheDevicesOwnUser) {
    struct Case {
        std::string typed;
        std::string message;
        LoginMgr::eState state;
    };
    // The order matters. "12ab" is no number and leaves the earlier login alone; the second id is
    // well formed but 1000 off, and ends in Error; the last case shows that the right id recovers
    // from that Error.
    const Case cases[] = {
        {"12ab", "wrong user id \n [12ab]", LoginMgr::eState::Completed},
        {std::to_string(m_UserID + 1000), "UserID の変更に失敗しました。", LoginMgr::eState::Error},
        {std::to_string(m_UserID), "UserID = " + std::to_string(m_UserID) + " に変更しました。",
         LoginMgr::eState::Completed},
    };
    for (const Case& c : cases) {
        Type("InputField_UserID", c.typed);
        ASSERT_TRUE(Press("Button_UserID"));
        ASSERT_TRUE(BackToWait());
        EXPECT_EQ(Text("Text_Message"), c.message) << c.typed;
        EXPECT_EQ(LoginMgr::GetState(), c.state) << c.typed;
    }
    EXPECT_EQ(LoginMgr::GetUserID(), m_UserID);
}

TEST_F(TestNetworkTest, SearchesAnswerWhatTheStoreHolds) {
    struct Case {
        const char* button;
        std::string typed;
        std::string message;
    };
    // The user's own id answers with nothing after the colon. An unknown number counts 0 hits,
    // while letters in an id search are an error. The quoted condition is looked for as plain
    // text, so it matches nobody.
    const Case cases[] = {
        {"Button_IDSearch", std::to_string(m_UserID), std::to_string(m_UserID) + " : \n"},
        {"Button_IDSearch", "987654321", "0件でした"},
        {"Button_IDSearch", "abc", "エラーでした"},
        {"Button_Search", "' OR '1'='1", "0件でした"},
    };
    for (const Case& c : cases) {
        Type("InputField_Search", c.typed);
        ASSERT_TRUE(Press(c.button));
        // A refused request's own dialog comes first; it is answered as a developer would.
        ASSERT_TRUE(RunUntil([this] {
            return Screen()->GetMode() == TestNetwork::eMode::Wait ||
                   (MessageWindow() && MessageWindow()->IsOpen());
        }));
        if (MessageWindow() && MessageWindow()->IsOpen()) {
            ASSERT_TRUE(TapOK());
        }
        // Needed after a dialog, when the mode may still be on its way back; otherwise it passes
        // at once.
        ASSERT_TRUE(BackToWait());
        EXPECT_EQ(Text("Text_Message"), c.message) << c.button << " " << c.typed;
    }
}

TEST_F(TestNetworkTest, DeletingTheStoredUUIDAsksFirstAndTwoPressesInOneFrameServeTheFirst) {
    ASSERT_TRUE(Press("Button_Delete"));
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    ASSERT_TRUE(TapNo());
    EXPECT_TRUE(LoginMgr::IsUserCreated()) << "No keeps the login data";

    ASSERT_TRUE(Press("Button_Delete"));
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    ASSERT_TRUE(TapYes());
    EXPECT_FALSE(LoginMgr::IsUserCreated());
    EXPECT_EQ(Text("Text_Info"), "未ログイン\n ユーザー無し");

    // Login and delete pressed in one frame by two fingers: the login is served, the deletion dropped.
    const auto login = UITap::ScreenPoint(TestNetwork::FindObject("Button_UserCheck"));
    const auto remove = UITap::ScreenPoint(TestNetwork::FindObject("Button_Delete"));
    ASSERT_TRUE(login && remove);
    // Capturing by reference works because the frame run just below consumes the lambda while both
    // points are still in scope.
    presentation->Input().Queue([&] {
        engine::Input::PointerDown(0, *login);
        engine::Input::PointerDown(1, *remove);
    });
    Frames(1);
    presentation->Input().Queue([&] {
        engine::Input::PointerUp(0, *login);
        engine::Input::PointerUp(1, *remove);
    });
    Frames(1);
    // CheckUser shows that the login button won the frame.
    EXPECT_EQ(Screen()->GetMode(), TestNetwork::eMode::CheckUser);
    ASSERT_TRUE(BackToWait());
    EXPECT_FALSE(MessageWindow() && MessageWindow()->IsOpen());
    // The user was deleted above, so a completed login needs a new one.
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Completed) << "a new user was made";
}

TEST_F(TestNetworkTest, ChoosingTheServerTypeInUseKeepsTheLogin) {
    auto* dropdown = TestNetwork::Find<engine::Dropdown>("Dropdown_ServerType");
    ASSERT_TRUE(dropdown);
    ASSERT_EQ(dropdown->options.size(), 4u);
    EXPECT_EQ(dropdown->options[0].text, "Localhost");
    // Index 0 is already selected, so tapping Item 0 below chooses the value in use.
    EXPECT_EQ(dropdown->value(), 0);
    ASSERT_TRUE(TapOn(dropdown->gameObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_TRUE(TapOn(dropdown->List()->transform()->Find("Item 0: Localhost")->gameObject()));
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Completed);
}

// The debug menu reaches the debug scenes and they lead back to it.
TEST_F(TestNetworkTest, TheDebugMenuLeadsToTheDebugScenesAndTheyLeadBack) {
    // Exit: the square at the top left.
    TapGrid(0, 0);
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::DebugMenu; }));
    struct Case {
        int row;
        GlobalMgr::eSceneID scene;
    };
    for (const Case c : {Case{1, GlobalMgr::eSceneID::AssetBundleViewer},
                         Case{4, GlobalMgr::eSceneID::QuestDataPrefabExporter}}) {
        // Each round starts and ends in the debug menu, so the next row tapped is a row of that
        // menu.
        Frames(2);
        TapGrid(0, c.row);
        ASSERT_TRUE(RunUntil([c] { return GlobalMgr::GetCurrentSceneID() == c.scene; }));
        Frames(2);
        TapGrid(0, 0);  // Exit
        ASSERT_TRUE(
            RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::DebugMenu; }));
    }
    Frames(2);
    // In the debug menu the same top left cell leads back to TestNetwork, where the trip began.
    TapGrid(0, 0);
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<TestNetwork>() != nullptr; }));
    EXPECT_TRUE(engine::FindObjectOfType<DebugMenuScene>() == nullptr);
}
