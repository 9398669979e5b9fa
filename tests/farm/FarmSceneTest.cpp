/*
 * Drives the farm scene against a local devserver by tapping its buttons, then checks what the
 * screen shows, what the local player record holds and, in places, what the server stores.
 * FarmSceneTest opens a presentation without drawing or sound, and its helpers find menu buttons
 * and windows by walking the live scene. A tap is usually followed by RunUntil, because requests,
 * scene loads and closing windows take further frames and the next tap needs their result.
 * Failures are staged by having the server fault a given request path. FarmGoldenTest reuses the
 * fixture with offscreen drawing and a standing device clock, and compares frames with stored
 * images.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/ItemDataManager.h"
#include "data/ItemIconController.h"
#include "engine/assets/Template.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/FarmHomeMain.h"
#include "farm/FarmMain.h"
#include "farm/FarmSelectController.h"
#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmTestSupport.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIMainMenu.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeScene.h"
#include "net/NetworkSettings.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "support/GoldenFrame.h"
#include "ui/BackBtnMgr.h"
#include "ui/QuestRT.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIController.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

using eMode = FarmMain::eMode;

// The farm scene against the devserver: entered with the player's farm 2 chosen.
class FarmSceneTest : public FarmRequestTest {
protected:
    // The base goes first because the presentation is built on its app. The backend is chosen here
    // from `drawing`, so a derived fixture that wants pictures has to set that flag before calling
    // this.
    void SetUp() override {
        FarmRequestTest::SetUp();
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions options;
        options.backend = drawing ? engine::Graphics::eBackend::Offscreen : engine::Graphics::eBackend::None;
        options.audio = false;
        ASSERT_TRUE(presentation->Open(options).IsOk());
        ASSERT_TRUE(ReadFileVersionList());
    }
    void TearDown() override {
        // The presentation was constructed from *app, so it is released before the base fixture
        // takes its own parts down.
        presentation.reset();
        FarmRequestTest::TearDown();
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    // The farm ID is set before the load so that the scene finds it on entry. Returning from here
    // does not prove success: the ASSERT ends only this helper, and the caller goes on.
    void EnterFarm() {
        Player()->farmID = kFarm;
        app->Scenes().LoadScene("Farm");
        ASSERT_TRUE(RunUntil([] { return Main() && Main()->GetMode() == eMode::Main; }));
    }
    // Null until the scene's FarmMain exists, which is why the waits test it before asking for its
    // mode.
    static FarmMain* Main() { return engine::FindObjectOfType<FarmMain>(); }
    bool RunUntilMode(eMode mode) {
        return RunUntil([mode] { return Main() && Main()->GetMode() == mode; });
    }
    // The main menu's button of `mode`, tapped as a player taps it.
    ::testing::AssertionResult TapMenu(eMode mode) {
        engine::Button* button = Main()->MainMenu()->Button(static_cast<int>(mode));
        if (!button) return ::testing::AssertionFailure() << "no menu button";
        if (!button->interactable) return ::testing::AssertionFailure() << "menu button disabled";
        return TapOn(button->gameObject());
    }
    // The window on top of the farm's stacker (below its backdrop).
    static engine::GameObject* TopWindow() {
        auto* stack = Main()->Stacker();
        engine::GameObject* bg = stack ? stack->Peek() : nullptr;
        auto* setup = bg ? bg->GetComponentInChildren<UISetupObject>(true) : nullptr;
        return setup ? setup->gameObject() : nullptr;
    }
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = !root                                 ? nullptr
                               : path.find('/') != std::string::npos ? root->transform()->Find(path)
                                                                     : root->transform()->FindDeep(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    std::unique_ptr<engine::Presentation> presentation;
    // Read once, in SetUp; changing it later has no effect on the backend.
    bool drawing = false;
};

TEST_F(FarmSceneTest, PlantMoveTheClocksOnHarvestManureAndExpand) {
    EnterFarm();
    FarmUIMainMenu* menu = Main()->MainMenu();
    // Nothing grows: plant, expand and manure are offered, harvest and extermination are not.
    const bool idle[] = {true, false, true, true, false, true};
    for (int i = 0; i < FarmUIMainMenu::BUTTON_NUM; ++i)
        EXPECT_EQ(menu->Button(i)->interactable, idle[i]) << i;
    int shown = 0;
    // IsShown adds 0 or 1 for each plot. The unexpanded farm, size 0, shows 9 of them; the same
    // count after the expansion below gives 12.
    for (const FarmPlantObject& plot : Main()->Plots()) shown += plot.IsShown();
    EXPECT_EQ(shown, 9);

    // Plant four of the feed: the list, then the count window.
    ASSERT_TRUE(TapMenu(eMode::Plant));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<UIItemListWindow>() != nullptr; }));
    UIItemListWindow* picker = engine::FindObjectOfType<UIItemListWindow>();
    // Both stay -1 when no tab lists the feed, which the ASSERT below catches before OnClick could
    // be handed a bad index.
    int tab = -1, row = -1;
    for (size_t t = 0; t < picker->Tabs().size(); ++t)
        for (size_t r = 0; r < picker->Tabs()[t].itemList.size(); ++r)
            if (picker->Tabs()[t].itemList[r]->itemID == kFeed)
                tab = static_cast<int>(t), row = static_cast<int>(r);
    ASSERT_GE(row, 0);
    picker->OnClick(tab, row);
    // The new farm's soil is below its rough mark: the player is asked first.
    ASSERT_TRUE(
        RunUntil([] { return MessageWindow() && MessageWindow()->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIPlant_NumSelect>() != nullptr; }));
    engine::GameObject* count = engine::FindObjectOfType<FarmUIPlant_NumSelect>()->gameObject();
    // Each tap adds one plant to a count that starts at none: 4 x 45 minutes is the 03:00:00 read
    // below.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(TapBound(count, "plus"));
    EXPECT_EQ(TextAt(count, "Text_time"), "03:00:00");
    ASSERT_TRUE(TapBound(count, "ok"));
    // Waits for the record and the screen together: the four plants must be in the local farm and
    // the planting window gone before the menu can be used again.
    ASSERT_TRUE(
        RunUntil([] { return Farm().plantList.size() == 4u && !engine::FindObjectOfType<FarmUIPlant>(); }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    EXPECT_FALSE(menu->Button(static_cast<int>(eMode::Harvest))->interactable);
    // 20 were held at the start and 4 were planted.
    EXPECT_EQ(Held(kFeed), 16);

    // Three hours on, on both clocks: ripe.
    MoveClocks(4 * 45 * 60 + 5);
    ASSERT_TRUE(RunUntil([&] { return menu->Button(static_cast<int>(eMode::Harvest))->interactable; }));
    EXPECT_EQ(menu->TimerText(), "00:00:00");
    ASSERT_TRUE(TapMenu(eMode::Harvest));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIHarvest>() != nullptr; }, 20.0));
    EXPECT_TRUE(Farm().plantList.empty());
    // Only a gain over the 16 left after planting is required, so the test does not depend on the
    // exact yield.
    EXPECT_GT(Held(kFeed), 16);
    ASSERT_TRUE(TapBound(TopWindow(), "ok"));
    using eState = FarmUIHarvest_LevelDownNormal::eState;
    // Init also stands for a harvest window or level-down part that is not there, so the lambda
    // can be polled while the window is still being built without touching a null pointer. The
    // waits below ask for Warn and End, which a missing part cannot satisfy.
    auto levelDown = [] {
        auto* harvest = engine::FindObjectOfType<FarmUIHarvest>();
        return harvest && harvest->LevelDown() ? harvest->LevelDown()->State() : eState::Init;
    };
    // The soil stays below its rough mark: warned once, and the window waits for the OK.
    ASSERT_TRUE(RunUntil([&] { return levelDown() == eState::Warn; }));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return levelDown() == eState::End; }));
    // The same button was tapped once already to leave the result. This second tap closes the
    // window and is made only after End, when the warning has been dealt with.
    ASSERT_TRUE(TapBound(TopWindow(), "ok"));
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIHarvest>(); }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));

    // Normal manure: five pieces, five experience.
    const int expBefore = Farm().farmExp;
    ASSERT_TRUE(TapMenu(eMode::Manure));
    ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
    ASSERT_TRUE(TapBound(TopWindow(), "normal"));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIManure_Normal>() != nullptr; }));
    FarmUIManure_Normal* manure = engine::FindObjectOfType<FarmUIManure_Normal>();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapBound(manure->gameObject(), "plus"));
    EXPECT_EQ(manure->ItemNum(), 5);
    ASSERT_TRUE(TapBound(manure->gameObject(), "ok"));
    // The reply, the end of the window's own run and the new experience are awaited together,
    // because tapping close while any of them is outstanding would test a window still at work.
    ASSERT_TRUE(RunUntil(
        [&] { return !manure->IsServerWait() && !manure->IsExec() && Farm().farmExp == expBefore + 5; }));
    // 400 were held at the start and 5 were spent, one experience for each piece.
    EXPECT_EQ(Held(kManure), 395);
    // A successful setting leaves this window open, so the test has to close it itself.
    ASSERT_TRUE(TapBound(manure->gameObject(), "close"));
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));

    // Expand to size 1: the next size's entry, then the server's answer.
    const int gm = Player()->gm;
    ASSERT_TRUE(TapMenu(eMode::Expansion));
    ASSERT_TRUE(RunUntilMode(eMode::Expansion));
    FarmSelectExpansionController* expansion = Main()->Expansion();
    ASSERT_TRUE(expansion->Entry(1));
    EXPECT_TRUE(expansion->Entry(1)->interactable);
    // However many sizes there are, the entries stay inside the window: they scroll in a masked view.
    bool masked = false;
    // Climbs from the entry through its parents and stops at the first Mask, or at the root when
    // there is none.
    for (engine::Transform* t = expansion->Entry(1)->transform(); t && !masked; t = t->parent())
        masked = t->gameObject()->GetComponent<engine::Mask>() != nullptr;
    EXPECT_TRUE(masked) << "the expansion list can spill out of its window";
    ASSERT_TRUE(expansion->Entry(2));
    // Size 2 is listed but cannot be chosen while the farm is still at size 0: sizes are taken one
    // step at a time.
    EXPECT_FALSE(expansion->Entry(2)->interactable);
    ASSERT_TRUE(TapOn(expansion->Entry(1)->gameObject()));
    ASSERT_TRUE(RunUntil([] { return Farm().size == 1; }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    EXPECT_EQ(Player()->gm, gm - 1000);
    shown = 0;
    for (const FarmPlantObject& plot : Main()->Plots()) shown += plot.IsShown();
    EXPECT_EQ(shown, 12);
    // Asks the server again and compares the stored fields, so a change made only on the device
    // would be noticed.
    EXPECT_EQ(ServerFarms(), LocalFarm());
}

TEST_F(FarmSceneTest, AFailedNormalManureLeavesTheWindowWorking) {
    EnterFarm();
    // Set after the scene has loaded. Only the path named here is faulted, so the other requests
    // are still answered normally.
    s_Server->SetFaults({{"Game/Farm/AddManureNormal.php", "error=10001"}});
    ASSERT_TRUE(TapMenu(eMode::Manure));
    ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
    ASSERT_TRUE(TapBound(TopWindow(), "normal"));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIManure_Normal>() != nullptr; }));
    FarmUIManure_Normal* manure = engine::FindObjectOfType<FarmUIManure_Normal>();
    ASSERT_TRUE(TapBound(manure->gameObject(), "plus"));
    ASSERT_TRUE(TapBound(manure->gameObject(), "ok"));
    // The reply is awaited by the wait flag alone, as a failure changes nothing in the farm's
    // record that could be watched for.
    ASSERT_TRUE(RunUntil([&] { return !manure->IsServerWait(); }));
    EXPECT_FALSE(manure->IsExec());
    // A failed request must leave both sides of the trade alone: no experience gained and all 400
    // pieces still held.
    EXPECT_EQ(Farm().farmExp, 0);
    EXPECT_EQ(Held(kManure), 400);
    // The back key must be usable again after the failure, or the player would be stuck with the
    // window.
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
    // Its buttons work again: another piece can be chosen, and the window closes.
    ASSERT_TRUE(TapBound(manure->gameObject(), "plus"));
    // The piece chosen before the failure is still counted, so one more tap makes 1 + 1 = 2.
    EXPECT_EQ(manure->ItemNum(), 2);
    ASSERT_TRUE(TapBound(manure->gameObject(), "close"));
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));
}

// The skill manure list's row of an item, or none.
engine::GameObject* SkillRow(int itemID) {
    auto* picker = engine::FindObjectOfType<UIItemListWindow>();
    if (!picker || !picker->ListWindow()) return nullptr;
    const std::string name = ItemDataManager::Instance()->GetItemMasterInfo(itemID)->name;
    for (size_t tab = 0; tab < picker->Tabs().size(); ++tab) {
        engine::GameObject* list = picker->ListWindow()->List(static_cast<int>(tab));
        engine::Transform* rows = list ? list->transform()->Find("mask/list") : nullptr;
        for (int i = 0; rows && i < rows->childCount(); ++i) {
            engine::Transform* text = rows->GetChild(i)->Find("list/Text_01");
            auto* t = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
            if (t && rows->GetChild(i)->gameObject()->activeSelf() && t->text.rfind(name, 0) == 0)
                return rows->GetChild(i)->gameObject();
        }
    }
    return nullptr;
}

// Passes a null row through as null and also finds a button on an inactive child.
engine::Button* RowButton(engine::GameObject* row) {
    return row ? row->GetComponentInChildren<engine::Button>(true) : nullptr;
}

TEST_F(FarmSceneTest, SkillManureIsSetOnceAndOnlyFromEnoughHeld) {
    EnterFarm();
    // The depth of the back-key stack with only the farm open. Finding it again after the manure
    // screen closes shows that the screen removed each entry it had pushed.
    const size_t keys = BackBtnMgr::Current()->StackCount();
    auto open = [] { return MessageWindow() && MessageWindow()->IsOpen(); };
    // Reads the newest window's text, so it may be called only while one is open; the waits below
    // test open() first for that reason.
    auto message = [] { return MessageWindow()->Windows().back().text; };
    const std::string name = ItemDataManager::Instance()->GetItemMasterInfo(kSkillManure)->name;

    ASSERT_TRUE(TapMenu(eMode::Manure));
    ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
    // One kind is held in the ten a setting takes; the other only three times.
    engine::Transform* badge = TopWindow()->transform()->FindDeep("new_arrivals");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    // The badge counts kinds, not pieces: 12 held reaches the ten needed and counts as one, 3 held
    // does not.
    EXPECT_EQ(TextAt(badge->gameObject(), "Text_no"), "1");
    ASSERT_TRUE(TapBound(TopWindow(), "skill"));
    ASSERT_TRUE(RunUntil([] { return SkillRow(kSkillManure) && SkillRow(kScarceSkillManure); }));

    engine::GameObject* scarce = SkillRow(kScarceSkillManure);
    EXPECT_FALSE(RowButton(scarce)->interactable);
    auto* scarceCount = scarce->transform()->Find("list/Text_04")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(scarceCount->text,
              engine::Format(TextManager::GetText(AllText::FarmMenu_SkillBtnTitle), 3, 10));
    // Red marks the shortfall, and the count stays visible although the button is disabled, so the
    // player can see why.
    EXPECT_EQ(scarceCount->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(scarceCount->gameObject()->activeSelf());
    engine::GameObject* usable = SkillRow(kSkillManure);
    EXPECT_TRUE(RowButton(usable)->interactable);
    EXPECT_EQ(TextAt(usable, "list/Text_04"),
              engine::Format(TextManager::GetText(AllText::FarmMenu_SkillBtnTitle), 12, 10));
    // Padded to twelve characters with ideographic spaces.
    EXPECT_EQ(engine::Utf8::Utf16Length(TextAt(usable, "list/Text_01")), 12u);

    ASSERT_TRUE(TapOn(RowButton(usable)->gameObject()));
    ASSERT_TRUE(RunUntil(open));
    EXPECT_EQ(message(), engine::Format(TextManager::GetText(AllText::FarmManureConfirm_SkillItem), name));
    ASSERT_TRUE(TapYes());
    // Waiting for open() alone could be satisfied by the question just answered, so the text has
    // to change to the success notice too.
    ASSERT_TRUE(RunUntil([&] {
        return open() &&
               message() == engine::Format(
                                TextManager::GetText(AllText::FarmManureConfirm_AchieveMaxLevelSkill), name);
    }));
    // Ten are taken from the 12 of the chosen kind, and the other kind is untouched.
    EXPECT_EQ(Held(kSkillManure), 2);
    EXPECT_EQ(Held(kScarceSkillManure), 3);
    EXPECT_EQ(Farm().manureItemID, kSkillManure);
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), keys);
    EXPECT_EQ(ServerFarms(), LocalFarm());

    // A second one is refused while the first is set: named, and the screen closes.
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    // The old notice has to be gone first, or the next wait for an open message would succeed at
    // once on it.
    ASSERT_TRUE(RunUntil([&] { return !open(); }));
    ASSERT_TRUE(TapMenu(eMode::Manure));
    ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
    ASSERT_TRUE(TapBound(TopWindow(), "skill"));
    // The refusal comes straight after choosing skill manure, with no row tapped in between.
    ASSERT_TRUE(RunUntil(open));
    EXPECT_EQ(message(), engine::Format(TextManager::GetText(AllText::FarmManureError_SetSkill), name));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), keys);
    // The same 2 as after the first setting: the refusal costs nothing.
    EXPECT_EQ(Held(kSkillManure), 2);
}

TEST_F(FarmSceneTest, SkillManureLeftOrRefusedTakesNothingAndTheBackKeyStillLeavesTheFarm) {
    EnterFarm();
    const size_t keys = BackBtnMgr::Current()->StackCount();
    auto open = [] { return MessageWindow() && MessageWindow()->IsOpen(); };
    // Goes from the main menu to the filled skill list and reports whether each step worked. The
    // farm has to be back in its main mode before every use.
    auto toList = [&] {
        if (!TapMenu(eMode::Manure) || !RunUntil([] { return TopWindow() != nullptr; }) ||
            !TapBound(TopWindow(), "skill"))
            return false;
        return RunUntil([] { return SkillRow(kSkillManure) != nullptr; });
    };
    // Left by the back key on the list.
    ASSERT_TRUE(toList());
    // Calls the handler on top of the back-key stack, which belongs to the list while it is open.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), keys);
    ASSERT_TRUE(RunUntilMode(eMode::Main));

    // Declined at the question: the list stays and nothing is sent.
    ASSERT_TRUE(toList());
    ASSERT_TRUE(TapOn(RowButton(SkillRow(kSkillManure))->gameObject()));
    ASSERT_TRUE(RunUntil(open));
    ASSERT_TRUE(TapNo());
    ASSERT_TRUE(RunUntil([&] { return !open(); }));
    // The row is still there, so the next part can tap it again without going through the menu.
    ASSERT_TRUE(SkillRow(kSkillManure));

    // Refused by the server: the notice, and nothing taken.
    s_Server->SetFaults({{"Game/Farm/AddManureSkill.php", "error=10001"}});
    ASSERT_TRUE(TapOn(RowButton(SkillRow(kSkillManure))->gameObject()));
    ASSERT_TRUE(RunUntil(open));
    ASSERT_TRUE(TapYes());
    // The question and the notice share the message window, so the wait is for the notice's own
    // text.
    ASSERT_TRUE(RunUntil([&] {
        return open() && MessageWindow()->Windows().back().text ==
                             TextManager::GetText(AllText::FarmManureError_NetSkill);
    }));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    // All 12 are still held and no manure is set, which is what a refusal has to leave behind.
    EXPECT_EQ(Held(kSkillManure), 12);
    EXPECT_EQ(Farm().manureItemID, 0);
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), keys);

    // The farm's own back-key entry is on top again: it leaves the farm.
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
}

TEST_F(FarmSceneTest, AFriendVerminMarkThatWillNotClearIsGivenUpAfterAFewTries) {
    // The refresh of the farm's own record brings the mark of a friend who cleared vermin.
    s_Server->SetFaults({{"Game/Farm/ClrFriendVermin.php", "error=10001"},
                         {"Game/Player/GetPlayerFarmInfo.php",
                          "text={\"Error\":0,\"playerFarmInfoList\":[{\"farmID\":2,\"isRelease\":true,"
                          "\"farmRank\":1,\"friendVermin\":424242}],\"playerFarmPlantInfoList\":[]}"}});
    Player()->farmID = kFarm;
    app->Scenes().LoadScene("Farm");
    // EnterFarm cannot be used here: it waits for the main mode, which is reached only after the
    // messages below are answered.
    ASSERT_TRUE(RunUntilMode(eMode::EraseVermin));
    // The friend's message, then the retry notice after each failed clearing.
    auto open = [] { return MessageWindow() && MessageWindow()->IsOpen(); };
    for (int attempt = 0; attempt < FarmMain::kEraseVerminTries; ++attempt) {
        SCOPED_TRACE(attempt);
        // Two messages for each try. Each has to close before the next is awaited, or one message
        // could be counted twice.
        for (int message = 0; message < 2; ++message) {
            ASSERT_TRUE(RunUntil(open));
            ASSERT_TRUE(TapOK());
            ASSERT_TRUE(RunUntil([&] { return !open(); }));
        }
    }
    // Reaching the main mode shows that the tries are limited although the server refuses every
    // one of them.
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    EXPECT_TRUE(Main()->MainMenu()->Button(0)->interactable);
}

// The farm's own record refused on entry: the player is told, and the farm works on with the
// stored record.
TEST_F(FarmSceneTest, ARefusedFarmRecordIsToldAndTheFarmWorksOn) {
    s_Server->SetFaults({{"Game/Player/GetPlayerFarmInfo.php", "error=10001"}});
    Player()->farmID = kFarm;
    app->Scenes().LoadScene("Farm");
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    EXPECT_EQ(MessageWindow()->Windows().back().text, TextManager::GetText(AllText::CommonError_Network));
    // Lifted before the notice is answered, so requests made after it meet a working server.
    s_Server->ClearFaults();
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    EXPECT_TRUE(Main()->MainMenu()->Button(0)->interactable);
}

TEST_F(FarmSceneTest, OfflineTheNotAvailableAnswerLeadsBackToTheMenu) {
    EnterFarm();
    // Switched only after entering, so that the farm itself is loaded from the live server.
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    // Reset after each change of server type, so that no state kept from the former type is
    // carried into the next request.
    FarmTransactionManager::ResetForTesting();
    ASSERT_TRUE(TapMenu(eMode::Expansion));
    ASSERT_TRUE(RunUntilMode(eMode::Expansion));
    ASSERT_TRUE(TapOn(Main()->Expansion()->Entry(1)->gameObject()));
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    // The refused expansion leaves the farm at its first size.
    EXPECT_EQ(Farm().size, 0);
    // The type is set through a static call and is not tied to this fixture's app, so it is put
    // back for the tests that follow.
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Localhost);
    FarmTransactionManager::ResetForTesting();
}

// Five farms, the third closed: the counter and the selection take every farm, and the grid's
// row count takes in the part row.
TEST_F(FarmSceneTest, TheSelectionAndTheRipeCounterHandleEveryFarm) {
    // The farm scene is not entered in this test; the counter and the selection are built by hand
    // on a list made here.
    Player()->farmList.clear();
    const auto now = GlobalMgr::GetNow();
    for (int id = 1; id <= 5; ++id) {
        auto farm = std::make_shared<PlayerFarmInfo>();
        farm->farmID = id;
        farm->isRelease = id != 3;
        Player()->farmList.push_back(farm);
    }
    // Farm 1 ripe, farm 5 (the fifth entry) growing for a day and more, the others empty.
    auto plant = [&](int idx, engine::DateTime at, int num) {
        for (int i = 0; i < num; ++i) {
            auto p = std::make_shared<PlayerFarmPlantInfo>();
            p->itemID = kFeed;
            p->localPlantTime = at;
            Player()->farmList[idx]->plantList.push_back(p);
        }
    };
    // One plant needs 45 minutes, and two hours have passed, so it is ripe.
    plant(0, now.AddHours(-2), 1);
    plant(4, now, 36);  // 36 x 45 minutes: one day, three hours
    engine::GameObject* host = engine::GameObject::Create("host");
    auto* counter = host->AddComponent<FarmHomeMain>();
    counter->Recount(*Player());
    // Only ripe farms are counted, while ChkPlant is also true for one still growing.
    EXPECT_EQ(counter->GetCompNum(), 1);
    EXPECT_TRUE(counter->ChkPlant(0));
    EXPECT_FALSE(counter->ChkPlant(1));
    EXPECT_TRUE(counter->ChkPlant(4));
    // 27 hours is 97200 seconds. The clock keeps running during the test, so a few seconds of
    // difference are allowed.
    EXPECT_NEAR(counter->GetNokori(4), 27 * 3600, 5);
    // Position 7 is past the end of the five farms and must answer false rather than read beyond
    // the list.
    EXPECT_FALSE(counter->ChkPlant(7));

    engine::GameObject* canvas = UIController::GetUICanvas();
    ASSERT_TRUE(canvas);
    // Called by hand ahead of the instantiation, as this test loads no home scene.
    RegisterHomeComponents();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Farm/FarmSelect", canvas->transform());
    auto* select = go ? go->GetComponent<FarmSelectController>() : nullptr;
    ASSERT_TRUE(select);
    // The guide's header, and the farm behind it only while the selection is open.
    SelectListTopViewController* header = select->ListTop();
    ASSERT_TRUE(header && header->view);
    EXPECT_EQ(header->view->charaNameText->text, TextManager::GetText(AllText::HomeFarmTopNPCName));
    EXPECT_EQ(header->view->charaCommentText->text, TextManager::GetText(AllText::HomeFarmTopNPCMessage));
    EXPECT_TRUE(header->view->charaImage->sprite);
    ASSERT_TRUE(select->BackModel());
    EXPECT_FALSE(select->BackModel()->activeSelf());
    // The counter and the delegate are handed over before the list is updated and opened, since
    // the entries show the counter's results.
    select->farmHome = counter;
    int chosen = 0;
    select->farmSelectDelegate = [&](int id) { chosen = id; };
    select->UpdatePlayerFarmInfoList(Player()->farmList);
    select->Open(nullptr);
    EXPECT_TRUE(select->BackModel()->activeSelf());
    Frames(2);
    // Five farms fill one row and part of another; rounding down would give 1 and lose the last of
    // them.
    EXPECT_EQ(select->Rows(), 2);
    for (int idx : {0, 1, 3, 4}) EXPECT_TRUE(select->Entry(idx)) << idx;
    // The closed farm leaves a gap at its position instead of moving the later ones up, so entry 4
    // is still farm 5.
    EXPECT_FALSE(select->Entry(2));
    EXPECT_EQ(TextAt(select->Entry(0), "Text_makefoodname"),
              TextManager::GetText(AllText::FarmMenu_Complete));
    EXPECT_TRUE(select->Entry(0)->transform()->FindDeep("makefood")->gameObject()->activeSelf());
    EXPECT_FALSE(select->Entry(1)->transform()->FindDeep("bar")->gameObject()->activeSelf());
    // A moment after planting, 27 hours reads as 1.02:59 and some seconds. Comparing six
    // characters ignores the last digits, which change while the test runs.
    EXPECT_EQ(TextAt(select->Entry(4), "Text").substr(0, 6), "1.02:5");
    ASSERT_TRUE(TapOn(select->Entry(4)->transform()->FindDeep("btn")->gameObject()));
    // The delegate receives the farm ID, 5, not the entry's position, 4.
    EXPECT_EQ(chosen, 5);
    select->Close(nullptr);
    EXPECT_FALSE(select->BackModel()->activeSelf());
    // Enabled through a static call, so that a later test does not start with the key switched
    // off.
    BackBtnMgr::SetKeyEnable(true);
}

TEST_F(FarmSceneTest, LeavingReturnsHomeToReopenTheSelection) {
    EnterFarm();
    ASSERT_TRUE(TapMenu(eMode::Exit));
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
    // The parameter survives the scene change and is how the home scene can tell a return from the
    // farm.
    EXPECT_EQ(GlobalMgr::GetSceneParam(), 1);
}

// Anchored on the source directory given at build time, so the images do not depend on where the
// test is started.
const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/farm/golden";

// The farm's screens drawn at 540 x 960, the device clock standing still so the timers read the
// same on every run (the server's clock is moved alongside it).
class FarmGoldenTest : public FarmSceneTest {
protected:
    // The flag has to be set before the base SetUp, which picks the backend from it. The base time
    // is read afterwards and then frozen by FixClocks(0), replacing the running clock the base
    // installed.
    void SetUp() override {
        drawing = true;
        FarmSceneTest::SetUp();
        engine::Random::InitState(7);
        m_Base = engine::DateTime::Now();
        FixClocks(0);
    }
    // `seconds` counts from m_Base, not from the last call, so 0 followed by 10805 ends 10805
    // seconds after the base. The device time is worked out once, in the capture, and the source
    // then returns that same value on each call.
    void FixClocks(int seconds) {
        s_Server->SetClockShift(seconds);
        engine::DateTime::SetNowSource([at = m_Base.AddSeconds(seconds)] { return at; });
    }
    // Icons and the 3D view come from the download server in their own time; the fades and window
    // animations end.
    bool Settled() {
        const bool loaded = RunUntil([] {
            std::vector<ItemIconController*> icons;
            UIController::GetUICanvas()->GetComponentsInChildren<ItemIconController>(icons, false);
            for (ItemIconController* icon : icons)
                if (icon->PendingLoadID() != -1) return false;
            QuestRT* inset = Main()->InsetView();
            return !inset || inset->GetState() == 1;
        });
        // The 3D view's camera path starts again, so where it stands is counted in frames from
        // here rather than from when its downloads came.
        if (QuestRT* inset = Main()->InsetView()) inset->SetMotion(QuestRT::Motion::Idle, true);
        Frames(90);
        return loaded;
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(), kGoldenDir, name);
    }
    engine::DateTime m_Base;
};

TEST_F(FarmGoldenTest, TheFarmOnItsMapAndItsWindows) {
    EnterFarm();
    ASSERT_TRUE(Main()->MapRenderer());
    ASSERT_TRUE(Main()->MapRenderer()->IsLoadTexture());
    // The 3D view fills the screen above the map's part, under the farm's own windows.
    QuestRT* inset = Main()->InsetView();
    ASSERT_TRUE(inset && inset->CameraRT());
    ASSERT_TRUE(RunUntil([&] { return inset->GetState() == 1; }, 20.0)) << "the farm's stage never loaded";
    const engine::Camera* map = Main()->MapCamera()->GetComponent<engine::Camera>();
    const engine::Camera* view = inset->CameraRT();
    // The rects are fractions of the screen, and the two views must meet without a gap or overlap:
    // with a map 0.6 high, the 3D view would have to start at 0.6 and be 0.4 high.
    EXPECT_FLOAT_EQ(view->rect.y, map->rect.height);
    EXPECT_FLOAT_EQ(view->rect.y + view->rect.height, 1.0f);
    engine::Transform* ui = Main()->layout->transform()->Find("FarmCamera");
    ASSERT_TRUE(ui);
    // The camera with the lower depth draws first, so the windows end up over the 3D view.
    EXPECT_LT(view->depth, ui->gameObject()->GetComponent<engine::Camera>()->depth);

    // Planting: the count window over the farm, four chosen.
    ASSERT_TRUE(TapMenu(eMode::Plant));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<UIItemListWindow>() != nullptr; }));
    UIItemListWindow* picker = engine::FindObjectOfType<UIItemListWindow>();
    // If no tab held the feed, nothing would be clicked and the wait for the soil question below
    // would fail.
    for (size_t t = 0; t < picker->Tabs().size(); ++t)
        for (size_t r = 0; r < picker->Tabs()[t].itemList.size(); ++r)
            if (picker->Tabs()[t].itemList[r]->itemID == kFeed)
                picker->OnClick(static_cast<int>(t), static_cast<int>(r));
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIPlant_NumSelect>() != nullptr; }));
    engine::GameObject* count = engine::FindObjectOfType<FarmUIPlant_NumSelect>()->gameObject();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(TapBound(count, "plus"));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Golden("planting"));

    // The farm growing: four sprouts on the centre plots, the timer at three hours.
    ASSERT_TRUE(TapBound(count, "ok"));
    ASSERT_TRUE(
        RunUntil([] { return Farm().plantList.size() == 4u && !engine::FindObjectOfType<FarmUIPlant>(); }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    ASSERT_TRUE(Settled());
    // Can be compared to the second, because the device clock has stood still since planting.
    EXPECT_EQ(Main()->MainMenu()->TimerText(), "03:00:00");
    EXPECT_TRUE(Golden("farm_growing"));

    // Ripe by both clocks: the harvest's result window.
    FixClocks(4 * 45 * 60 + 5);
    FarmUIMainMenu* menu = Main()->MainMenu();
    ASSERT_TRUE(RunUntil([&] { return menu->Button(static_cast<int>(eMode::Harvest))->interactable; }));
    ASSERT_TRUE(TapMenu(eMode::Harvest));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIHarvest>() != nullptr; }, 20.0));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Golden("harvest"));
    ASSERT_TRUE(TapBound(TopWindow(), "ok"));
    using eState = FarmUIHarvest_LevelDownNormal::eState;
    auto levelDown = [] {
        auto* harvest = engine::FindObjectOfType<FarmUIHarvest>();
        return harvest && harvest->LevelDown() ? harvest->LevelDown()->State() : eState::Init;
    };
    // The warning must be answered before the second ok, as in the test without drawing, or the
    // window would not close.
    ASSERT_TRUE(RunUntil([&] { return levelDown() == eState::Warn; }));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return levelDown() == eState::End; }));
    ASSERT_TRUE(TapBound(TopWindow(), "ok"));
    ASSERT_TRUE(RunUntilMode(eMode::Main));

    // Normal manure: five pieces chosen, the gauge showing what they will give.
    ASSERT_TRUE(TapMenu(eMode::Manure));
    ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
    ASSERT_TRUE(TapBound(TopWindow(), "normal"));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<FarmUIManure_Normal>() != nullptr; }));
    FarmUIManure_Normal* manure = engine::FindObjectOfType<FarmUIManure_Normal>();
    // The pieces are only chosen, never confirmed, so the picture shows the preview and nothing is
    // spent.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapBound(manure->gameObject(), "plus"));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Golden("manure"));

    // The expansion window: its list of sizes inside the window.
    ASSERT_TRUE(TapBound(manure->gameObject(), "close"));
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<FarmUIManure>(); }));
    ASSERT_TRUE(RunUntilMode(eMode::Main));
    ASSERT_TRUE(TapMenu(eMode::Expansion));
    ASSERT_TRUE(RunUntilMode(eMode::Expansion));
    ASSERT_TRUE(Settled());
    // The window is only opened here; no size is bought, and the test ends with it on screen.
    EXPECT_TRUE(Golden("expansion"));
}

}  // namespace
