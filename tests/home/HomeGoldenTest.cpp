#include <gtest/gtest.h>

#include "device/WebViewController.h"
#include "home/HomeTestSupport.h"
#include "home/LoginBonusController.h"
#include "support/GoldenFrame.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/home/golden";

// The Home scene drawn at 540 x 960.
class HomeGoldenTest : public HomeSceneTest {
protected:
    void SetUp() override {
        drawing = true;
        HomeSceneTest::SetUp();
    }
};

}  // namespace

TEST_F(HomeGoldenTest, TheLoginBonusSheetAndTheIdleHub) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    LoginBonusController* bonus = Home()->GetLoginBonusController();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
    Frames(10);  // the stamp has landed
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "login_bonus"));
    bonus->OnBack();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "login_bonus_next"));
    bonus->OnBack();
    ASSERT_TRUE(RunUntilState<&HomeMainController::HomeNewsState>());
    Home()->GetNewsPage()->OnCloseButtonClick();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Frames(5);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_idle"));
}
