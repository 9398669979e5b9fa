#include <gtest/gtest.h>

#include "backup/LocalBackup.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/LoginMgr.h"
#include "title/TitleTestSupport.h"
#include "title/UserAccountMenuController.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

using Step = TitleMainController::eStep;

// The idle title of a device whose user exists.
class TitleAccountMenuTest : public TitleFlowTest {
protected:
    void SetUp() override {
        TitleFlowTest::SetUp();
        ASSERT_TRUE(Login());
        ASSERT_TRUE(WaitStep(Step::Default));
    }
    // The account button, then the menu's main menu once its account record has come.
    UserAccountMenuController* OpenAccountMenu() {
        EXPECT_TRUE(TapOn(Title()->GetTitleObject(), "btn_00/btn"));
        EXPECT_TRUE(WaitStep(Step::UserAccountMenu));
        UserAccountMenuController* menu = Title()->GetUserAccountMenu();
        EXPECT_TRUE(menu);
        if (!menu) return nullptr;
        engine::Ref<UserAccountMenuController> ref(menu);
        EXPECT_TRUE(RunUntil([&] { return ref && ref->IsInMainMenuState() && ref->MainMenu(); }));
        Frames(12);  // past the opening animation
        return ref.Get();
    }
};

TEST_F(TitleAccountMenuTest, TheAccountButtonOpensTheMenuAboveTheTitleAndItsCloseLeavesTheIdleTitle) {
    LoginMgr::Logout();  // the button's road logs in first
    UserAccountMenuController* menu = OpenAccountMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Completed);
    EXPECT_TRUE(Golden("title_account_menu"));

    engine::Ref<UserAccountMenuController> ref(menu);
    WindowCView* view = menu->MainMenu()->View();
    ASSERT_TRUE(view && view->closeButton);
    EXPECT_TRUE(TapOn(view->closeButton.Get()->gameObject()));
    ASSERT_TRUE(WaitStep(Step::Default));
    EXPECT_TRUE(RunUntil([&] { return !ref; })) << "the menu's object outlived its closing";
    EXPECT_EQ(Title()->GetUserAccountMenu(), nullptr);
}

TEST_F(TitleAccountMenuTest, ATakeOverEmptiesTheBackupsAndReturnsToTheTitleLoggedOut) {
    // The backups of the account that lived here: a quest left to resume, a world on the map.
    LocalBackup::Init();
    LocalBackup::Load();
    LocalBackup::QuestFile.SetQuestMain(3, 0, 0);
    LocalBackup::HomeFile.WorldID = 2;
    LocalBackup::Save();
    ASSERT_TRUE(OpenAccountMenu());

    engine::Ref<TitleMainController> before(Title());
    Title()->OnTransferUserAccount();
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Init);
    ASSERT_TRUE(RunUntil([&] { return !before && Title() && Title()->GetStep() == Step::Default; }));
    EXPECT_EQ(Title()->GetUserAccountMenu(), nullptr);
    LocalBackup::Init();
    LocalBackup::Load();
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    EXPECT_NE(LocalBackup::HomeFile.WorldID, 2);
}

// A request that fails on the title's road: its dialog, with the client's text in full, lies
// above the title picture and takes the taps meant for the title's buttons.
TEST_F(TitleAccountMenuTest, ARequestErrorDialogIsDrawnAboveTheTitleInFull) {
    LoginMgr::Logout();  // the road checks the server again
    s_Server->SetFaults({{"Game/Version/ServerCheck.php", "drop"}});
    EXPECT_TRUE(TapOn(Title()->GetTitleObject(), "btn_start/btn"));
    ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
    Frames(12);
    const std::string shown = engine::Format(TextManager::GetText(AllText::NetError_Network),
                                             "サーバーから応答がありませんでした。コード：52");
    EXPECT_EQ(Message()->text, shown);
    EXPECT_EQ(Message()->size, UICommonMessageWindow::Size::LINE8);  // the last of three lines wraps
    EXPECT_TRUE(Golden("title_network_error"));

    for (int i = 0; i < 5; ++i) EXPECT_FALSE(TapOn(Title()->GetTitleObject(), "btn_start/btn"));
    EXPECT_EQ(MessageWindow()->Windows().size(), 1u);
    EXPECT_TRUE(TapOK());
    EXPECT_TRUE(RunUntil([] { return Title() && Title()->GetStep() == Step::Default && !Message(); }));
}

}  // namespace
