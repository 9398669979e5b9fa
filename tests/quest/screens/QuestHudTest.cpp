/*
 * Plays the demo quest's HUD through taps and back-key handlers and checks what the radar, item
 * menu, state menu, warning and raid boss screens do to the scene, the party, the held items and
 * the saved snapshot. QuestHudTest logs in and loads the player; its tests then call
 * EnterToFirstTurn, which fills main and hud, before they touch either. Opening a window pushes a
 * handler on the shared BackBtnMgr stack, so tests take a count first and compare later.
 * QuestRaidBossWindowTest reuses the login but builds its window on a bare canvas, so main and hud
 * stay null there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "backup/LocalBackupQuestTemporary.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/RaidBossMasterInfo.h"
#include "frame/GlobalMgr.h"
#include "monster/MonsterThumbnailController.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMoveRangeDrawer.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestSea.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "quest/screens/QuestRadarEffect.h"
#include "quest/screens/QuestUIEventRaidBossEncounter.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_ItemButton.h"
#include "quest/screens/QuestUIMainMenu_ItemMenu.h"
#include "quest/screens/QuestUIMainMenu_Radar.h"
#include "quest/screens/QuestUIMainMenu_StateMenu.h"
#include "quest/screens/QuestUIMonsterDescription.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/QuestTalks.h"
#include "ui/BackBtnMgr.h"
#include "ui/UISetupObject.h"
#include "ui/models/ModelNetTest.h"

namespace {

constexpr int kQuest = 1001;
// Held by the new player: five of the 30% HP item, three of the 20% AP item.
constexpr int kHP30 = 100001;
constexpr int kAP20 = 100004;

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/quest/screens/golden";

// The demo quest running on the devserver, at the player's first free turn.
class QuestHudTest : public ModelNetTest {
protected:
    // Set in the constructor, so the size is in place before the base SetUp runs.
    QuestHudTest() {
        width = 540;
        height = 960;
    }
    // The master tables go in before the login and the player request, and the player before any
    // test body. RunUntil returns once the reply's callback has set got, so a test can read
    // Player() at once.
    void SetUp() override {
        ModelNetTest::SetUp();
        {
            LogCapture quiet;
            ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
            ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
            ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
            ASSERT_TRUE(SetMastPlayerInfo(ReadDevData("master/Player.json")));
        }
        LocalBackup::Init();
        GlobalMgr::SetSkipModeFlag(false);
        ASSERT_TRUE(Login());
        bool got = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const GetPlayerInfoResponse&) { got = true; });
        ASSERT_TRUE(RunUntil([&] { return got; }));
    }
    // Taps go to the same presentation the golden frames are taken from.
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    // Asks the manager on each call instead of keeping the pointer, so a test sees the record the
    // manager holds now.
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }

    ::testing::AssertionResult EnterToFirstTurn() {
        // Starts the quest, loads its scene and steps frames until the player's first free turn;
        // main and hud may be used only after it succeeds. Each failure returns its own message,
        // and a start that hangs names the state it stopped in.
        std::optional<StartQuestResponse> reply;
        QuestTransactionManager::Instance().StartQuest(1, 1, kQuest, eQuestDifficulty::Normal, 0, nullptr,
                                                       [&](const StartQuestResponse& r) { reply = r; });
        // The reply is read only once RunUntil reports that it has arrived; on a timeout the
        // condition short-circuits before the dereference.
        if (!RunUntil([&] { return reply.has_value(); }) || reply->Error != eNetworkError::Success)
            return ::testing::AssertionFailure() << "the quest did not start";
        app->Scenes().LoadScene(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Quest));
        // The search for the controller needs the loaded scene, so a frame runs first.
        Frames(1);
        main = engine::FindObjectOfType<QuestMain>();
        if (!main) return ::testing::AssertionFailure() << "no controller";
        if (!RunUntil(
                [&] {
                    // Talks are answered on every poll, not once, since one may come up anywhere
                    // on the way to CalcPlayer.
                    AnswerQuestTalks(main);
                    return main->StateName() == "CalcPlayer";
                },
                120.0))
            return ::testing::AssertionFailure() << "stuck in " << main->StateName();
        hud = main->MainInfo().questMenu;
        // The HUD gets time to settle before a test's first tap.
        Frames(UITap::kSettleFrames);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Press(const char* value) { return TapBound(hud->MainSetup(), value); }
    // Compare this with an earlier reading, not with a fixed number: the free turn keeps a handler
    // of its own on the stack.
    static size_t Handlers() { return BackBtnMgr::Instance()->StackCount(); }
    QuestCamera* Camera() const { return main->MainInfo().questCam; }
    // Gives null for a name the map lacks, so a caller can assert on it.
    engine::GameObject* MapLayer(const char* name) const {
        engine::Transform* t = main->MainInfo().questMap->transform()->Find(std::string("Layer/") + name);
        return t ? t->gameObject() : nullptr;
    }
    // A tap on the thumbnail in a slot of the item menu's target window.
    ::testing::AssertionResult TapTarget(int slot) {
        // Slots 0 to 3 are the party and 4 is the supporter, in the order of PartyList. The bounds
        // and the slot object are checked before the button is looked up, so a wrong slot gives a
        // failed assertion with its number instead of a crash.
        const auto& slots = hud->ItemMenu()->TargetSlots();
        if (slot >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(slot)].Slot())
            return ::testing::AssertionFailure() << "no target slot " << slot;
        auto* button = slots[static_cast<size_t>(slot)].Slot()->GetComponentInChildren<engine::Button>();
        if (!button) return ::testing::AssertionFailure() << "no thumbnail in slot " << slot;
        return TapOn(button->gameObject());
    }
    // Clears the snapshot and its backup copy, so that a file found later must come from a new
    // save. The error_code form of remove does not throw, and a file that was never there is no
    // error; the last check is what catches one that stayed.
    static void RemoveSnapshot() {
        std::error_code ec;
        std::filesystem::remove(LocalBackupBase::GetPath(LocalBackup::QuestFile.FileName()), ec);
        std::filesystem::remove(LocalBackupBase::GetPath(LocalBackup::QuestFile.BkFileName()), ec);
        ASSERT_EQ(LocalBackup::QuestFile.Exists(), 0);
    }
    // Returns a reference, so the fallback for an unset Text is a static string that outlives the
    // call.
    static const std::string& TextOf(const engine::Ref<engine::Text>& text) {
        static const std::string none;
        return text ? text->text : none;
    }
    // The party's first monster, worn down.
    std::shared_ptr<PlayerMonsterInfo> Leader(int hp, int ap) {
        // Edits the monster through the shared pointer in the player's party, so the HUD and the
        // test look at the same HP and AP.
        auto m = Player()->GetPartyMonsterInfoList(-1)[0];
        m->hp = hp;
        m->ap = ap;
        return m;
    }

    // Both are filled by EnterToFirstTurn and point to objects of the scene, which this fixture
    // does not own.
    QuestMain* main = nullptr;
    QuestUIMainMenu* hud = nullptr;
};

}  // namespace

TEST_F(QuestHudTest, TheMapButtonOpensTheRadarAndClosesItLeavingNoHandlerBehind) {
    ASSERT_TRUE(EnterToFirstTurn());
    QuestUIMainMenu_Radar* radar = hud->Radar();
    ASSERT_TRUE(radar && radar->RadarLayer() && radar->Cover());
    auto* effect = main->cameraBottom->gameObject()->GetComponent<QuestRadarEffect>();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(hud->IsOpenRadar());
    const size_t handlers = Handlers();

    ASSERT_TRUE(Press("map"));
    EXPECT_TRUE(hud->IsOpenRadar());
    EXPECT_EQ(Handlers(), handlers + 1);
    // This is the size the camera is heading for, already set by the tap. The view itself takes
    // many frames to zoom, so reading the goal saves the wait.
    EXPECT_FLOAT_EQ(Camera()->GetWantedOrthoSize(), QuestCamera::OFFSET_ORTHO_MAX);
    EXPECT_TRUE(effect->IsEnabled());
    // Sea, terrain and symbols are switched off while the radar is open; the same objects must all
    // come back when it closes.
    EXPECT_FALSE(main->MainInfo().questSea->gameObject()->activeSelf());
    EXPECT_FALSE(MapLayer("Terrain00")->activeSelf());
    EXPECT_TRUE(radar->Cover()->activeSelf());
    for (QuestObjectSymbolSprite* s : main->MainInfo().questObj->Symbol())
        EXPECT_FALSE(s->SymbolObj()->activeSelf());
    // Markers shown are either inside the radar without a balloon or pinned to its edge with one.
    const engine::Vector3 p = main->MainInfo().questObj->Player()->Mover().Position().ToVector3();
    int shown = 0;
    for (QuestObjectRadarMarker* m : main->MainInfo().questObj->Marker()) {
        if (!m->Marker()->activeSelf()) continue;
        ++shown;
        const engine::Vector3 at = m->Marker()->transform()->position();
        // The range is measured from the player on the ground plane, so height is left out and
        // world z becomes the second coordinate.
        const engine::Vector2 d{at.x - p.x, at.z - p.z};
        if (m->Balloon()->activeSelf()) {
            // A pinned marker sits at the edge itself, where an inside test could go either way,
            // so its distance is stretched by a fifth: a marker 10 units away is tested at 12,
            // clearly outside.
            EXPECT_FALSE(Camera()->IsInRadarRange(d * 1.2f)) << "a balloon points at a place off the radar";
        } else {
            EXPECT_TRUE(Camera()->IsInRadarRange(d));
        }
    }
    EXPECT_GE(shown, 1) << "at least the player's marker";
    // The walk waits while the radar is open.
    Frames(10);
    EXPECT_EQ(main->StateName(), "CalcPlayer");

    ASSERT_TRUE(Press("map"));
    EXPECT_FALSE(hud->IsOpenRadar());
    EXPECT_EQ(Handlers(), handlers);
    EXPECT_FLOAT_EQ(Camera()->GetWantedOrthoSize(), QuestCamera::OFFSET_ORTHO_MIN);
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_TRUE(main->MainInfo().questSea->gameObject()->activeSelf());
    EXPECT_TRUE(MapLayer("Terrain00")->activeSelf());
    EXPECT_FALSE(radar->RadarLayer()->activeSelf());
    for (QuestObjectSymbolSprite* s : main->MainInfo().questObj->Symbol())
        EXPECT_TRUE(s->SymbolObj()->activeSelf());
    for (QuestObjectRadarMarker* m : main->MainInfo().questObj->Marker())
        EXPECT_FALSE(m->Marker()->activeSelf());

    // The back key closes it as well.
    ASSERT_TRUE(Press("map"));
    // Peek returns the top handler and the second pair of parentheses runs it, as a back press
    // would.
    BackBtnMgr::Peek()();
    EXPECT_FALSE(hud->IsOpenRadar());
    EXPECT_EQ(Handlers(), handlers);
}

TEST_F(QuestHudTest, ItemWithTheRadarOpenClosesTheRadarFirst) {
    ASSERT_TRUE(EnterToFirstTurn());
    const size_t handlers = Handlers();
    ASSERT_TRUE(Press("map"));
    // One tap has to undo all the radar changed and then open the menu. The handler count would
    // also be one higher if the radar had stayed open and no menu had come, which is why both are
    // checked on their own as well.
    ASSERT_TRUE(Press("item"));
    EXPECT_FALSE(hud->IsOpenRadar());
    EXPECT_FLOAT_EQ(Camera()->GetWantedOrthoSize(), QuestCamera::OFFSET_ORTHO_MIN);
    for (QuestObjectRadarMarker* m : main->MainInfo().questObj->Marker())
        EXPECT_FALSE(m->Marker()->activeSelf());
    for (QuestObjectSymbolSprite* s : main->MainInfo().questObj->Symbol())
        EXPECT_TRUE(s->SymbolObj()->activeSelf());
    EXPECT_TRUE(hud->IsOpenItemMenu());
    EXPECT_EQ(Handlers(), handlers + 1) << "the radar's handler went, the item menu's came";
    Frames(10);
    EXPECT_EQ(main->StateName(), "CalcPlayer");
    // The back key closes the item menu and the walk may go on.
    BackBtnMgr::Peek()();
    EXPECT_FALSE(hud->IsOpenItemMenu());
    EXPECT_EQ(Handlers(), handlers);
}

TEST_F(QuestHudTest, TheItemMenuOffersCarriedHealingItemsAndUsesThemOnPartyAndSupporter) {
    ASSERT_TRUE(EnterToFirstTurn());
    auto leader = Leader(1, 0);
    // The supporter's monster is a copy of the leader's, so both have one maximum, but it starts
    // at 2 HP against 1, which tells the two heals apart. It is set before the menu opens, so that
    // the menu has a fifth slot to show.
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 99;
    supporter->monsterInfo = std::make_shared<PlayerMonsterInfo>(*leader);
    supporter->monsterInfo->hp = 2;
    Player()->supporterInfo(supporter);

    ASSERT_TRUE(Press("item"));
    QuestUIMainMenu_ItemMenu* menu = hud->ItemMenu();
    ASSERT_TRUE(menu->IsOpen() && menu->PartyWindow());
    // Master order: 100001..100005 heal (only two are held), 100006 only clears buffs; the rest
    // lie past the sixth place.
    ASSERT_EQ(menu->PortableItems().size(), 8u);
    // The five healing items take the first five buttons whether held or not; holding none only
    // makes a button not interactable. The sixth button, where the item that only clears buffs
    // would be, stays hidden.
    for (int i = 0; i < QuestUIMainMenu_ItemMenu::kButtonNum; ++i) {
        QuestUIMainMenu_ItemButton* b = menu->Button(i);
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(b->gameObject()->activeSelf(), i < 5) << i;
        if (i >= 5) continue;
        const int id = menu->PortableItems()[static_cast<size_t>(i)]->itemID;
        EXPECT_EQ(b->gameObject()->GetComponent<engine::Button>()->interactable,
                  QuestTemporaryPlayerInfo::GetItemNum(id) > 0)
            << i;
    }
    EXPECT_EQ(TextOf(menu->Button(0)->costText), "5個");
    EXPECT_EQ(menu->PartySlots().size(), 5u);
    EXPECT_TRUE(menu->PartySlots()[4].Slot()->activeSelf()) << "the supporter has a place";

    // This count already includes the item menu's own handler: the target window makes it one
    // more, and closing the whole menu at the end makes it one less.
    const size_t handlers = Handlers();
    // Any earlier snapshot goes first, so the one found after the tap must come from the item's
    // use.
    RemoveSnapshot();
    ASSERT_TRUE(TapBound(menu->ItemPanel(), "0"));
    ASSERT_TRUE(menu->TargetWindow());
    EXPECT_EQ(Handlers(), handlers + 1);
    Frames(UITap::kSettleFrames);
    const int maxHP = leader->maxHP;
    ASSERT_TRUE(TapTarget(0));
    // The same integer sum as in the rules: with a maximum of 333, for example, 1 HP would become
    // 1 + 99 = 100.
    EXPECT_EQ(leader->hp, std::min(1 + maxHP * 30 / 100, maxHP));
    // The quest's count and the player's own record must drop together, from 5 to 4.
    EXPECT_EQ(QuestTemporaryPlayerInfo::GetItemNum(kHP30), 4);
    EXPECT_EQ(Player()->GetItemInfoByItemID(kHP30)->num, 4);
    EXPECT_EQ(TextOf(menu->Button(0)->costText), "4個") << "the buttons are rebuilt";
    EXPECT_NE(LocalBackup::QuestFile.Exists(), 0) << "the use saved the snapshot";
    {
        // Read back as the next start would after a kill: the healed monster, the held count and
        // the use the finish request must report.
        const int healed = leader->hp;
        // HP and id are copied out before the load, so the file is compared with the state at the
        // time of the use and not with whatever the load leaves in memory.
        const int leaderID = leader->playerMonsterID;
        LocalBackup::Init();
        LocalBackup::Load();
        ASSERT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
        const auto& saved = quest_player_bk::Record();
        ASSERT_TRUE(saved.has_value());
        // -1 can match neither expected value, so a monster or item missing from the file fails
        // the checks below.
        int savedHP = -1, savedNum = -1;
        for (const auto& m : saved->monsterList)
            if (m && m->playerMonsterID == leaderID) savedHP = m->hp;
        for (const auto& i : saved->itemList)
            if (i && i->itemID == kHP30) savedNum = i->num;
        EXPECT_EQ(savedHP, healed);
        EXPECT_EQ(savedNum, 4);
        const auto& temporary = quest_temporary_bk::Record();
        ASSERT_TRUE(temporary.has_value() && temporary->finishQuestRequest.useItemList);
        ASSERT_EQ(temporary->finishQuestRequest.useItemList->size(), 1u);
        EXPECT_EQ((*temporary->finishQuestRequest.useItemList)[0].itemID, kHP30);
        EXPECT_EQ((*temporary->finishQuestRequest.useItemList)[0].itemNum, 1);
    }

    ASSERT_TRUE(TapTarget(4));
    // The leader's maximum can serve as the cap because the supporter's monster was copied from
    // it.
    EXPECT_EQ(supporter->monsterInfo->hp, std::min(2 + supporter->monsterInfo->maxHP * 30 / 100, maxHP));
    EXPECT_EQ(QuestTemporaryPlayerInfo::GetItemNum(kHP30), 3);
    const auto& used = *QuestTemporaryPlayerInfo::GetFinishQuestRequest().useItemList;
    // A second use of the same item raises itemNum to 2 in the entry already there and adds no
    // other entry. A use on the supporter is counted just like one on the party.
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].itemID, kHP30);
    EXPECT_EQ(used[0].itemNum, 2);
    EXPECT_TRUE(menu->TargetWindow()) << "the target window stays for more uses";

    // Back to the party window, then closed; each window took its handler with it.
    BackBtnMgr::Peek()();
    EXPECT_FALSE(menu->TargetWindow());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(Handlers(), handlers);
    ASSERT_TRUE(TapBound(menu->BottomBar(), "close"));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Handlers(), handlers - 1);
}

TEST_F(QuestHudTest, TheLastUnitDisablesItsButtonAndAFullMonsterTakesNothing) {
    ASSERT_TRUE(EnterToFirstTurn());
    auto leader = Leader(1, 0);
    ASSERT_TRUE(Press("item"));
    QuestUIMainMenu_ItemMenu* menu = hud->ItemMenu();
    // The tap below goes by place, not by id, so the item there is confirmed first: with 100001 at
    // index 0, 100004 is at index 3.
    ASSERT_EQ(menu->PortableItems()[3]->itemID, kAP20);
    ASSERT_TRUE(TapBound(menu->ItemPanel(), "3"));
    Frames(UITap::kSettleFrames);
    // Three are held, so the counts after the uses are 2, 1 and 0. AP goes back to 0 before each
    // tap so that the monster has something to gain.
    for (int left = 2; left >= 0; --left) {
        leader->ap = 0;
        ASSERT_TRUE(TapTarget(0));
        EXPECT_EQ(QuestTemporaryPlayerInfo::GetItemNum(kAP20), left);
    }
    EXPECT_EQ(TextOf(menu->Button(3)->costText), "0個");
    EXPECT_FALSE(menu->Button(3)->gameObject()->GetComponent<engine::Button>()->interactable);
    // With AP at 0 the monster could gain, so only the empty stock can refuse this tap. The target
    // window is still open, which makes a fourth try possible although the item's button is
    // disabled.
    leader->ap = 0;
    ASSERT_TRUE(TapTarget(0));
    EXPECT_EQ(leader->ap, 0) << "none left to use";

    // A monster at full HP and AP keeps the item.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(TapBound(menu->ItemPanel(), "0"));
    Frames(UITap::kSettleFrames);
    leader->hp = leader->maxHP;
    leader->ap = leader->maxAP;
    // A use writes the snapshot, so what the AP items left behind goes first; only then does a
    // missing file show that the refused tap saved nothing.
    RemoveSnapshot();
    ASSERT_TRUE(TapTarget(0));
    EXPECT_EQ(QuestTemporaryPlayerInfo::GetItemNum(kHP30), 5);
    EXPECT_EQ(LocalBackup::QuestFile.Exists(), 0) << "nothing used, nothing saved";
}

TEST_F(QuestHudTest, DescriptionTwiceRestoresNamesAndCounts) {
    ASSERT_TRUE(EnterToFirstTurn());
    ASSERT_TRUE(Press("item"));
    QuestUIMainMenu_ItemMenu* menu = hud->ItemMenu();
    QuestUIMainMenu_ItemButton* b = menu->Button(0);
    // One button switches both ways, the first tap to the descriptions and the second back. Name
    // and count show exactly when the description does not, and the range label stays hidden in
    // both.
    for (bool description : {true, false}) {
        ASSERT_TRUE(TapBound(menu->BottomBar(), "description"));
        EXPECT_EQ(menu->IsDescription(), description);
        EXPECT_EQ(b->descriptionText->gameObject()->activeSelf(), description);
        EXPECT_EQ(b->itemText->gameObject()->activeSelf(), !description);
        EXPECT_EQ(b->costText->gameObject()->activeSelf(), !description);
        EXPECT_FALSE(b->rangeText->gameObject()->activeSelf());
    }
}

TEST_F(QuestHudTest, TheQuestMenuShowsRulesAndFindsAndCancelReturnsToIt) {
    ASSERT_TRUE(EnterToFirstTurn());
    const size_t handlers = Handlers();
    ASSERT_TRUE(Press("menu"));
    ASSERT_TRUE(hud->IsOpenQuestMenu());
    // The texts are compared with the quest master instead of literals, so a change in the demo
    // data does not break the test.
    const auto master = QuestDataManager::Instance()->GetQuestMasterInfo(kQuest);
    const auto& d = hud->QuestMenu()->Definition();
    EXPECT_EQ(TextOf(d.questName), master->questName);
    EXPECT_EQ(TextOf(d.successText), master->successRuleText);
    EXPECT_EQ(TextOf(d.failedText), master->failureRuleText);
    // Nothing has been found at the first turn, and the menu writes that as a zero instead of
    // leaving the label blank.
    EXPECT_EQ(TextOf(d.eggText), "×0");
    EXPECT_EQ(TextOf(d.goldChestText), "×0");
    EXPECT_FALSE(d.ticketRoot->activeSelf()) << "no bonus ticket in effect";
    // Opening again while it is open does nothing.
    hud->OpenQuestMenu();
    EXPECT_EQ(Handlers(), handlers + 1);

    QuestUIMainMenu_StateMenu* menu = hud->QuestMenu();
    // This entry asks whether to give up; the question lies over the menu and brings a handler of
    // its own.
    ASSERT_TRUE(TapBound(menu->QuestMenuWindow(), "1"));
    ASSERT_TRUE(menu->GiveUpWindow());
    EXPECT_EQ(Handlers(), handlers + 2);
    // Cancel may drop only the question: the menu under it stays open and no retire is requested.
    ASSERT_TRUE(TapBound(menu->GiveUpWindow(), "cancel"));
    EXPECT_TRUE(hud->IsOpenQuestMenu());
    EXPECT_FALSE(hud->IsRequestRetire());
    EXPECT_EQ(Handlers(), handlers + 1);
    // The question's back key is "cancel" too.
    ASSERT_TRUE(TapBound(menu->QuestMenuWindow(), "1"));
    BackBtnMgr::Peek()();
    EXPECT_TRUE(hud->IsOpenQuestMenu());
    // The two back presses meet different handlers, first the question's and then the menu's; the
    // frames between them let the first window finish closing.
    Frames(UITap::kSettleFrames);
    BackBtnMgr::Peek()();
    EXPECT_FALSE(hud->IsOpenQuestMenu());
    EXPECT_EQ(Handlers(), handlers);
}

// The ground is drawn on the cells the range tiles mark, as the radar's collision layer is: each
// reachable cell has a ground quad centred where its tile settles.
TEST_F(QuestHudTest, TheGroundLiesUnderTheRangeTilesOfItsCells) {
    ASSERT_TRUE(EnterToFirstTurn());
    auto* drawer = engine::FindObjectOfType<QuestObjectMoveRangeDrawer>();
    ASSERT_TRUE(drawer);
    std::vector<engine::Vector3> centres;
    for (const char* name : {"Terrain00", "__Collision"}) {
        SCOPED_TRACE(name);
        engine::GameObject* layer = MapLayer(name);
        ASSERT_TRUE(layer);
        const auto& mesh = layer->GetComponent<engine::MeshFilter>()->mesh;
        ASSERT_TRUE(mesh);
        centres.clear();
        // A cell takes four vertices, and v and v + 3 are opposite corners, so their midpoint is
        // the centre: corners (0, 0) and (2, 2) give (1, 1). The bound on v + 3 keeps an
        // incomplete last group from being read.
        for (size_t v = 0; v + 3 < mesh->vertices.size(); v += 4) {
            const engine::Vector3 a = mesh->vertices[v], d = mesh->vertices[v + 3];
            if (a.x == d.x && a.y == d.y) continue;  // an empty cell
            // The quads are laid out in the layer's own x and y. TransformPoint takes the centre
            // into the world, where cells lie on x and z, so it must come before the comparison
            // with the tiles.
            centres.push_back(layer->transform()->TransformPoint((a + d) * 0.5f));
        }
        int tiles = 0;
        for (size_t i = 0; i < drawer->RangeTiles().size(); ++i) {
            if (!drawer->RangeTiles()[i]->activeSelf()) continue;
            ++tiles;
            // Targets shares its index with RangeTiles and holds the place where the tile ends, so
            // a tile that is still moving does not upset the check.
            const engine::Vector3 cell = drawer->Targets()[i];
            const bool under = std::any_of(centres.begin(), centres.end(), [&](const engine::Vector3& c) {
                return std::abs(c.x - cell.x) < 0.01f && std::abs(c.z - cell.z) < 0.01f;
            });
            EXPECT_TRUE(under) << "no ground quad on cell " << cell.x << ", " << cell.z;
        }
        // Without this the loop would also pass when no tile is active at all.
        EXPECT_GT(tiles, 4);
    }
}

// A give-up from the menu button: the turn's own back handler lies under the menu's two and is
// the one that goes when the turn ends; the menu's stay under the disabled key.
TEST_F(QuestHudTest, GivingUpFromTheMenuButtonTakesOnlyTheTurnsOwnBackHandler) {
    ASSERT_TRUE(EnterToFirstTurn());
    // The turn's own handler is already in this count, and the next line makes sure that it is on
    // top before the menu covers it.
    const size_t handlers = Handlers();
    ASSERT_TRUE(QuestMain::IsMenuOpenBackHandler(BackBtnMgr::Peek()));
    ASSERT_TRUE(Press("menu"));
    QuestUIMainMenu_StateMenu* menu = hud->QuestMenu();
    ASSERT_TRUE(TapBound(menu->QuestMenuWindow(), "1"));
    ASSERT_TRUE(TapBound(menu->GiveUpWindow(), "ok"));
    ASSERT_TRUE(TapBound(menu->QuestEndWindow(), "ok"));
    EXPECT_EQ(Handlers(), handlers + 2);
    ASSERT_TRUE(RunUntil([&] { return main->StateName() == "Retire"; }));
    // Turn, menu and question were stacked in that order, and the turn's handler goes from the
    // bottom. Popping the top one would give the same count, so the two checks below tell the
    // cases apart: the top is not the turn's, and no handler further down matches either.
    EXPECT_EQ(Handlers(), handlers + 1);
    EXPECT_FALSE(QuestMain::IsMenuOpenBackHandler(BackBtnMgr::Peek())) << "the question's handler is on top";
    EXPECT_FALSE(BackBtnMgr::Remove(&QuestMain::IsMenuOpenBackHandler)) << "the turn's handler is gone";
}

TEST_F(QuestHudTest, TheWarningFollowsTheMovesLeftAndAQuestWithoutRadarHidesTheMapButton) {
    ASSERT_TRUE(EnterToFirstTurn());
    auto* warning = hud->ButtonBar()->GetTransform()->Find("btn_map/btn/other_anim");
    ASSERT_TRUE(warning);
    // The number of lit pips is the warning level for the moves left: 6 moves light none, 4 light
    // two and 1 lights all five.
    for (auto [moves, lit] : {std::pair{6, 0}, {4, 2}, {1, 5}}) {
        hud->SetEncounterMoveCount(moves);
        // The pips are read only after the HUD has run with the new count.
        Frames(2);
        int pips = 0;
        for (int i = 1; i <= 5; ++i)
            pips += warning->Find("pip" + std::to_string(i))->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(pips, lit) << moves;
    }
    EXPECT_TRUE(hud->ButtonBar()->GetTransform()->Find("btn_map")->gameObject()->activeSelf());

    // A second HUD over the same scene, for a quest whose map button is off.
    QuestMainInfo info = main->MainInfo();
    // info is a copy, so switching the radar off here leaves the HUD that is already running as it
    // was.
    info.dispRadar = 0;
    auto* other =
        engine::GameObject::Create("Hud", main->canvasTop->transform())->AddComponent<QuestUIMainMenu>();
    other->Init(info);
    EXPECT_FALSE(other->ButtonBar()->GetTransform()->Find("btn_map")->gameObject()->activeSelf());
    EXPECT_TRUE(other->Radar()) << "the radar object still exists";
}

TEST_F(QuestHudTest, GoldenFramesOfTheRadarTheItemMenuAndTheRaidBossBanner) {
    ASSERT_TRUE(EnterToFirstTurn());
    ASSERT_TRUE(Press("map"));
    // The camera zooms out at its own pace.
    Frames(120);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "QuestHudRadar"));
    ASSERT_TRUE(Press("map"));
    // Zooming back takes the same time, and the next picture must not depend on how far the camera
    // has got.
    Frames(120);

    // Fixed HP and AP, so the picture does not depend on what the monster had left.
    Leader(1, 0);
    ASSERT_TRUE(Press("item"));
    Frames(UITap::kSettleFrames + 10);
    // The thumbnails take an unknown number of frames, so the wait is for each view to show its
    // picture. An empty list counts as not ready; otherwise the wait would end before the party
    // window had any views.
    ASSERT_TRUE(RunUntil([&] {
        std::vector<MonsterThumbnailView*> views;
        hud->ItemMenu()->PartyWindow()->GetComponentsInChildren(views);
        for (MonsterThumbnailView* v : views)
            if (!v->monsterImage || !v->monsterImage->gameObject()->activeSelf()) return false;
        return !views.empty();
    })) << "the party's pictures";
    Frames(2);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "QuestItemMenu"));
    // The item menu is closed so that it does not show behind the banner in the last picture.
    BackBtnMgr::Peek()();
    Frames(UITap::kSettleFrames);

    RaidBossMasterInfo boss;
    // 90 / 60 = 1 with 30 left over, so the banner must read one hour and thirty minutes.
    boss.timeLimitMinute = 90;
    RaidBossMonsterMasterInfo monster;
    monster.name = "ヤミドラゴン";
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<QuestUIEventRaidBossEncounter>();
    banner->Init(main->MainInfo(), &boss, &monster, 45);
    EXPECT_EQ(banner->TimeText(), "1時間30分");
    Frames(20);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "QuestRaidBossBanner"));
}

namespace {

// The raid boss window over a canvas of its own, before the raid boss battle.
class QuestRaidBossWindowTest : public QuestHudTest {
protected:
    // Stores the boss and its level in QuestTemporaryPlayerInfo before the window is made, because
    // the window is handed neither and has to find them there. Init is left to the test, which can
    // check or change the window first.
    QuestUIMonsterDescription* Open(const std::string& model_name) {
        auto monster = std::make_shared<RaidBossMonsterMasterInfo>();
        monster->name = "ヤミドラゴン";
        monster->modelName = model_name;
        QuestTemporaryPlayerInfo::LBRaidBossMonsterMasterInfo() = monster;
        auto info = std::make_shared<StartQuestResponse::RaidBossInfo>();
        info->level = 45;
        QuestTemporaryPlayerInfo::LBRaidBossInfo() = info;
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create("QuestUIMonsterDescription", canvas->transform());
        go->AddComponent<engine::RectTransform>();
        auto* window = go->AddComponent<QuestUIMonsterDescription>();
        return window;
    }
};

}  // namespace

TEST_F(QuestRaidBossWindowTest, TheWindowWaitsTwoSecondsAndForTheModelAndAnyButtonEndsIt) {
    QuestUIMonsterDescription* window = Open("wo_ad0000");
    EXPECT_FALSE(window->IsEnd()) << "not before Init";
    window->Init();
    ASSERT_TRUE(window->ModelCamera());
    EXPECT_FALSE(window->RawImage()->IsEnabled());
    // At 1/30 s a frame the two seconds end in frame 60.
    Frames(59);
    // After 59 / 30 = 1.97 s the window must still be shut, even if the model is already there.
    EXPECT_FALSE(window->IsOpenState());
    EXPECT_FALSE(window->Window());
    // Opening needs both the time and the model, and loading takes as long as it takes, so no
    // exact frame is asked for here.
    ASSERT_TRUE(RunUntil([&] { return window->IsOpenState(); }));
    EXPECT_TRUE(window->IsMonsterModelLoad());
    ASSERT_TRUE(window->Window());
    auto* title = window->Window()->GetComponent<UISetupObject>()->UIObject()->GetTransform()->Find(
        "window/base_title/Text_01");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text, "Lv.45 ヤミドラゴン");
    // One texture joins the two halves: the model camera draws into it and the raw image shows it,
    // so both must hold the same object.
    ASSERT_TRUE(window->TargetTexture());
    EXPECT_EQ(window->TargetTexture()->GetWidth(), 480);
    EXPECT_EQ(window->TargetTexture()->GetHeight(), 480);
    EXPECT_EQ(window->ModelCamera()->targetTexture, window->TargetTexture());
    EXPECT_TRUE(window->ModelCamera()->IsEnabled());
    EXPECT_TRUE(window->RawImage()->IsEnabled());
    EXPECT_EQ(window->RawImage()->renderTexture, window->TargetTexture());
    // The wolf model's camera entry placed the camera.
    EXPECT_GT(window->ModelCamera()->transform()->localPosition().z, 0.0f);

    Frames(UITap::kSettleFrames);
    ASSERT_TRUE(TapBound(window->Window(), "ok"));
    Frames(1);
    // The tap takes effect on the next frame. From then on the texture and the model camera read
    // as null, so they can be used only while the window is open.
    EXPECT_TRUE(window->IsEnd());
    EXPECT_FALSE(window->RawImage()->IsEnabled());
    EXPECT_FALSE(window->TargetTexture());
    EXPECT_FALSE(window->ModelCamera()) << "the model went with the window's open state";
}

TEST_F(QuestRaidBossWindowTest, ABossModelThatCannotLoadEndsTheWait) {
    QuestUIMonsterDescription* window = Open("wo_ad9999");
    // The list is emptied before Init because Init places the camera from it.
    window->m_cameraParamList.clear();
    {
        // The capture covers the wait as well as Init, since the load may fail on a later frame.
        LogCapture quiet;
        window->Init();
        const engine::Vector3 at = window->ModelCamera()->transform()->localPosition();
        EXPECT_TRUE(at.x == 0.0f && at.y == 0.0f && at.z == 0.0f)
            << "no camera entry: the camera stays at the root";
        // A failed load has to end the wait just as a finished one does, or the window would never
        // open.
        ASSERT_TRUE(RunUntil([&] { return window->IsOpenState(); }));
    }
    // The open state only says that the wait is over; these two flags tell whether there is a
    // model to show.
    EXPECT_TRUE(window->IsModelFailed());
    EXPECT_FALSE(window->IsMonsterModelLoad());
    ASSERT_TRUE(window->Window()) << "the window goes on without the model";
    ASSERT_TRUE(TapBound(window->Window(), "ok"));
    Frames(1);
    EXPECT_TRUE(window->IsEnd());
}
