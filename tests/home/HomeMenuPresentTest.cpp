/*
 * These tests run the present box against the test server: load the player, open the box, page
 * through it, receive one entry or a whole page, and answer the messages. A receive goes from the
 * question to the request and then to one or more reports, and the box counts as processing until
 * the last report is confirmed. Success changes the player record and the entry list together,
 * while a refused request leaves both as they were. The seven entries the box starts with underlie
 * the page and badge numbers below.
 */
#include "home/HomeMenuPresentController.h"

#include "data/ItemIconController.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMainController.h"
#include "home/HomeTimeText.h"
#include "home/HomeWindowTest.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

class HomeMenuPresentTest : public HomeWindowTest {
protected:
    // Returns null when the box destroyed itself instead of opening. The wait ends in that case
    // too, since the Ref turns false, so callers must assert the result before using it.
    HomeMenuPresentController* OpenBox() {
        auto* screen = engine::GameObject::Create("present", UIController::GetUICanvas()->transform())
                           ->AddComponent<HomeMenuPresentController>();
        engine::Ref<HomeMenuPresentController> ref(screen);
        screen->Init(nullptr, 0, nullptr);
        EXPECT_TRUE(RunUntil([&] { return !ref || ref->IsOpen(); }));
        Frames(10);  // past the opening
        return ref.Get();
    }
    UICommonMessageWindow* Msg(HomeMenuPresentController* screen) { return screen->MessageWindow(); }
    // The text of the message shown on top; empty when none is.
    static std::string Shown(HomeMenuPresentController* screen) {
        UICommonMessageWindow* msg = screen->MessageWindow();
        return msg && msg->IsOpen() ? msg->Windows().back().text : std::string();
    }
    // Waits for an exact match of the top message, so a different message shown first does not end
    // the wait.
    bool WaitShown(HomeMenuPresentController* screen, const std::string& text) {
        return RunUntil([&] { return Shown(screen) == text; });
    }
    static std::string Text(engine::GameObject* root, const std::string& path) {
        return HomeWindowUtil::GetText(root, path);
    }
    // Counts the rows that will remain. After a page change, rows already marked for destruction
    // can still be children of the list and would inflate the number. A missing list counts as 0.
    static int Rows(HomeMenuPresentController* screen) {
        int n = 0;
        engine::GameObject* list = screen->ListRoot();
        for (int i = 0; list && i < list->transform()->childCount(); ++i)
            if (!list->transform()->GetChild(i)->gameObject()->IsDestroyRequested()) ++n;
        return n;
    }
};

TEST_F(HomeMenuPresentTest, TimeLimitsReadInDaysFromADayUp) {
    // Whole days are rounded down: 720 / 24 gives 30 days and 47 / 24 gives 1. Below 24 the hours
    // are shown as they are, including 0.
    EXPECT_EQ(HomeTimeText::PresentTimeLimit(720), "30日");
    EXPECT_EQ(HomeTimeText::PresentTimeLimit(47), "1日");
    EXPECT_EQ(HomeTimeText::PresentTimeLimit(24), "1日");
    EXPECT_EQ(HomeTimeText::PresentTimeLimit(23), "23時間");
    EXPECT_EQ(HomeTimeText::PresentTimeLimit(0), "0時間");
}

TEST_F(HomeMenuPresentTest, PagesOfFiveWrapBothWays) {
    LoadPlayer();
    HomeMenuPresentController* screen = OpenBox();
    ASSERT_TRUE(screen);
    engine::GameObject* layout = screen->Layout();
    ASSERT_EQ(screen->Entries().size(), 7u);
    // GetPageMax() is the last page index, not the number of pages: seven entries at five a page
    // fill indices 0 and 1, and the label adds one to both, giving "1/2".
    EXPECT_EQ(screen->GetPageMax(), 1);
    EXPECT_EQ(Text(layout, "present/Text_page"), "1/2");
    EXPECT_EQ(Rows(screen), 5);
    EXPECT_FALSE(HomeWindowUtil::Child(layout, "present/Text_guide01")->activeSelf());
    engine::GameObject* first = screen->ListRoot()->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(Text(first, "list/Text_02"), "ログインボーナス\n受取期限：30日");
    EXPECT_EQ(Text(first, "list/Text_03"), "500G");

    EXPECT_TRUE(TapBound(screen->Layout(), "prev"));  // from the first page to the last
    Frames(1);
    EXPECT_EQ(Text(layout, "present/Text_page"), "2/2");
    // The last page holds the remainder, 7 - 5 = 2 rows.
    EXPECT_EQ(Rows(screen), 2);
    EXPECT_TRUE(TapBound(screen->Layout(), "next"));  // and from the last to the first
    Frames(1);
    EXPECT_EQ(screen->PageIdx(), 0);
}

