/*
 * Runs the party screens on a player fetched from a real devserver, and compares what they draw
 * offscreen with stored pictures. Begin builds a client run: presentation, services, master data,
 * login and then the player, each step needing those before it. Restart tears that run down and
 * repeats it against a restarted server, so what a test reads afterwards is what the server kept.
 * Golden waits for the pictures to load before comparing, since frames would otherwise depend on
 * load timing.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/CommonServices.h"
#include "data/CommonTransactionManager.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterCompositionWindowCController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "monster/MonsterThumbnailController.h"
#include "net/FileLoadMgr.h"
#include "net/master/MasterSets.h"
#include "quest/screens/QuestPartyMenuController.h"
#include "support/DevData.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {

// The party screens over a player loaded from the devserver, drawn offscreen at a quarter of the
// layout for the golden pictures.
class PartyScreensServerTest : public NetTest {
protected:
    // The rest of the setup is in Begin so that Restart can run it a second time within one test.
    void SetUp() override {
        NetTest::SetUp();
        Begin();
    }
    void Begin() {
        // Tweens are kept statically and would outlive a run, so any left over are dropped before
        // new screens exist.
        engine::Tween::Clear();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        BackBtnMgr::Initialize();
        RegisterMonsterPartyComponents();
        {
            // Keeps the log output of installing the services and reading the master data out of
            // the test's own output, up to the end of this block.
            LogCapture quiet;
            InstallCommonServices();
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
            ASSERT_TRUE(SetMastPlayerInfo(ReadDevData("master/Player.json")));
        }
        ASSERT_TRUE(ReadFileVersionList());
        ASSERT_TRUE(Login());
        // Empty until the answer arrives, which keeps "no answer yet" apart from an answer of
        // Success.
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
        ASSERT_TRUE(Player());
    }
    void TearDown() override {
        // The presentation was opened on the app, so it goes before the base class takes its part
        // down.
        presentation.reset();
        NetTest::TearDown();
        engine::Tween::Clear();
    }
    // A new run of the client against a restarted server.
    void Restart() {
        // The same order as in TearDown. The tweens are not cleared here because Begin does that
        // first.
        presentation.reset();
        NetTest::TearDown();
        s_Server->Stop();
        ASSERT_TRUE(s_Server->Start());
        StartRun();
        Begin();
    }
    // Fetched anew on each call. After Restart a pointer kept from before belongs to the earlier
    // run, so tests look the player up again.
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    template <class T>
    static T* Make(const std::string& path) {
        // Null when the template cannot be made or its root lacks the component, so callers assert
        // on the result.
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Every thumbnail on the canvas has its picture (or its failure), so frames do not depend on timing.
    bool PicturesLoaded() {
        // A pending ID of 0 or more means a load under way; 0 is a valid ID, so the test must not
        // be for non-zero.
        return RunUntil([] {
            std::vector<MonsterThumbnailController*> thumbs;
            UIController::GetUICanvas()->GetComponentsInChildren<MonsterThumbnailController>(thumbs, true);
            for (MonsterThumbnailController* t : thumbs)
                if (t->PendingLoadID() >= 0) return false;
            return true;
        });
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        if (!PicturesLoaded()) return ::testing::AssertionFailure() << "pictures never loaded";
        // Gives pictures that have just arrived a chance to be drawn before the comparison.
        Frames(2);
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/monster/golden", name);
    }
    // Sends the base class's taps to the offscreen presentation.
    engine::Presentation* TapPresentation() override { return presentation.get(); }
    std::unique_ptr<engine::Presentation> presentation;
};

TEST_F(PartyScreensServerTest, ThePartyMenuAndTheMemberSelectionOverTheServersPlayer) {
    auto working = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    auto* menu = Make<QuestPartyMenuController>("Templates/Monster/QuestPartyMenu");
    ASSERT_TRUE(menu);
    menu->Open(working);
    Frames(20);
    EXPECT_TRUE(Golden("party_menu"));

    int slot = -1;
    menu->onMemberSelect = [&](int index) { slot = index; };
    ASSERT_TRUE(Taps().Tap(
        menu->partyPlate->partyMemberControllerList[1]->monsterPanelController->view->selectButton.Get()));
    ASSERT_EQ(slot, 1);
    // Removed so that the menu is not drawn behind the selection in the next picture.
    engine::Object::Destroy(menu->gameObject());

    auto* select = Make<DoravazUzuroMemberSelectController>("Templates/Monster/DoravazUzuroMemberSelect");
    ASSERT_TRUE(select);
    select->SetUIRoot(UIController::GetUICanvas()->transform(), UIController::GetUICanvas()->transform());
    std::vector<int> chosen;
    // A copy of the list, so the selection starts from its own IDs and not from the record's
    // vector.
    auto party = working->GetPartyInfo(working->partyIndex)->playerMonsterIDList;
    select->SetSingleMemberSelectInfo(working, party, slot, working->maxPartyCost, false,
                                      [&](const std::vector<int>& list) { chosen = list; });
    select->Open(nullptr);
    Frames(20);
    EXPECT_TRUE(Golden("member_selection"));
    ASSERT_GE(working->monsterList.size(), 2u);
}

// Two thumbnails of one picture share its load; one that shows another monster releases only its
// own share, so the load stays for the other until that one moves on too.
TEST_F(PartyScreensServerTest, AThumbnailReleasesOnlyItsOwnShareOfAnEarlierPicture) {
    MonsterThumbnailController* thumbs[2] = {};
    // The reference to the pointer writes each new thumbnail back into the array.
    for (auto*& t : thumbs) {
        t = UIFactory::Instance()->MakeMonsterThumbnail();
        ASSERT_TRUE(t);
        t->transform()->SetParent(UIController::GetUICanvas()->transform(), false);
        t->Init();
        t->SetMonsterInfo("wo_ch0001", eElement::Fire);
    }
    // No frames run between the two SetMonsterInfo calls, so the first load is still pending when
    // the second thumbnail asks for the same picture, and both get one ID.
    const int shared = thumbs[0]->PendingLoadID();
    ASSERT_GE(shared, 0);
    ASSERT_EQ(thumbs[1]->PendingLoadID(), shared);
    thumbs[0]->SetMonsterInfo("wo_ch0002", eElement::Water);
    EXPECT_NE(thumbs[0]->PendingLoadID(), shared);
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(shared)) << "still the other thumbnail's";
    // The last holder moves on, so now the shared load must be gone. Releasing it one step earlier
    // would have robbed this thumbnail of its picture.
    thumbs[1]->SetMonsterInfo("wo_ch0002", eElement::Water);
    EXPECT_FALSE(FileLoadMgr::GetLoadObj(shared)) << "no thumbnail holds it";
    EXPECT_TRUE(PicturesLoaded());
}

TEST_F(PartyScreensServerTest, ARearrangedSkillOrderIsKeptAfterARestart) {
    std::shared_ptr<PlayerMonsterInfo> monster = Player()->monsterList.front();
    ASSERT_TRUE(monster);
    const int id = monster->playerMonsterID;
    // Copied, because the monster's own list may change once the server answers, and the old order
    // is needed for the comparisons below.
    const std::vector<int> skills = monster->activeSkillIDList;
    // Without a second skill there would be nothing to exchange.
    ASSERT_GT(skills[1], 0);

    auto* rearrange = Make<MonsterSkillRearrangeController>("Templates/Monster/SkillRearrange");
    ASSERT_TRUE(rearrange);
    std::vector<int> sent;
    rearrange->Init(*monster, [&](const auto& order) {
        // Turns the chosen order into positions in the old list, which is what the request
        // carries.
        sent = MonsterSkillRearrangeController::RequestSkillIndexList(order);
    });
    rearrange->Open(nullptr);
    Frames(15);
    // The order of the taps is the new order: old position 1 first, then 0, hence {1, 0} in the
    // request.
    for (int skill : {1, 0})
        ASSERT_TRUE(Taps().Tap(
            rearrange->view->beforeSkillWindow->view->activeSkillViewList[skill].checkToggle.Get()));
    Frames(5);
    EXPECT_TRUE(Golden("skill_rearrangement"));
    ASSERT_TRUE(Taps().Tap(rearrange->view->DecideButton()));
    ASSERT_EQ(sent, (std::vector<int>{1, 0}));

    std::optional<eNetworkError> error;
    MonsterTransactionManager::Instance().RearrangeMonsterActiveSkill(
        id, sent, [&](const BaseResponse& r) { error = r.Error; });
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
    ASSERT_EQ(*error, eNetworkError::Success);
    // The player held by the client must already show the new order here, before anything is
    // loaded again.
    EXPECT_EQ(Player()->GetMonsterInfoByPlayerMonsterID(id)->activeSkillIDList[0], skills[1]);

    // Everything held by the client is dropped, so the order found below can only come from what
    // the server stored.
    Restart();
    auto reloaded = Player()->GetMonsterInfoByPlayerMonsterID(id);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->activeSkillIDList[0], skills[1]);
    EXPECT_EQ(reloaded->activeSkillIDList[1], skills[0]);
}

}  // namespace
