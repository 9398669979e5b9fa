/*
 * Drives the event records screen from its opening request to the paged plates. Most tests open an
 * EventRecordController, wait until it has a record view and then read the plates; the paging test
 * builds the view directly with made-up records and needs no reply. Answers arrive over several
 * frames, so the tests wait with RunUntil or step with Frames before they look. The failure,
 * offline and early-close cases check that a screen without data still ends in a defined state.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowTest.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "net/WebAct.h"
#include "social/EventRecordController.h"
#include "social/EventRecordListController.h"
#include "social/EventRecordViewController.h"
#include "social/EventTransactionManager.h"
#include "social/SocialComponents.h"
#include "ui/UIController.h"

namespace {

// The expected ranking goes through the same text entry as the screen, so a change of the wording
// does not break the tests.
std::string Ranking(const std::string& rank) {
    return engine::Format(TextManager::GetText(AllText::CommonRankingFormat), rank);
}

// The event records screen against the devserver's closed-event records, drawn for its golden.
class EventRecordTest : public HomeWindowTest {
protected:
    // The base has to set up first. The social components are registered before a test
    // instantiates a template that carries them.
    void SetUp() override {
        HomeWindowTest::SetUp();
        RegisterSocialComponents();
        LoadPlayer();
    }
    // Gives null when the template or its controller is missing; the tests assert on the result
    // before they use it.
    EventRecordController* Make() {
        engine::GameObject* go = engine::Template::Instantiate("Templates/Social/EventRecord",
                                                               UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<EventRecordController>() : nullptr;
    }
    // Builds a view without a request. The records differ only in their last field, which counts
    // from 1, and the page is set after the records it is cut from.
    EventRecordViewController* MakeView(int records) {
        engine::GameObject* go = engine::Template::Instantiate("Templates/Social/EventRecordView",
                                                               UIController::GetUICanvas()->transform());
        auto* view = go ? go->GetComponent<EventRecordViewController>() : nullptr;
        if (!view) return nullptr;
        std::vector<PlayerEventInfo> list(static_cast<size_t>(records));
        for (int i = 0; i < records; ++i)
            list[static_cast<size_t>(i)] = {1, 3, 0, eEventPlayerState::Finished, i + 1};
        view->SetInfo(list);
        view->SetPage(0);
        return view;
    }
    // The player's record of a closed arena event, as play in it would have left it.
    void SetArenaRecord(int eventID, int points, int ranking) {
        // The record is written through a test page of the server, so the screen later reads it
        // back by its normal request. An ASSERT that fails in here leaves this helper but not the
        // test that called it.
        WebAct* web = WebAct::Create();
        web->SetURL("Test/SetArenaEventRecord.php");
        web->AddField("ArenaEventID", std::to_string(eventID));
        web->AddField("ArenaPoint", std::to_string(points));
        web->AddField("ArenaRanking", std::to_string(ranking));
        std::optional<std::string> text;
        engine::Ref<WebAct> ref(web);
        // The callback goes through the Ref because the request object may be gone by then. In
        // that case the text becomes empty, which ends the wait and fails the comparison below.
        web->StartAccess([&] { text = ref ? ref->GetText() : std::string(); });
        ASSERT_TRUE(RunUntil([&] { return text.has_value(); }));
        ASSERT_EQ(*text, R"({"Error":0})");
    }
    // These readers give an empty string or false for a missing plate or button, so a broken
    // screen fails an expectation instead of crashing the test.
    static std::string Name(EventRecordListController* plate) {
        return plate && plate->view ? plate->view->eventNameText->text : std::string();
    }
    static std::string Rank(EventRecordListController* plate) {
        return plate && plate->view ? plate->view->rankingText->text : std::string();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }
};

TEST_F(EventRecordTest, TheArenaRecordsOfClosedEventsAreListedWithTheirRanking) {
    // The player's own records: two closed events, the later one ranked; the open season is not
    // listed.
    SetArenaRecord(3, 1200, 0);
    SetArenaRecord(4, 2450, 12);
    SetArenaRecord(101, 300, 2);
    EventRecordController* screen = Make();
    ASSERT_TRUE(screen);
    int closeRequests = 0;
    // Taken before the screen opens, so the later checks count only the handler the screen itself
    // adds.
    const size_t backs = BackBtnMgr::Instance()->StackCount();
    screen->Open(nullptr, eEventType::Arena, [&] { ++closeRequests; });
    ASSERT_TRUE(RunUntil([&] { return screen->RecordView() != nullptr; }));
    Frames(20);  // the plates' open animations have ended
    EventRecordViewController* view = screen->RecordView();
    auto plates = view->Plates();
    // Three records were stored but event 101 is still open, which leaves two. The later event, 4,
    // comes before 3.
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(Name(plates[0]), "第2回 闘技大会");
    EXPECT_EQ(Rank(plates[0]), Ranking("12"));
    EXPECT_EQ(Name(plates[1]), "第1回 闘技大会");
    // A stored ranking of 0 means unranked and is shown as two dashes.
    EXPECT_EQ(Rank(plates[1]), Ranking("--"));
    // Two records fit on one page, so neither arrow is shown.
    EXPECT_EQ(view->PageNum(), 1);
    EXPECT_FALSE(Shown(view->View().leftButton));
    EXPECT_FALSE(Shown(view->View().rightButton));
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(),
                              std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/social/golden",
                              "EventRecords"));

    // The back key asks the host to close once and takes its handler off the stack.
    ASSERT_EQ(BackBtnMgr::Instance()->StackCount(), backs + 1);
    BackKey();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), backs);
    bool closed = false;
    // The back key only passed the wish to close on to the host. Closing itself is a separate
    // call, which reports its end through the callback and drops the record view.
    screen->Close([&] { closed = true; });
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    EXPECT_FALSE(screen->RecordView());
}

TEST_F(EventRecordTest, ThirteenRecordsMakeTwoPagesThatWrapAround) {
    // The columns are records, pages and plates on the last page. A page holds 12, so 13 records
    // give 12 + 1. No records still make one page, an empty one.
    for (auto [records, pages, lastPlates] :
         {std::tuple{0, 1, 0u}, std::tuple{12, 1, 12u}, std::tuple{13, 2, 1u}}) {
        EventRecordViewController* view = MakeView(records);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->PageNum(), pages) << records;
        EXPECT_EQ(Shown(view->View().leftButton), pages > 1) << records;
        EXPECT_EQ(Shown(view->View().rightButton), pages > 1) << records;
        EXPECT_EQ(view->Plates().size(), std::min(records, 12)) << records;
        view->OnLeftButtonClick();  // page 1 to the last
        EXPECT_EQ(view->PageIndex(), pages - 1) << records;
        Frames(1);
        EXPECT_EQ(view->Plates().size(), lastPlates) << records;
        view->OnRightButtonClick();  // the last to page 1
        EXPECT_EQ(view->PageIndex(), 0) << records;
        view->SetPage(5);  // out of range: page 1
        EXPECT_EQ(view->PageIndex(), 0) << records;
        // The view is destroyed and a frame passes before the next round puts its own view on the
        // same canvas.
        engine::Object::Destroy(view->gameObject());
        Frames(1);
    }
}

TEST_F(EventRecordTest, ClosingWhileTheRequestRunsDropsTheLaterReply) {
    EventRecordController* screen = Make();
    ASSERT_TRUE(screen);
    // No frame runs between Open and Close, so the reply cannot have been handled when the close
    // begins.
    screen->Open(nullptr, eEventType::Arena, nullptr);
    bool closed = false;
    screen->Close([&] { closed = true; });
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    Frames(30);  // the reply has come and gone
    EXPECT_FALSE(screen->RecordView());
    EXPECT_TRUE(screen->Records().empty());
}

TEST_F(EventRecordTest, OfflineTheAnswerIsAnEmptyPage) {
    // The transaction manager is reset after the server type has changed, so that the screen's
    // request meets one set up for offline. The reset at the end keeps that one from later tests.
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    EventTransactionManager::ResetForTesting();
    EventRecordController* screen = Make();
    ASSERT_TRUE(screen);
    screen->Open(nullptr, eEventType::RaidBoss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->RecordView() != nullptr; }));
    EXPECT_TRUE(screen->RecordView()->Plates().empty());
    EXPECT_EQ(screen->RecordView()->PageNum(), 1);
    // The back request without a host's close only sounds.
    const size_t backs = BackBtnMgr::Instance()->StackCount();
    BackKey();
    // With no close callback there is no host to act, so the handler has to stay on the stack,
    // where the key would otherwise stop working after one press.
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), backs);
    EventTransactionManager::ResetForTesting();
}

TEST_F(EventRecordTest, AFailedAnswerShowsAnEmptyPage) {
    // The server answers this one page with an error. The screen still has to get its view, or the
    // wait below would run out.
    s_Server->SetFaults({{"Game/Event/GetPlayerClosedEventInfo.php", "error=10001"}});
    EventRecordController* screen = Make();
    ASSERT_TRUE(screen);
    screen->Open(nullptr, eEventType::Arena, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->RecordView() != nullptr; }));
    EXPECT_TRUE(screen->RecordView()->Plates().empty());
}

}  // namespace