TEST_F(HomeMenuPresentTest, AnEntryIsReceivedIntoThePlayerRecordAndTheBadgeFollows) {
    LoadPlayer();
    const int gold = Player()->gm;
    // No real count is -1, so the 6 expected later must have been written during this test.
    HomeMainController::SetMenuBadgeCount_Present(-1);
    HomeMenuPresentController* screen = OpenBox();
    ASSERT_TRUE(screen);
    engine::GameObject* first = screen->ListRoot()->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(Press(first, "list"));
    ASSERT_TRUE(Msg(screen)->IsOpen());
    EXPECT_EQ(Msg(screen)->Windows().back().text, "ゴールド×500Gを受け取りますか？");
    // A second tap while asking does nothing.
    Press(first, "list");
    EXPECT_EQ(Msg(screen)->Windows().size(), 1u);
    EXPECT_TRUE(TapYes(Msg(screen)));
    ASSERT_TRUE(WaitShown(screen, "プレゼントを受け取りました。"));
    EXPECT_EQ(Player()->gm, gold + 500);
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Present(), 6);
    EXPECT_EQ(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size(), 6u);
    // The record is already updated here, but the box stays busy until the report is confirmed,
    // which keeps further receives out.
    EXPECT_TRUE(screen->IsProcessing());
    EXPECT_TRUE(TapOK(Msg(screen)));
    Frames(1);
    EXPECT_FALSE(screen->IsProcessing());
    // Six entries are left, still more than one page of five, so the label does not change.
    EXPECT_EQ(Text(screen->Layout(), "present/Text_page"), "1/2");
}

TEST_F(HomeMenuPresentTest, ThePageIsReceivedWithItsReportsInOrder) {
    LoadPlayer();
    // Taken before the receive as the base for the later counts. The room check matters because a
    // full monster box would change which reports appear.
    const size_t monsters = Player()->monsterList.size();
    ASSERT_LT(monsters + 1, static_cast<size_t>(Player()->maxMonsterNum)) << "the box has room";
    HomeMenuPresentController* screen = OpenBox();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(TapBound(screen->Layout(), "next"));
    Frames(1);
    // The second page: the monster, taken into the box, and 99 salves, past their maximum.
    EXPECT_TRUE(TapBound(screen->Layout(), "all"));
    ASSERT_TRUE(Msg(screen)->IsOpen());
    EXPECT_EQ(Msg(screen)->Windows().back().text, "このページのプレゼント2件を受け取りますか？");
    EXPECT_TRUE(TapYes(Msg(screen)));
    // The result report, then the item report; no monster report.
    ASSERT_TRUE(WaitShown(screen, "プレゼントを受け取りました。"));
    EXPECT_TRUE(TapOK(Msg(screen)));
    Frames(1);
    // One confirmed report leads straight to the next, so a single frame is enough for the second
    // message to be on top.
    EXPECT_EQ(Shown(screen), "所持数の上限に達したため、受け取れなかったアイテムがあります。");
    EXPECT_TRUE(TapOK(Msg(screen)));
    Frames(1);
    EXPECT_FALSE(screen->IsProcessing());
    EXPECT_FALSE(Msg(screen)->IsOpen());
    // The monster leaves the list and the salves stay: 7 - 1 = 6. A page receive can therefore
    // succeed for some entries and keep others.
    EXPECT_EQ(screen->Entries().size(), 6u);
    ASSERT_EQ(Player()->monsterList.size(), monsters + 1);
    const auto& got = Player()->monsterList.back();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->monsterID, 1);
    EXPECT_EQ(got->level, 1);
    // A record built from a reply must also be linked to its master data, or code that reads the
    // master through it would meet null.
    EXPECT_TRUE(got->monsterMaster()) << "the new monster has its master";
    // The server's record holds it too.
    LoadPlayer();
    // The player was loaded anew just before, so this count comes from the server and not from the
    // local change.
    EXPECT_EQ(Player()->monsterList.size(), monsters + 1);

    // The first page, all five: received, and the redraw clamps to the one page left.
    EXPECT_TRUE(TapBound(screen->Layout(), "next"));
    Frames(1);
    EXPECT_TRUE(TapBound(screen->Layout(), "all"));
    EXPECT_TRUE(TapYes(Msg(screen)));
    ASSERT_TRUE(WaitShown(screen, "プレゼントを受け取りました。"));
    EXPECT_TRUE(TapOK(Msg(screen)));
    Frames(1);
    // Five of the six entries go, leaving the refused salves. Page index 0 is then the only valid
    // one, hence "1/1".
    EXPECT_EQ(screen->Entries().size(), 1u);
    EXPECT_EQ(Text(screen->Layout(), "present/Text_page"), "1/1");
}

