/*
 * Builds mission lists by hand, opens the mission window on them and checks what it draws and
 * which requests it makes. Two helpers create the master records, and the fixture stores them in a
 * HomeMissionData whose lists the tests may still change after the window is open. Such a change
 * shows after the next tab change or UpdateMissionData. Taps on the reward and close buttons end
 * in callbacks that record into the fixture, so nothing here depends on a server's answer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/text/Format.h"
#include "engine/ui/Widgets.h"
#include "frame/TextManager.h"
#include "home/HomeWindowTest.h"
#include "net/master/GetMastMissionInfoResponse.h"
#include "social/HomeMenuMissionController.h"
#include "social/HomeMissionData.h"
#include "social/ListWindowTabButtonViewController.h"
#include "social/ListWindowViewController.h"
#include "ui/UIController.h"

namespace {

using State = HomeMenuMissionController::eMissionState;

// With both flags left false the entry uses the plain layout. The wording "クエストを…回クリアする" checked
// below comes from the QuestClearCount target value together with the mission's threshold.
std::shared_ptr<MissionTargetMasterInfo> Target(int id, bool daily = false, bool limited = false) {
    auto t = std::make_shared<MissionTargetMasterInfo>();
    t->missionTargetID = id;
    t->enabled = true;
    t->isDailyMission = daily;
    t->isLimitedTimeMission = limited;
    t->targetRange = eMissionTargetRange::Any;
    t->targetValue = eMissionTargetValue::QuestClearCount;
    t->limitation = 9;  // the demo guides' "no limitation"
    return t;
}

// `target` must be the id given to Target(), since it links the two records. The reward grows with
// the id, so mission 1 pays 100 and its entry is expected to read "100G".
std::shared_ptr<MissionMasterInfo> Mission(int id, int target, int threshold) {
    auto m = std::make_shared<MissionMasterInfo>();
    m->missionID = id;
    m->missionTargetID = target;
    m->targetParam = threshold;
    m->rewardType = eObjectType::GM;
    m->rewardNum = 100 * id;
    return m;
}

// The mission window on a view the test lays out itself, with the demo guide texts.
class MissionWindowTest : public HomeWindowTest {
protected:
    // The base fixture comes first, then the master data, then two fresh empty lists. The tests
    // add to the lists straight through the getters, so both have to exist before a test body
    // runs.
    void SetUp() override {
        HomeWindowTest::SetUp();
        ASSERT_TRUE(SetMastMissionInfo(ReadDevData("master/Mission.json")));
        data.SetChallengingMissionDataList(std::make_shared<HomeMissionData::ChallengingList>());
        data.SetAchievedMissionDataList(std::make_shared<HomeMissionData::AchievedList>());
    }
    // `n` challenging entries, the i-th of target i + 1 with threshold 10 and progress `progress`.
    void Challenging(int n, int progress = 0) {
        // Ids count from 1 on each call. Calling this twice without clearing the list would repeat
        // them.
        for (int i = 0; i < n; ++i)
            data.challengingMissionDataList()->emplace_back(Target(i + 1), Mission(i + 1, i + 1, 10),
                                                            progress);
    }
    // The callbacks are set before Init, so they are in place for whatever the window does from
    // then on. They capture the fixture, and the window works on the fixture's own `data`.
    HomeMenuMissionController* Open() {
        auto* window = engine::GameObject::Create("mission", UIController::GetUICanvas()->transform())
                           ->AddComponent<HomeMenuMissionController>();
        window->requestAchieveMission = [this](int id) { asked.push_back(id); };
        window->requestClose = [this] { ++closes; };
        window->Init(&data, nullptr);
        Frames(10);
        return window;
    }
    // A missing widget reads as an empty string, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string Text(engine::Text* text) { return text ? text->text : std::string(); }
    // Looks at the whole parent chain: a part that is active itself but sits under a hidden parent
    // does not count as shown.
    static bool Shown(engine::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
    // Takes the page as the player reads it, counted from 1, while PageIdx() counts from 0.
    static std::string PageText(int page, int pages) {
        return engine::Format(TextManager::GetText("HomeMenuPresentPageText"), page, pages);
    }

    HomeMissionData data;
    // Mission ids in the order their reward buttons were tapped.
    std::vector<int> asked;
    int closes = 0;
};

// The Achieved list holds one entry when the window opens and is emptied afterwards. An empty
// Achieved tab therefore also proves that the tab change reads the list again.
TEST_F(MissionWindowTest, AnEmptyTabShowsItsEmptyTextCountZeroAndOnePage) {
    data.achievedMissionDataList()->emplace_back(Target(1), Mission(1, 1, 1));
    HomeMenuMissionController* window = Open();
    ListWindowViewController* view = window->Window();
    ASSERT_TRUE(view);
    const std::pair<State, const char*> tabs[] = {{State::Challenging, "HomeMenuMissionChallengingEmpty"},
                                                  {State::Achieved, "HomeMenuMissionAchievedEmpty"}};
    data.achievedMissionDataList()->clear();
    for (auto [state, empty] : tabs) {
        window->SetMissionState(state);
        EXPECT_TRUE(Shown(view->presentGuideText().Get()));
        EXPECT_EQ(Text(view->presentGuideText().Get()), TextManager::GetText(empty));
        // No entries still make one page: the text reads 1 of 1, not 1 of 0.
        EXPECT_EQ(Text(view->presentPageNumberText().Get()), PageText(1, 1));
        const char* format = state == State::Challenging ? "HomeMenuMissionChallengingMissionCountFormat"
                                                         : "HomeMenuMissionAchievedMissionCountFormat";
        EXPECT_EQ(Text(view->missionCountText().Get()), engine::Format(TextManager::GetText(format), 0));
        EXPECT_TRUE(window->Entries().empty());
    }
}

TEST_F(MissionWindowTest, PagesOfFiveWrapAroundAndATabChangeStartsAtPageOne) {
    Challenging(11);  // three pages: 5, 5 and 1
    data.achievedMissionDataList()->emplace_back(Target(20), Mission(20, 20, 1));
    HomeMenuMissionController* window = Open();
    ListWindowViewController* view = window->Window();
    // GetPageMax() is the index of the last page, not the number of pages: 11 entries in fives
    // give the indices 0, 1 and 2.
    EXPECT_EQ(window->GetPageMax(), 2);
    EXPECT_EQ(window->Entries().size(), 5u);
    EXPECT_FALSE(Shown(view->presentGuideText().Get()));
    ASSERT_TRUE(TapBound(window->Layout(), "prev"));  // page 1 back to page 3
    EXPECT_EQ(window->PageIdx(), 2);
    EXPECT_EQ(Text(view->presentPageNumberText().Get()), PageText(3, 3));
    EXPECT_EQ(window->Entries().size(), 1u);
    ASSERT_TRUE(TapBound(window->Layout(), "next"));  // the last page on to page 1
    EXPECT_EQ(window->PageIdx(), 0);
    ASSERT_TRUE(TapBound(window->Layout(), "next"));
    EXPECT_EQ(window->PageIdx(), 1);

    // The Achieved tab by its toggle: page 1 of its one entry, and back again at page 1.
    ASSERT_TRUE(window->TabButton(1));
    // Goes through the toggle rather than SetMissionState, so the link from the toggle to the
    // window's state is tested too.
    ASSERT_TRUE(TapOn(window->TabButton(1)->toggle()->gameObject()));
    EXPECT_EQ(window->MissionState(), State::Achieved);
    EXPECT_EQ(window->PageIdx(), 0);
    EXPECT_EQ(window->Entries().size(), 1u);
    EXPECT_FALSE(window->TabButton(0)->toggle()->isOn);
    // Paging with a single page does nothing.
    ASSERT_TRUE(TapBound(window->Layout(), "next"));
    EXPECT_EQ(window->PageIdx(), 0);
    ASSERT_TRUE(TapOn(window->TabButton(0)->toggle()->gameObject()));
    EXPECT_EQ(window->MissionState(), State::Challenging);
    EXPECT_EQ(window->PageIdx(), 0);
    EXPECT_EQ(window->Entries().size(), 5u);

    // A redraw after the list shrank keeps the tab and moves an emptied page back to the last one.
    ASSERT_TRUE(TapBound(window->Layout(), "prev"));
    // Index 2 holds just the eleventh entry. Removing it leaves ten, which fill pages 0 and 1
    // exactly, so the redraw has to fall back to index 1 with five entries.
    EXPECT_EQ(window->PageIdx(), 2);
    data.challengingMissionDataList()->pop_back();
    window->UpdateMissionData(&data);
    EXPECT_EQ(window->PageIdx(), 1);
    EXPECT_EQ(window->Entries().size(), 5u);
}

TEST_F(MissionWindowTest, ExactlyFiveEntriesMakeOnePageAndSixMakeTwo) {
    // Each tuple is the entry count, the number of pages and the entries on the last page. "prev"
    // on the first page wraps to the last: with five entries that is the same full page, with six
    // it is a page of one.
    for (auto [count, pages, last] : {std::tuple{5, 1, 5u}, std::tuple{6, 2, 1u}}) {
        // Both rounds share the list; without clearing it the second would show 5 + 6 = 11
        // entries.
        data.challengingMissionDataList()->clear();
        Challenging(count);
        HomeMenuMissionController* window = Open();
        EXPECT_EQ(window->GetPageMax() + 1, pages) << count;
        window->OnClick("prev");
        EXPECT_EQ(window->Entries().size(), last) << count;
        // The closed window gets two frames to disappear before the next round opens another under
        // the same canvas.
        window->Close();
        Frames(2);
    }
}

// Four entries cover the cases side by side: complete, half done, limited-time daily and daily.
// They are drawn in list order, so entries[i] belongs to the i-th record added.
TEST_F(MissionWindowTest, ACompleteEntryOffersItsRewardAndAnOpenOneShowsItsProgress) {
    data.challengingMissionDataList()->emplace_back(Target(1), Mission(1, 1, 10), 10);
    data.challengingMissionDataList()->emplace_back(Target(2), Mission(2, 2, 10), 5);
    data.challengingMissionDataList()->emplace_back(Target(3, true, true), Mission(3, 3, 4), 0);
    data.challengingMissionDataList()->emplace_back(Target(4, true, false), Mission(4, 4, 4), 0);
    HomeMenuMissionController* window = Open();
    auto entries = window->Entries();
    ASSERT_EQ(entries.size(), 4u);

    // Equal to its threshold: complete, collected by its button.
    EXPECT_FALSE(HomeWindowUtil::Child(entries[0], "list/bar")->activeSelf());
    ASSERT_TRUE(HomeWindowUtil::Child(entries[0], "list/btn_01")->activeSelf());
    EXPECT_EQ(HomeWindowUtil::GetText(entries[0], "list/Text_01"), "クエストを10回クリアする");
    EXPECT_EQ(HomeWindowUtil::GetText(entries[0], "list/Text_03"), "100G");
    EXPECT_FALSE(HomeWindowUtil::Child(entries[0], "list/Text_02")->activeSelf());
    // The reward's icon is attached below this node, so a child shows that it was created.
    EXPECT_GT(HomeWindowUtil::Child(entries[0], "list/link_item")->transform()->childCount(), 0);
    ASSERT_TRUE(TapOn(entries[0], "list/btn_01/btn"));
    EXPECT_EQ(asked, std::vector<int>{1});

    // Half way: a half-width bar with its count.
    engine::GameObject* bar = HomeWindowUtil::Child(entries[1], "list/bar");
    ASSERT_TRUE(bar->activeSelf());
    EXPECT_FALSE(HomeWindowUtil::Child(entries[1], "list/btn_01")->activeSelf());
    // 5 of 10 gives a horizontal scale of 0.5; the height stays at 1.
    EXPECT_FLOAT_EQ(HomeWindowUtil::Child(bar, "bar")->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(HomeWindowUtil::Child(bar, "bar")->transform()->localScale().y, 1.0f);
    EXPECT_EQ(HomeWindowUtil::GetText(bar, "Text"), "5/10");

    // Limited-time daily and daily: their prefixes and their own entry layouts.
    EXPECT_EQ(entries[2]->GetName(), "MissionListItemLimited(Clone)");
    // This target is both daily and limited-time. The combined prefix and the limited layout win
    // over the daily ones.
    EXPECT_EQ(HomeWindowUtil::GetText(entries[2], "list/Text_01"),
              TextManager::GetText("HomeMenuMissionLimitedTimeDailyPrefix") + "クエストを4回クリアする");
    EXPECT_EQ(entries[3]->GetName(), "MissionListItemDaily(Clone)");
    EXPECT_EQ(HomeWindowUtil::GetText(entries[3], "list/Text_01"),
              TextManager::GetText("HomeMenuMissionDailyPrefix") + "クエストを4回クリアする");
    EXPECT_EQ(entries[1]->GetName(), "MissionListItem(Clone)");
}

TEST_F(MissionWindowTest, TheAchievedTabShowsNeitherBarNorButtonAndNothingActsAfterClosing) {
    data.achievedMissionDataList()->emplace_back(Target(1), Mission(1, 1, 3));
    // Six entries make two pages, so a "next" that still worked after closing would move the index
    // from 0 to 1 and be noticed.
    Challenging(6, 10);
    HomeMenuMissionController* window = Open();
    window->SetMissionState(State::Achieved);
    auto entries = window->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(HomeWindowUtil::Child(entries[0], "list/bar")->activeSelf());
    EXPECT_FALSE(HomeWindowUtil::Child(entries[0], "list/btn_01")->activeSelf());
    window->SetMissionState(State::Challenging);

    // The button just asks to be closed. The window stays until its owner calls Close(), which the
    // test does below.
    ASSERT_TRUE(TapBound(window->Layout(), "close"));
    EXPECT_EQ(closes, 1);
    // The reference turns false once the object is destroyed. The raw pointer is used up to the
    // Frames call below and not after it.
    engine::Ref<HomeMenuMissionController> ref(window);
    window->Close();
    window->Close();  // once only
    window->OnClick("next");
    window->OnClick("close");
    EXPECT_EQ(window->PageIdx(), 0);
    EXPECT_EQ(closes, 1);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(MissionWindowTest, AWindowWithoutTheTabRowBindsItsPageAreaOnly) {
    engine::GameObject* window =
        engine::GameObject::Create("plain", UIController::GetUICanvas()->transform());
    engine::GameObject* present = engine::GameObject::Create("present", window->transform());
    present->AddComponent<engine::RectTransform>();
    engine::GameObject* page = engine::GameObject::Create("Text_page", present->transform());
    page->AddComponent<engine::RectTransform>();
    page->AddComponent<engine::Text>();
    // Added after the child objects, so they are there when the view looks for its parts. The
    // parts this window lacks must stay null without stopping the others from being bound.
    auto* view = window->AddComponent<ListWindowViewController>();
    EXPECT_TRUE(view->presentRoot());
    EXPECT_TRUE(view->presentPageNumberText());
    EXPECT_FALSE(view->tabRoot());
    EXPECT_FALSE(view->tabToggleGroup());
    EXPECT_FALSE(view->presentGuideText());
    EXPECT_EQ(view->openAnimatorStateName(), "monster_partyplateA_in");
    EXPECT_EQ(view->closeAnimatorStateName(), "monster_partyplateA_out");
}

}  // namespace
