#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "backup/LocalBackup.h"
#include "data/ItemLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/result/QuestResultFeedRules.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_Achieve.h"
#include "quest/result/QuestUIResult_Feed.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/result/QuestUIResult_Item.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/scene/QuestScene.h"
#include "support/GoldenFrame.h"
#include "support/OffscreenPresentation.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterCharaModel.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"

namespace {

constexpr int kQuest = 1001;
constexpr int kCarrot = 200001;  // the one everyday feed the suite's player holds: 5 pieces
constexpr const char* kFinishPath = "Game/Quest/FinishQuest.php";

using Drop = FinishQuestResponse::DropManureInfo;

// The quest result headless against the suite's devserver, drawn at a quarter of the layout.
// The party is the new player's four monsters, without a supporter.
class QuestResultTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        engine::Tween::Clear();
        {
            LogCapture quiet;
            ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
            ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
        }
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        BackBtnMgr::Initialize();
        ASSERT_TRUE(ReadFileVersionList());
        s_Server->ClearFaults();
        LoadPlayer();
        engine::Random::InitState(11);
    }
    void TearDown() override {
        s_Server->ClearFaults();
        presentation.reset();
        RequestTest::TearDown();
        engine::Tween::Clear();
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    // Starts the quest, wins `randomBattles` random battles and its first symbol battle, opens
    // its first treasure and clears it; `before` is the record as the quest scene loaded it.
    void PlayQuest(int randomBattles) {
        auto started = Wait<StartQuestResponse>([](auto cb) {
            QuestTransactionManager::Instance().StartQuest(1, 1, kQuest, eQuestDifficulty::Normal, 0, nullptr,
                                                           std::move(cb));
        });
        ASSERT_TRUE(started);
        ASSERT_EQ(started->Error, eNetworkError::Success);
        before = PlayerDataManager::Instance()->DuplicatePlayerInfo();
        for (int i = 0; i < randomBattles; ++i) QuestTemporaryPlayerInfo::AddRandomBattleCount();
        auto* quests = QuestDataManager::Instance();
        QuestTemporaryPlayerInfo::AddSymbolBattleInfo(
            quests->GetQuestSymbolBattleMasterInfoList(kQuest)[0]->questSymbolBattleID);
        const auto treasure = quests->GetQuestTreasureMasterInfoList(kQuest)[0];
        QuestTemporaryPlayerInfo::AddTreasure(treasure->questTreasureID);
        const auto& rewards = quests->GetQuestTreasureRewardMasterInfoList();
        ASSERT_TRUE(rewards && !rewards->empty());
        QuestTemporaryPlayerInfo::AddResultRewardInfo(rewards->front().get());
        LocalBackup::QuestFile.SetResume(kQuest, true);
        QuestTemporaryPlayerInfo::SetQuestClear(true);
        result = QuestUIResultMain::Create(UIController::GetUICanvas()->transform());
        result->Init(*before);
    }
    QuestUIResult_FeedSelect* Select() { return result->FeedSelect(); }
    bool UntilSelectIn(const char* state, double seconds = 20.0) {
        const bool reached =
            RunUntil([&] { return !Select() || Select()->StateName() == state; }, seconds) && Select();
        if (!reached) ADD_FAILURE() << "never reached " << state;
        return reached;
    }
    std::vector<int> Feeding(int count) {
        std::vector<int> out;
        for (int s = 0; s < 5; ++s) out.push_back(QuestTemporaryPlayerInfo::GetFeedItemID(count, s));
        return out;
    }
    int Held(int itemID) {
        const auto item = Player()->GetItemInfoByItemID(itemID);
        return item ? item->num : 0;
    }
    std::string TopMessage() {
        UICommonMessageWindow* box = MessageWindow();
        return box && box->IsOpen() ? box->Windows().back().text : std::string();
    }
    // Real time for the downloads a screen asked for (thumbnails, icons); the frames go on.
    void Settle() {
        RunUntil([] { return false; }, 1.0);
    }
    // Settled, with the monsters' looping idles back at their start: how many frames a second of
    // real time holds depends on the machine, so the poses would too.
    void SettleStill() {
        Settle();
        for (MonsterCharaModel* model : engine::FindObjectsOfType<MonsterCharaModel>()) {
            engine::Animator* animator = model->GetAnimator();
            if (!animator) continue;
            for (int layer = 0; layer < animator->layerCount(); ++layer) {
                const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
                if (state.loop && !animator->IsInTransition(layer)) animator->Play(state.name, layer, 0.0f);
            }
            animator->Advance(0.0f);
        }
        Frames(1);
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/quest/result/golden", name);
    }
    // The colour drawn at a fraction (`fx`, `fy`) of `widget`'s rect, from its lower left corner.
    engine::Color32 PixelAt(engine::GameObject* widget, float fx, float fy = 0.5f) {
        Frames(1);
        auto* rt = dynamic_cast<engine::RectTransform*>(widget->transform());
        const auto centre = UITap::ScreenPoint(widget);
        if (!rt || !centre) return {};
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!presentation->GetGraphics().ReadPixels(rgba, w, h)) return {};
        const int x = std::clamp(int(centre->x + (c[2].x - c[0].x) * (fx - 0.5f)), 0, w - 1);
        const int y = std::clamp(h - 1 - int(centre->y + (c[2].y - c[0].y) * (fy - 0.5f)), 0, h - 1);
        const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;  // rows from the top
        return engine::Color32(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    }
    static bool Near(engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) <= 16 && std::abs(a.g - b.g) <= 16 && std::abs(a.b - b.b) <= 16;
    }

    std::unique_ptr<engine::Presentation> presentation;
    std::shared_ptr<PlayerInfo> before;
    QuestUIResultMain* result = nullptr;
};