TEST_F(HomeMenuPresentTest, AFailedReceiveChangesNothingAndSaysSo) {
    LoadPlayer();
    HomeMenuPresentController* screen = OpenBox();
    ASSERT_TRUE(screen);
    const int gold = Player()->gm;
    // Set after the box has opened, so that only the receive is refused and the list itself is
    // there.
    s_Server->SetFaults({{"Game/PresentBox/ReceivePresent.php", "error=10005"}});
    EXPECT_TRUE(TapBound(screen->Layout(), "all"));
    EXPECT_TRUE(TapYes(Msg(screen)));
    ASSERT_TRUE(WaitShown(screen, TextManager::GetText(AllText::CommonError_Network)));
    EXPECT_TRUE(screen->IsProcessing()) << "the box waits for the OK";
    EXPECT_TRUE(TapOK(Msg(screen)));
    // Waits on the state instead of a fixed number of frames, since the box need not be free in
    // the very frame of the OK.
    ASSERT_TRUE(RunUntil([&] { return !screen->IsProcessing(); }));
    EXPECT_FALSE(Msg(screen)->IsOpen());
    EXPECT_EQ(screen->Entries().size(), 7u);
    EXPECT_EQ(Player()->gm, gold);
    ASSERT_TRUE(BackBtnMgr::Instance());
    // The failure path must hand the back key back too; left disabled, it would not close the box
    // any more.
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
}

TEST_F(HomeMenuPresentTest, AFailedBoxRequestSaysSoAndOpensNothing) {
    LoadPlayer();
    // Set before Init(), which makes the request for the box contents. OpenBox() is not used here
    // because the test follows the Ref until the screen has removed itself.
    s_Server->SetFaults({{"Game/PresentBox/GetPresentBoxInfo.php", "error=10005"}});
    engine::Ref<HomeMenuPresentController> screen =
        engine::GameObject::Create("present", UIController::GetUICanvas()->transform())
            ->AddComponent<HomeMenuPresentController>();
    screen->Init(nullptr, 0, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !screen; }));
    // The screen is gone by now, so the message is looked up in the shared window, which outlives
    // it.
    UICommonMessageWindow* box = UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    ASSERT_TRUE(box->IsOpen());
    EXPECT_EQ(box->Windows().back().text, TextManager::GetText(AllText::CommonError_Network));
    EXPECT_TRUE(TapOK(box));
    EXPECT_TRUE(RunUntil([&] { return !box->IsOpen(); }));
}

TEST_F(HomeMenuPresentTest, TheBackKeyClosesTheScreen) {
    LoadPlayer();
    engine::Ref<HomeMenuPresentController> screen = OpenBox();
    ASSERT_TRUE(screen);
    // Measured with the box open: closing must remove exactly one handler. One left behind would
    // point at a destroyed screen, and one too many would take the key from the screen below.
    const size_t handlers = BackBtnMgr::Instance()->StackCount();
    BackKey();
    Frames(10);
    EXPECT_FALSE(screen);
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers - 1);
}

TEST_F(HomeMenuPresentTest, TheBoxLooksAsDrawn) {
    LoadPlayer();
    HomeMenuPresentController* screen = OpenBox();
    ASSERT_TRUE(screen);
    // The rows' pictures come from the download server in their own time.
    std::vector<ItemIconController*> icons;
    // Passing false leaves out inactive icons, so the wait below covers just the ones that are
    // shown.
    screen->Layout()->GetComponentsInChildren<ItemIconController>(icons, false);
    EXPECT_FALSE(icons.empty());
    // A PendingLoadID() of -1 means no load is outstanding. Comparing the picture earlier would
    // make the result depend on download timing.
    ASSERT_TRUE(RunUntil([&] {
        for (ItemIconController* icon : icons)
            if (icon->PendingLoadID() != -1) return false;
        return true;
    }));
    // One more frame lets the pictures that arrived last be drawn before the comparison.
    Frames(1);
    EXPECT_TRUE(Golden("present_box"));
}

}  // namespace
