/*
 * Plays the Home scene frame by frame and checks the area map together with the avatar that stands
 * on it. The fixture adds quests, enters the scene, waits for the map and the avatar's model, and
 * measures the avatar against the marker of an area. Some tests call the map's own selection
 * handlers, others send taps and drags through the input system. Quests, and the play counts set
 * on them, have to be in place before the scene is entered, since the map is built from them.
 * Waiting is done in frames or until a condition holds, because loading, running and destroying
 * take effect over later frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "backup/LocalBackup.h"
#include "data/PlayerDataStoreAccessor.h"
#include "device/WebViewController.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeMapViewController.h"
#include "home/HomeTestSupport.h"
#include "home/LoginBonusController.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerViewController.h"

namespace {

class HomeMapTest : public HomeSceneTest {
protected:
    // Quests added by a test are taken out before the base fixture tears the scene down, so that
    // the next test starts without them.
    void TearDown() override {
        ClearAreaQuests();
        HomeSceneTest::TearDown();
    }
    // Quests in world 1: area 2 holds one never played, area 3 one played but not cleared.
    static void AddQuests() { AddAreaQuests({{5001, 2}, {5002, 3}}); }
    // Can be null early in the scene, so waits test it before they ask IsInitialized. The helpers
    // below use it unchecked and need a built map.
    HomeMapViewController* Map() { return Home()->mapViewController.Get(); }
    PlayerViewController* Avatar() { return Map()->Player(); }
    engine::Vector3 AvatarAt() { return Avatar()->transform()->position(); }
    // Where the avatar stands on the marker of an area: the marker's select button on the layer.
    engine::Vector3 MarkerPoint(int areaID) {
        // The button lives in the UI, the avatar in the map's model space, so the position has to
        // be converted before the two can be compared. It is computed anew on each call and
        // therefore follows a scrolled map.
        return Map()->CalcPlayerMapPosition(
            Map()->GetAreaView(areaID)->selectButton->transform()->position());
    }
    // Both ends are read at the time of the call, so calls in successive frames show how far the
    // avatar has come.
    float ToMarker(int areaID) { return (MarkerPoint(areaID) - AvatarAt()).Magnitude(); }
    // Without an animator this answers false, the same as standing still. Wait for the model to
    // load before relying on a false result.
    bool Running() {
        engine::Animator* a = Avatar()->GetModel()->GetAnimator();
        return a && a->GetBool("IsRun");
    }
    // Enters the idle hub with the avatar assembled and standing on its marker.
    void EnterIdleHubWithAvatar() {
        // The order matters: Avatar() goes through Map(), so the map has to exist before the model
        // can be waited for.
        EnterHome();
        ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
        ASSERT_TRUE(RunUntil([&] { return Avatar()->GetModel()->IsLoaded(); }));
        // Past the entry fade and the notices, as the player would be.
        PassNoticesToIdleHub();
        Frames(2);
    }
    // Replays an input script; points of the 1080 x 1920 layout, frames counted from now.
    void Play(const std::string& text) {
        // The script is parsed before it is handed over, so a text with an error fails the test
        // with the parser's message and never reaches the input system, which takes ownership.
        auto script = std::make_unique<engine::InputScript>();
        engine::Result<> parsed = script->Parse(text);
        ASSERT_TRUE(parsed) << parsed.Error();
        presentation->Input().SetScript(std::move(script));
    }
    // The layout point (from the top-left) of a marker's button.
    static engine::Vector2 LayoutPoint(engine::Button* button) {
        // Corners 0 and 2 are diagonal, so their mean is the centre. Screen y grows upward and
        // layout y downward, hence the flip. On a 540 x 960 screen a centre at (270, 240) becomes
        // 270 * 1080 / 540 = 540 and (960 - 240) * 1920 / 960 = 1440.
        auto* rt = dynamic_cast<engine::RectTransform*>(button->transform());
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        return {(c[0].x + c[2].x) / 2 * 1080 / w, (h - (c[0].y + c[2].y) / 2) * 1920 / h};
    }
    // An area without a view or root counts as inactive. Only the root's own flag is read, not
    // that of its parents.
    static bool Active(HomeMapView::AreaView* v) { return v && v->root && v->root->activeSelf(); }
    engine::GameObject* Sign(int n) {
        // The path has a fixed leading zero, so n = 2 looks up "scroll/image/02/new_arrivals"; n
        // must be a single digit. A missing node gives null.
        engine::Transform* t =
            Map()->MapView()->transform()->Find("scroll/image/0" + std::to_string(n) + "/new_arrivals");
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace

TEST_F(HomeMapTest, TheMapOfThePlayersWorldShowsOnlyAreasWithVisibleQuests) {
    AddQuests();
    // One play is enough to make area 3 no longer new, though its quest is not cleared. It is set
    // before the scene is entered, so the map is built with it.
    PlayerDataManager::Instance()->GetPlayerInfo()->GetQuestInfo(5002)->playCount = 1;
    EnterHome();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
    HomeMapView* view = Map()->MapView();
    // Views exist for all four areas, also for those without quests; what differs is whether their
    // roots are active.
    ASSERT_EQ(view->areaViewList.size(), 4u);
    EXPECT_EQ(view->areaViewList[0].nameText->text, "はじまりの草原");
    EXPECT_FALSE(Active(Map()->GetAreaView(1)));
    EXPECT_TRUE(Active(Map()->GetAreaView(2)));
    EXPECT_TRUE(Active(Map()->GetAreaView(3)));
    // An unknown area ID yields null, not a failure.
    EXPECT_FALSE(Map()->GetAreaView(99));
    // Area 2 is new (nothing played there) and its effect is played once; area 3 is not new.
    EXPECT_TRUE(Map()->GetAreaView(2)->newIconRoot->activeSelf());
    EXPECT_TRUE(Map()->GetAreaView(2)->newIconEffect->activeSelf());
    EXPECT_FALSE(Map()->GetAreaView(3)->newIconRoot->activeSelf());
    // The played effect is recorded in the player's stored data under world, area and difficulty,
    // here world 1, area 2.
    EXPECT_TRUE(PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(1, 2, eQuestDifficulty::Normal));
    // Quests still to clear, per area.
    ASSERT_TRUE(Sign(2) && Sign(3) && Sign(1));
    EXPECT_TRUE(Sign(2)->activeSelf());
    // The count is 1 because 5001 is the one quest added to area 2.
    EXPECT_EQ(Sign(2)->transform()->Find("Text_no")->gameObject()->GetComponent<engine::Text>()->text, "1");
    EXPECT_FALSE(Sign(1)->activeSelf());
    // Taking the mark away has to hide the icon and its effect together.
    Map()->SetIsNewArea(2, false);
    EXPECT_FALSE(Map()->GetAreaView(2)->newIconRoot->activeSelf());
    EXPECT_FALSE(Map()->GetAreaView(2)->newIconEffect->activeSelf());
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
}

TEST_F(HomeMapTest, ASelectedAreaAnswersAtOnceAnotherAfterTheAvatarsRun) {
    EnterHome();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
    std::vector<int> chosen;
    Map()->areaSelectDelegate = [&](const AreaMasterInfo& a) { chosen.push_back(a.areaID); };
    const int current = Map()->AreaID();
    auto areas = AreaDataManager::Instance()->GetAreaMasterInfoList(1);
    // Area IDs start at 1 and list indexes at 0, so area 1 is found at index 0. The avatar already
    // stands there, so the delegate is called within this call, with no frame between.
    Map()->OnAreaSelect(*areas[static_cast<size_t>(current - 1)]);
    EXPECT_EQ(chosen, std::vector<int>{current});

    // Picks an area that is surely not the current one: area 4 at index 3, or area 1 at index 0
    // when 4 is current.
    const AreaMasterInfo& other = *areas[current == 4 ? 0 : 3];
    Map()->OnAreaSelect(other);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, other.areaID);  // kept at once
    EXPECT_EQ(chosen.size(), 1u);
    // The marker cannot be pressed again while its selection is still waiting to be reported.
    EXPECT_FALSE(Map()->GetAreaView(other.areaID)->selectButton->interactable);
    // At 30 frames a second, 17 frames are 0.57 s and 19 are 0.63 s. The two checks pin the report
    // between these times, so a changed delay fails on one side or the other.
    Frames(17);  // 0.57 s
    EXPECT_EQ(chosen.size(), 1u);
    Frames(2);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], other.areaID);
    EXPECT_TRUE(Map()->GetAreaView(other.areaID)->selectButton->interactable);
}

// Picking an area in the idle hub opens the quest menu.
TEST_F(HomeMapTest, AnAreaPickedInTheIdleHubLeadsToTheQuestMenu) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    auto areas = AreaDataManager::Instance()->GetAreaMasterInfoList(1);
    // Index 2 is area 3. The login bonus is showing, so the selection must leave the player record
    // as it is.
    Home()->OnMapViewAreaSelect(*areas[2]);  // not idle: nothing
    EXPECT_NE(PlayerDataManager::Instance()->GetPlayerInfo()->areaID, 3);
    while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
    // The notice queue was emptied above, so the hub can be entered directly without going through
    // each notice window.
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Home()->OnMapViewAreaSelect(*areas[2]);
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->areaID, 3);
    ASSERT_TRUE(RunUntilState<&HomeMainController::QuestMenuState>());
    EXPECT_TRUE(Home()->IsQuestMenuOpen());
}

TEST_F(HomeMapTest, TheAvatarIsDressedFromThePlayerRecordAndStandsOnTheSelectedMarker) {
    EnterHome();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
    PlayerViewController* view = Avatar();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsMove);
    EXPECT_EQ(view->transform()->parent(), Map()->mapModelRoot->transform());
    EXPECT_EQ(view->transform()->localScale(), Map()->playerScale);
    // Dressed from the player record.
    const PlayerInfo& record = *PlayerDataManager::Instance()->GetPlayerInfo();
    // The expected look comes from the same player record, so the test holds for whatever a new
    // player wears.
    const PlayerAvatarInfo look = PlayerDataManager::Instance()->CreatePlayerAvatarInfoWithPlayerInfo(record);
    ASSERT_TRUE(view->GetInfo());
    const PlayerAvatarInfo& shown = *view->GetInfo();
    EXPECT_EQ(shown.gender, look.gender);
    EXPECT_EQ(shown.face, look.face);
    EXPECT_EQ(shown.head, look.head);
    EXPECT_EQ(shown.upper, look.upper);
    EXPECT_EQ(shown.lower, look.lower);
    EXPECT_EQ(shown.onepiece, look.onepiece);
    EXPECT_EQ(shown.colHair, look.colHair);
    EXPECT_EQ(shown.colSkin, look.colSkin);

    PlayerAvatarModel* model = view->GetModel();
    ASSERT_TRUE(RunUntil([&] { return model->IsLoaded(); }));
    Frames(3);
    // Assembled on the layer only the map's avatar camera films.
    const engine::Camera* camera = Map()->mapViewCamera.Get();
    ASSERT_TRUE(camera);
    std::vector<engine::Renderer*> parts;
    view->gameObject()->GetComponentsInChildren(parts);
    // With no renderers the loop below would pass without checking anything.
    ASSERT_FALSE(parts.empty());
    for (engine::Renderer* part : parts) {
        EXPECT_TRUE(camera->Films(part->gameObject()->GetLayer())) << part->gameObject()->GetName();
        // Each part is checked against every camera: a second camera filming its layer would draw
        // the avatar twice.
        for (const engine::Camera* other : engine::Camera::allCameras()) {
            if (other != camera) {
                EXPECT_FALSE(other->Films(part->gameObject()->GetLayer())) << other->gameObject()->GetName();
            }
        }
    }
    // On the marker of the selected area, idle and facing the viewer.
    EXPECT_EQ(Map()->AreaID(), record.areaID);
    EXPECT_LT(ToMarker(record.areaID), 1e-3f);
    EXPECT_FALSE(Running());
    EXPECT_EQ(model->GetCurrentMotionID(), PlayerAvatarModel::Motion::Idle);
    EXPECT_NEAR(view->GetAngleY(), 180.0f, 1e-3f);
    // The avatar is filmed where the marker's button is on the screen.
    const engine::Vector3 button = Map()->GetAreaView(record.areaID)->selectButton->transform()->position();
    // The marker's position is already in screen units, so the avatar's projected point can be
    // compared with it directly. Depth is left out, since the two lie in different spaces.
    const engine::Vector3 seen = camera->WorldToScreenPoint(AvatarAt());
    EXPECT_NEAR(seen.x, button.x, 0.05f);
    EXPECT_NEAR(seen.y, button.y, 0.05f);
}

TEST_F(HomeMapTest, TheMapCountsAsBuiltOnlyWithItsAvatar) {
    EnterHome();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
    // Destroy takes effect with the frame, so one frame has to pass before the avatar reads as
    // gone. The map view itself remains, which shows that IsInitialized needs both.
    engine::Object::Destroy(Avatar()->gameObject());
    Frames(1);
    EXPECT_TRUE(Map()->MapView());
    EXPECT_FALSE(Map()->Player());
    EXPECT_FALSE(Map()->IsInitialized());

    // Built again, the map makes a new avatar; destroyed, both go.
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    AreaWorldMasterInfo world;
    world.worldID = 1;
    // Rebuilds world 1 with area 2 selected. The map is ready on return, without a frame in
    // between.
    Map()->Init(world, AreaDataManager::Instance()->GetAreaMasterInfoList(1), 2);
    EXPECT_TRUE(Map()->IsInitialized());
    // A Ref reads as null once its object is destroyed, so it can be tested after the avatar has
    // gone, where a raw pointer would dangle.
    engine::Ref<PlayerViewController> avatar(Avatar());
    Map()->DestroyMap();
    // The map stops counting as built at once; the objects themselves go with the next frame.
    EXPECT_FALSE(Map()->IsInitialized());
    Frames(1);
    EXPECT_FALSE(avatar);
    EXPECT_FALSE(Map()->MapView());
}

TEST_F(HomeMapTest, ATappedMarkerIsRunToAndStoodOnInIdle) {
    AddQuests();
    EnterIdleHubWithAvatar();
    std::vector<int> chosen;
    Map()->areaSelectDelegate = [&](const AreaMasterInfo& a) { chosen.push_back(a.areaID); };
    const int from = Map()->AreaID();
    // The run can only be seen if the avatar starts on another marker.
    ASSERT_NE(from, 3);
    ASSERT_LT(ToMarker(from), 1e-3f);
    const engine::Vector2 p = LayoutPoint(Map()->GetAreaView(3)->selectButton.Get());
    // The tap is set for the next frame, as a script line for the current one could come too late.
    Play(engine::Format("{0} tap {1} {2}\n", engine::Time::frameCount() + 1, int(p.x), int(p.y)));
    // The area changes when the tap is taken, while the avatar is still on its way, so the run can
    // be measured from here.
    ASSERT_TRUE(RunUntil([&] { return Map()->AreaID() == 3; }, 2.0));
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 3);

    // Each step closes a fifth of the way, running and turned toward the marker.
    float before = ToMarker(3);
    // The start has to be far enough away for the steps to stand out from the 1e-3 tolerance: from
    // 0.1 the third step still covers 0.0128.
    ASSERT_GT(before, 0.1f);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        const float now = ToMarker(3);
        // The distance shrinks by a factor, not by a fixed amount: 1.0 becomes 0.8, then 0.64,
        // then 0.512.
        EXPECT_NEAR(now, before * 0.8f, 1e-3f);
        EXPECT_TRUE(Running());
        before = now;
    }
    EXPECT_GT(std::fabs(Avatar()->GetAngleY() - 180.0f), 1.0f);
    // There at last: idle, turned back to the viewer, and the choice reported once.
    ASSERT_TRUE(RunUntil([&] { return ToMarker(3) < 0.03f; }, 5.0));
    // Leaves time after the arrival for the run to end and the avatar to turn round.
    Frames(15);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Avatar()->GetModel()->GetCurrentMotionID(), PlayerAvatarModel::Motion::Idle);
    EXPECT_NEAR(PlayerViewController::LoopAngle(Avatar()->GetAngleY() - 180.0f), 0.0f, 0.1f);
    // A single entry shows that the area left behind was not reported and the new one not twice.
    EXPECT_EQ(chosen, std::vector<int>{3});
}

TEST_F(HomeMapTest, ScrollingTheMapCarriesTheAvatarAlongAtOnce) {
    AddQuests();
    EnterIdleHubWithAvatar();
    Frames(30);
    const int area = Map()->AreaID();
    engine::RectTransform* content = Map()->MapView()->scrollRect->content.Get();
    const engine::Vector2 start = content->anchoredPosition;
    // The avatar must stand exactly on its marker first, or a gap in the loop could be left over
    // from earlier.
    ASSERT_LT(ToMarker(area), 1e-3f);
    // Drag the picture down the screen, then let it settle.
    Play(engine::Format("{0} drag 540 900 540 1150 6\n", engine::Time::frameCount() + 1));
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Remembers movement in any frame; the check after the loop asks in addition that the map
        // has not sprung back to where it began.
        moved = moved || content->anchoredPosition.y != start.y;
        // The marker's point is taken afresh in each frame, so the avatar must move in the same
        // frame as the map. Closing a fifth of the gap per frame, as on a run, would fail here.
        EXPECT_LT(ToMarker(area), 1e-3f) << "frame " << i;
        EXPECT_FALSE(Running()) << "frame " << i;
    }
    EXPECT_TRUE(moved);
    EXPECT_NE(content->anchoredPosition.y, start.y);
}