// Two feedings for twelve random battles: the first fills the four slots with four of the five
// carrots; the second, whose fill leaves out what is already reserved, places the last one.
// The server accepts the request (it refuses feeds beyond what is owned), and each screen
// shows the change between the record before and after.
TEST_F(QuestResultTest, AClearedQuestIsFedFinishedAndShowsTheRecordsChange) {
    PlayQuest(12);
    ASSERT_TRUE(UntilSelectIn("SelectFeed"));
    EXPECT_EQ(Select()->FeedItemNum(), 4);
    ASSERT_EQ(Select()->FeedingCountMax(), 2);
    EXPECT_EQ(Feeding(1), (std::vector<int>{kCarrot, kCarrot, kCarrot, kCarrot, -1}));
    EXPECT_EQ(Held(kCarrot), 1) << "the placed foods are reserved";
    EXPECT_EQ(Select()->DecideLabel(), TextManager::GetText(AllText::QuestResultDecideFoodButton));
    SettleStill();
    EXPECT_TRUE(Golden("FeedingStage"));
    {
        // In the quest scene the stage's camera draws over the map and the HUD (whose frame would
        // cross the stage) and under the full-screen canvas that carries this screen.
        engine::Camera* stage = nullptr;
        for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
            if (camera->gameObject()->GetName() == "FeedingCamera") stage = camera;
        ASSERT_TRUE(stage && stage->IsEnabled());
        EXPECT_GT(stage->depth, QuestScene::kCameraDepthTop);
        EXPECT_LT(stage->depth, QuestScene::kCameraDepthFull);
    }

    // Emptying a slot gives its carrot back and is remembered for the party.
    Select()->OnClick_FeedItemIcon(3);
    EXPECT_EQ(Held(kCarrot), 2);
    EXPECT_EQ(Feeding(1)[3], -1);
    Select()->OnClick_Decide();
    ASSERT_TRUE(UntilSelectIn("Feed"));
    EXPECT_EQ(Select()->DecideLabel(), TextManager::GetText(AllText::QuestResultNextFoodButton));
    {
        // A monster eats from its dish under its mouth: the dish never hides the face.
        int eating = 0;
        ASSERT_TRUE(RunUntil([&] {
            eating = 0;
            for (MonsterCharaModel* model : engine::FindObjectsOfType<MonsterCharaModel>()) {
                engine::Transform* feed = model->GetFeedTransform();
                if (!feed || feed->childCount() == 0) continue;
                ++eating;
                engine::Transform* head = feed;
                while (head && head->GetName() != "atama") head = head->parent();
                if (!head) continue;
                // The mixed dish's heap reaches 0.25 above its foot.
                const float top = feed->GetChild(0)->TransformPoint(engine::Vector3(0, 0.25f, 0)).y;
                EXPECT_LT(top, head->position().y) << model->gameObject()->GetName();
            }
            return eating >= 2;
        }));
    }
    ASSERT_TRUE(UntilSelectIn("SelectFeed"));
    EXPECT_EQ(Select()->FeedingCountNow(), 2);
    const auto remembered = PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(0);
    ASSERT_TRUE(remembered);
    EXPECT_EQ((*remembered)[3], -1);
    // Two carrots are left in the record and two are placed now; nothing more than is owned.
    const auto second = Feeding(2);
    EXPECT_EQ(std::count(second.begin(), second.end(), kCarrot), 2);
    EXPECT_EQ(Held(kCarrot), 0);

    Select()->OnClick_Decide();
    ASSERT_TRUE(UntilSelectIn("ThrowFeed"));
    Select()->OnClick_Decide();  // skips the staging
    ASSERT_TRUE(RunUntil([&] { return result->Response() != nullptr; }, 20.0));
    ASSERT_EQ(result->Response()->Error, eNetworkError::Success);
    const FinishQuestRequest& sent = QuestTemporaryPlayerInfo::GetFinishQuestRequest();
    EXPECT_TRUE(sent.isClear);
    EXPECT_EQ(sent.randomBattleCount, 12);
    ASSERT_TRUE(sent.symbolBattleInfoList);
    EXPECT_EQ(sent.symbolBattleInfoList->size(), 1u);
    ASSERT_TRUE(sent.treasureIDList);
    EXPECT_EQ(sent.treasureIDList->size(), 1u);
    ASSERT_TRUE(sent.feedItemIDListList);
    EXPECT_EQ((*sent.feedItemIDListList)[0], Feeding(1));
    EXPECT_EQ((*sent.feedItemIDListList)[1], second);
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg()) << "the snapshot ends with the answer";

    // Manure pages, if any, then the feeding result.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Select() && Select()->StateName() == "ShowManure") Select()->OnClick_Decide();
            return result->Feed() != nullptr;
        },
        20.0));
    ASSERT_TRUE(RunUntil([&] { return result->Feed()->Sec() >= 1.0f; }));

    Settle();
    EXPECT_TRUE(Golden("FeedingResult"));
    int gained = 0;
    for (int place = 0; place < 4; ++place) {
        const auto& data = result->Feed()->WindowData()[static_cast<size_t>(place)];
        ASSERT_TRUE(data) << place;
        const auto now = Player()->GetMonsterInfoByPlayerMonsterID(data->playerMonsterID);
        EXPECT_EQ(data->nextBuddyExp, now->buddyExp);
        EXPECT_EQ(data->baseBuddyExp,
                  before->GetMonsterInfoByPlayerMonsterID(data->playerMonsterID)->buddyExp);
        gained += data->nextBuddyExp - data->baseBuddyExp;
    }
    EXPECT_GT(gained, 0);
    result->OnClick_OK("ok");
    ASSERT_TRUE(RunUntil([&] { return result->Achieve() != nullptr; }));

    // Achievements: the rank and gold change is the record's.
    const auto& d = result->Achieve()->UpdateData();
    EXPECT_EQ(d.nextRankExp - d.baseRankExp, Player()->rankExp - before->rankExp);
    EXPECT_EQ(d.nextGM - d.baseGM, Player()->gm - before->gm);
    EXPECT_EQ(d.nextRank, Player()->rank);
    ASSERT_TRUE(RunUntil([&] { return result->Achieve()->Sec() >= 1.0f; }));
    Frames(2);
    EXPECT_TRUE(result->Achieve()->IsMessageShown());
    {
        // The rank bar is filled as far as the experience text reads, not drawn full.
        const auto cur = PlayerLogic::GetPlayerRankMasterInfoWithRankExp(d.nextRankExp);
        const auto nxt = PlayerDataManager::Instance()->GetPlayerRankMasterInfo(cur->rank + 1);
        ASSERT_TRUE(cur && nxt);
        const float fill = float(d.nextRankExp - cur->rankExp) / float(nxt->rankExp - cur->rankExp);
        ASSERT_GT(fill, 0.1f);
        ASSERT_LT(fill, 0.9f) << "the case needs a bar neither empty nor full";
        engine::GameObject* frame = Util::FindChild(result->Achieve()->GaugeUI(), "bar_base");
        ASSERT_TRUE(frame);
        const engine::Color32 blue(0x40, 0x80, 0xd0, 0xff);  // the bar's colour
        EXPECT_TRUE(Near(PixelAt(frame, fill * 0.5f), blue));
        EXPECT_FALSE(Near(PixelAt(frame, (fill + 1.0f) * 0.5f), blue)) << "the bar reaches past " << fill;
    }
    result->OnClick_OK("ok");
    Frames(2);
    ASSERT_TRUE(result->Achieve()->ClearRow());
    Settle();
    EXPECT_TRUE(Golden("AchievementRankUp"));
    EXPECT_FALSE(result->Achieve()->SupporterRow()) << "no supporter, no supporter reward";
    result->OnClick_OK("ok");
    ASSERT_TRUE(RunUntil([&] { return result->Item() != nullptr; }));

    // The treasure opens, its texts a second later; OK ends the sequence.
    ASSERT_EQ(result->Item()->Entries().size(), 1u);
    Frames(45);
    EXPECT_TRUE(result->Item()->Entries()[0].shown);
    Settle();
    EXPECT_TRUE(Golden("ItemRewards"));
    {
        // The treasure's picture shows under the reward's icon, not hidden behind it.
        engine::GameObject* treasure = result->Item()->Entries()[0].treasureIconObj.Get();
        engine::GameObject* body = Util::FindChild(treasure, "body");
        ASSERT_TRUE(body);
        const engine::Color32 box(0xb4, 0x78, 0x3c, 0xff);  // the silver treasure's picture
        EXPECT_TRUE(Near(PixelAt(body, 0.5f, 0.2f), box));
    }
    result->OnClick_OK("ok");
    Frames(4);
    EXPECT_TRUE(result->IsEnd());
    EXPECT_FALSE(result->IsSupporterFriendCandidate());
}

