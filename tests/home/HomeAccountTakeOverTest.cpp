// A take-over from the account menu that Home's registration offer opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backup/LocalBackup.h"
#include "home/HomeTestSupport.h"
#include "net/LoginMgr.h"
#include "title/AccountPageSteps.h"
#include "title/UserTransactionManager.h"

namespace {

// Puts the account page steps on top of the home scene fixture, so that the take-over can be
// played from the menu that Home opens.
class HomeAccountTakeOverTest : public AccountPageSteps<HomeSceneTest> {
protected:
    // Registers the logged-in user's account straight through the requests.
    void RegisterThisUser(const std::string& mail, const std::string& password) {
        // Empty means no answer yet, -1 a request that failed, and any other value is the server's
        // own result, of which 0 is success.
        std::optional<int> confirmed, registered;
        UserTransactionManager::Instance().ConfirmMailAddress(mail, [&](const ConfirmMailAddressResponse& r) {
            confirmed = r.Error == eNetworkError::Success ? r.result : -1;
        });
        ASSERT_TRUE(RunUntil([&] { return confirmed.has_value(); }));
        ASSERT_EQ(*confirmed, 0);
        // Sent only after the address is confirmed with result 0.
        UserTransactionManager::Instance().RegisterUserAccount(
            mail, password, 1, "たま", [&](const RegisterUserAccountResponse& r) {
                registered = r.Error == eNetworkError::Success ? r.result : -1;
            });
        ASSERT_TRUE(RunUntil([&] { return registered.has_value(); }));
        ASSERT_EQ(*registered, 0);
    }
};

TEST_F(HomeAccountTakeOverTest, ATakeOverFromTheRegistrationOfferEmptiesTheBackupsAndLeavesForTheTitle) {
    // An account registered on another device, then this device with a user and backups of its own.
    RegisterThisUser("nanami@example.com", "pass2468");
    // Read before the stored data is deleted: the code is typed in later for the take-over, and
    // the ID proves that the next login made a different user.
    const std::string code = LoginMgr::GetCertificationCode();
    const int accountUserID = LoginMgr::GetUserID();
    DataStoreManager::Instance()->DeleteAll();
    ASSERT_TRUE(Login());
    ASSERT_NE(LoginMgr::GetUserID(), accountUserID);
    bool loaded = false;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    LocalBackup::Init();
    LocalBackup::Load();
    // This quest and world 2 are the marks looked for at the end; after the take-over neither may
    // come back from storage.
    LocalBackup::QuestFile.SetQuestMain(3, 0, 0);
    LocalBackup::HomeFile.WorldID = 2;
    LocalBackup::Save();

    // The offer comes after the login bonus; from its registration page back to the main menu.
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    Home()->SetNoticeRequestsForTesting(false, true);
    Home()->InitInformationState();
    // Takes the bonus off the newly built order, so that the next step taken is the one after it.
    Home()->GetNextInformationState();  // the login bonus running now
    LoginBonusController* bonus = Home()->GetLoginBonusController();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
    // The first back leads from the list to NextWait and the second leaves the bonus, so each
    // waits for its state.
    bonus->OnBack();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
    bonus->OnBack();
    ASSERT_TRUE(RunUntilState<&HomeMainController::HomeNewsState>());
    Key("escape");
    ASSERT_TRUE(RunUntilState<&HomeMainController::AccountMenuState>());
    // Set before TakeOverThroughScreen, which works on the fixture's menu.
    m_Menu = Home()->GetAccountMenu();
    ASSERT_TRUE(m_Menu);
    ASSERT_TRUE(RunUntil([&] { return m_Menu->IsInRegisterState(); }));
    // Gives the registration page time to settle before the key is pressed.
    Frames(12);
    Key("escape");

    ASSERT_TRUE(TakeOverThroughScreen(code, "nanami@example.com", "pass2468"));
    ASSERT_TRUE(OK(ScreenOf<TransferUserAccountController>()));
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Title; }));
    EXPECT_EQ(LoginMgr::GetUserID(), 0) << "logged out";
    // Reset and read again from storage, so that the checks see what was saved and not values left
    // in memory.
    LocalBackup::Init();
    LocalBackup::Load();
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    EXPECT_NE(LocalBackup::HomeFile.WorldID, 2);
}

}  // namespace