// A finish the server refuses with the same feature code three times is given up: the message
// tells so, the answer goes to the sequence (which ends the snapshot) and the reserved foods
// are back in the record. The first two refusals ask for a retry and send the same request.
TEST_F(QuestResultTest, ThreeRefusalsWithOneFeatureCodeGiveUpAndGiveTheFoodsBack) {
    s_Server->SetFaults({{kFinishPath, "error=10001"}});
    PlayQuest(0);
    ASSERT_TRUE(UntilSelectIn("SelectFeed"));
    EXPECT_EQ(Select()->FeedingCountMax(), 1);
    EXPECT_EQ(Held(kCarrot), 1);
    Select()->OnClick_Decide();
    ASSERT_TRUE(UntilSelectIn("ThrowFeed"));
    Select()->OnClick_Decide();
    for (int refusal = 1; refusal <= 2; ++refusal) {
        ASSERT_TRUE(RunUntil([&] {
            return Select()->StateName() == "FinishRetry" &&
                   TopMessage() == TextManager::GetText(AllText::NetError_Retry);
        })) << refusal;
        EXPECT_EQ(Held(kCarrot), 1) << "a retry resets nothing";
        Frames(2);
        ASSERT_TRUE(TapOK());
        ASSERT_TRUE(UntilSelectIn("FinishRetryNext")) << refusal;
    }
    ASSERT_TRUE(UntilSelectIn("FinishError"));
    Frames(2);
    // Said as a refusal, not as a transfer that failed, with what comes next.
    EXPECT_EQ(TopMessage(), TextManager::GetText("NetError_QuestFinishRefused"));
    ASSERT_TRUE(result->Response());
    EXPECT_EQ(result->Response()->Error, static_cast<eNetworkError>(10001));
    EXPECT_EQ(Held(kCarrot), 5);
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return result->Feed() != nullptr; }));
    // The later stages show the record unchanged.
    for (const auto& data : result->Feed()->WindowData()) {
        if (data) {
            EXPECT_EQ(data->nextBuddyExp, data->baseBuddyExp);
        }
    }
}

// A feeding with every slot emptied is a good job: deciding sends the request at once, and an
// answer without manure goes straight on.
TEST_F(QuestResultTest, AnEmptyFeedingSendsAtOnceAndAnAnswerWithoutManureEndsTheStage) {
    PlayQuest(12);
    ASSERT_TRUE(UntilSelectIn("SelectFeed"));
    for (int s = 0; s < 4; ++s) Select()->OnClick_FeedItemIcon(s);
    EXPECT_EQ(Held(kCarrot), 5);
    EXPECT_EQ(Select()->DecideLabel(), TextManager::GetText(AllText::QuestResultMonsterGoodJob));
    Select()->OnClick_Decide();
    ASSERT_TRUE(RunUntil([&] { return result->Response() != nullptr; }, 20.0));
    EXPECT_EQ(Feeding(2), (std::vector<int>(5, -1))) << "the remaining feedings stay empty";
    ASSERT_TRUE(RunUntil([&] { return result->Feed() != nullptr; }, 20.0));
    EXPECT_EQ(result->Feed()->Text(0, "2/Text_00"), TextManager::GetText(AllText::QuestResultMonsterGoodJob));
}

// An answer with fewer manure lists than monsters shows what it has and the empty rest.
TEST_F(QuestResultTest, FewerManureListsThanMonstersAreShownWithoutReadingPastThem) {
    const int normal = ItemLogic::GetNormalManureMasterInfo()->itemID;
    s_Server->SetFaults({{kFinishPath, "text={\"Error\":0,\"dropManureInfoListList\":[[{\"itemID\":" +
                                           std::to_string(normal) + ",\"itemNum\":2}]]}"}});
    PlayQuest(0);
    ASSERT_TRUE(UntilSelectIn("SelectFeed"));
    Select()->OnClick_Decide();
    ASSERT_TRUE(UntilSelectIn("ShowManure", 20.0));
    ASSERT_EQ(Select()->ManurePages().size(), 1u);
    EXPECT_EQ(Select()->ManurePages()[0].size(), 4u);
    ASSERT_TRUE(RunUntil([&] { return Select()->ManurePopupCount() == 4; }));
    Select()->OnClick_Decide();
    ASSERT_TRUE(RunUntil([&] { return result->Feed() != nullptr; }));
}

// ---- rules without a screen

TEST_F(QuestResultTest, TheRandomFillNeverPlacesMoreThanIsLeftAfterTheReservations) {
    auto targets = quest_result::FeedTargets(*Player());
    ASSERT_EQ(targets.size(), 4u);
    struct Case {
        std::map<int, int> reserved;
        int maxCarrots;
    };
    const Case cases[] = {{{}, 4}, {{{kCarrot, 3}}, 2}, {{{kCarrot, 5}}, 0}, {{{kCarrot, 9}}, 0}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            const auto list = quest_result::RandomFeedFill(*Player(), c.reserved, targets, 4);
            ASSERT_EQ(list.size(), 5u);
            const auto carrots = std::count(list.begin(), list.end(), kCarrot);
            EXPECT_EQ(carrots, c.maxCarrots) << "seed " << seed;
            for (int id : list) EXPECT_TRUE(id == -1 || id == kCarrot) << id << " is no everyday feed";
        }
}

TEST_F(QuestResultTest, ManurePagesHoldOneEntryPerMonster) {
    const int normal = ItemLogic::GetNormalManureMasterInfo()->itemID;
    const int skillA = 300101, skillB = 300102;  // any other manure ids
    using Lists = std::vector<std::vector<Drop>>;
    struct Case {
        const char* what;
        std::optional<Lists> lists;
        int targets;
        std::vector<std::vector<int>> pageCounts;  // itemNum per page and monster
        size_t firstShown;
    };
    const Case cases[] = {
        {"no lists", std::nullopt, 3, {{0, 0, 0}}, 1},
        {"nothing dropped", Lists{{}, {}, {}}, 3, {{0, 0, 0}}, 1},
        {"normal and others",
         Lists{{{normal, 2}, {skillA, 1}}, {{skillB, 1}, {skillA, 3}}, {{normal, 1}}},
         3,
         {{2, 0, 1}, {1, 1, 0}, {0, 3, 0}},
         0},
        {"fewer lists than monsters", Lists{{{normal, 2}}}, 4, {{2, 0, 0, 0}}, 0},
        {"more lists than monsters", Lists{{{normal, 1}}, {{normal, 2}}, {{skillA, 5}}}, 2, {{1, 2}}, 0},
        {"only others", Lists{{{skillA, 1}}, {}}, 2, {{0, 0}, {1, 0}}, 1},
    };
    for (const Case& c : cases) {
        const auto pages = quest_result::BuildManurePages(c.lists, c.targets);
        ASSERT_EQ(pages.size(), c.pageCounts.size()) << c.what;
        for (size_t p = 0; p < pages.size(); ++p) {
            ASSERT_EQ(pages[p].size(), static_cast<size_t>(c.targets)) << c.what;
            for (size_t t = 0; t < pages[p].size(); ++t) {
                EXPECT_EQ(pages[p][t].itemNum, c.pageCounts[p][t]) << c.what;
            }
        }
        EXPECT_EQ(quest_result::NextShownPage(pages, 0), c.firstShown) << c.what;
    }
}

TEST_F(QuestResultTest, RefusalsCountOnlyTheSameCodeInARow) {
    using F = LocalBackupQuest::FinishErrorCode;
    const std::pair<int, F> answers[] = {{10001, F::RETRY}, {10002, F::RETRY}, {10002, F::RETRY},
                                         {90, F::RETRY},    {10002, F::RETRY}, {10002, F::RETRY},
                                         {10002, F::ERROR}};
    quest_result::RefusalCount count;
    for (auto [code, expected] : answers) {
        const auto error = static_cast<eNetworkError>(code);
        EXPECT_EQ(LocalBackupQuest::CheckFinishNetError(error, count.Add(error)), expected) << code;
    }
}

// ---- friend request

class QuestResultFriendTest : public QuestResultTest {
protected:
    QuestUIResult_Friend* Open(bool isFriend) {
        PlayerQuestSupporterInfo supporter;
        supporter.userID = 424242;
        supporter.name = "ミナト";
        supporter.rank = 12;
        supporter.isFriend = isFriend;
        supporter.monsterInfo = Player()->GetMonsterInfoByPlayerMonsterID(1);
        QuestUIResult_Friend* screen = QuestUIResult_Friend::Create(UIController::GetUICanvas()->transform());
        if (screen) screen->Init(supporter);
        Frames(15);
        return screen;
    }
};

TEST_F(QuestResultFriendTest, TheAnswerDecidesTheMessageAndAnErrorIsNeverShownAsSent) {
    struct Case {
        std::string fault;
        std::string_view text;
    };
    const Case cases[] = {
        {"text={\"Error\":0,\"result\":0}", AllText::QuestResultFriendRequestOK},
        {"text={\"Error\":0,\"result\":1}", AllText::QuestResultFriendRequestNG_OtherMaxCapacity},
        {"text={\"Error\":0,\"result\":2}", AllText::QuestResultFriendRequestNG_MaxRequest},
        {"text={\"Error\":0,\"result\":3}", AllText::QuestResultFriendRequestNG_RequestExist},
        {"text={\"Error\":0,\"result\":7}", AllText::CommonError_Network},
        {"error=10001", AllText::CommonError_Network},
    };
    for (const Case& c : cases) {
        s_Server->SetFaults({{"Game/Friend/RequestFriend.php", c.fault}});
        QuestUIResult_Friend* screen = Open(false);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->Window());
        ASSERT_TRUE(TapBound(screen->Window()->gameObject(), "yes"));
        ASSERT_TRUE(RunUntil([&] { return screen->Message() && screen->Message()->IsOpen(); })) << c.fault;
        EXPECT_EQ(screen->Message()->Windows().back().text, TextManager::GetText(c.text)) << c.fault;
        EXPECT_FALSE(screen->IsEnd());
        if (c.fault == cases[0].fault) {
            Settle();
            EXPECT_TRUE(Golden("FriendRequestSent"));
        }
        ASSERT_TRUE(TapOK(screen->Message())) << c.fault;
        Frames(2);
        EXPECT_TRUE(screen->IsEnd()) << c.fault;
        engine::Object::Destroy(screen->gameObject());
        Frames(2);
    }
}

TEST_F(QuestResultFriendTest, AFriendEndsAtOnceAndNoEndsWithoutARequest) {
    QuestUIResult_Friend* friendScreen = Open(true);
    ASSERT_TRUE(friendScreen);
    EXPECT_TRUE(friendScreen->IsEnd());
    EXPECT_FALSE(friendScreen->Window());
    engine::Object::Destroy(friendScreen->gameObject());

    // A request that never comes back leaves the window waiting; "no" still ends it.
    s_Server->SetFaults({{"Game/Friend/RequestFriend.php", "hang"}});
    QuestUIResult_Friend* screen = Open(false);
    ASSERT_TRUE(screen);
    Settle();
    EXPECT_TRUE(Golden("FriendRequest"));
    ASSERT_TRUE(TapBound(screen->Window()->gameObject(), "yes"));
    Frames(10);
    EXPECT_TRUE(screen->IsRequesting());
    EXPECT_FALSE(screen->IsEnd());
    ASSERT_TRUE(TapBound(screen->Window()->gameObject(), "no"));
    EXPECT_TRUE(screen->IsEnd());
}

}  // namespace
