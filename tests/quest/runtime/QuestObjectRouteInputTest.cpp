#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectAICalc_UserInput.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectFixture.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMoveRangeDrawer.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestPartyData.h"

namespace {

using questfixture::Collision;
using questfixture::D;
using questfixture::kCollideFirstGID;
using questfixture::L;
using questfixture::MakeMap;
using questfixture::R;
using questfixture::Route;
using questfixture::U;

// The player at (5, 5) on an 11 x 11 field of cost 15 with power 45 (three cells), a wall west
// of it; the camera looks down on the player.
class QuestObjectRouteInputTest : public QuestObjectTest {
protected:
    void SetUp() override {
        QuestObjectTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        std::vector<std::string> rows(11, "...........");
        rows[10 - 5][4] = '#';
        rows[10 - 4][4] = '#';
        rows[10 - 6][4] = '#';
        map = MakeMap(rows, {{"Player", 0, 5, 5, {}}});
        QuestPartyData party;
        party.leaderMovePower(45);
        party.moveCostData(*QuestMoveCostData::Create(1));
        gen = engine::GameObject::Create("Gen")->AddComponent<QuestObjectGenerator>();
        ASSERT_TRUE(gen->Create(map, &party));
        player = gen->Player();
        player->Entry(Collision(map), kCollideFirstGID);
        calc = dynamic_cast<QuestObjectAICalc_UserInput*>(player->AI().GetCalc());
        ASSERT_NE(calc, nullptr);
        calc->SetSEPlayer([this](const std::string& key) { sounds.push_back(key); });
        auto* camGo = engine::GameObject::Create("QuestCamera");
        camGo->AddComponent<engine::Camera>();
        cam = camGo->AddComponent<QuestCamera>();
        cam->Init({5, 0, 5}, 0.2f);
        info.questCam = cam;
        info.questObj = gen;
        player->Prepare();
    }
    engine::Vector2 Screen(QuestVector2Int c) {
        // The camera's object is where it looks from: keep it over its followed point.
        const engine::Vector3 s = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(c.ToVector3());
        return {s.x, s.y};
    }
    // One frame: the pointer event, then the player's poll.
    bool Frame(const char* what, QuestVector2Int c) {
        app->Step();
        engine::Input::BeginFrame();  // headless: no window system starts the input frame
        const engine::Vector2 p = Screen(c);
        if (std::string(what) == "down") engine::Input::PointerDown(0, p);
        if (std::string(what) == "move") engine::Input::PointerMove(0, p);
        if (std::string(what) == "up") engine::Input::PointerUp(0, p);
        return player->Calc(info);
    }
    bool Drag(std::vector<QuestVector2Int> cells) {
        Frame("down", cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i) Frame("move", cells[i]);
        return Frame("up", cells.back());
    }
    Route Queued() const { return Route(player->Mover().Route().begin(), player->Mover().Route().end()); }

    TiledMapData map;
    QuestObjectGenerator* gen = nullptr;
    QuestObjectEntity* player = nullptr;
    QuestObjectAICalc_UserInput* calc = nullptr;
    QuestCamera* cam = nullptr;
    QuestMainInfo info;
    std::vector<std::string> sounds;
};

}  // namespace

TEST_F(QuestObjectRouteInputTest, DraggingBuildsTheRouteAndLiftingConfirmsIt) {
    struct Case {
        const char* what;
        std::vector<QuestVector2Int> cells;
        bool confirmed;
        Route route;
    };
    const std::vector<Case> cases = {
        {"press on the player then a neighbour", {{5, 5}, {6, 5}}, true, {R}},
        {"a loop is cut", {{5, 5}, {6, 5}, {7, 5}, {6, 5}}, true, {R}},
        {"out of reach changes nothing", {{5, 5}, {6, 5}, {9, 5}}, true, {R}},
        {"press outside the view starts nothing", {{5, 40}, {6, 5}}, false, {}},
        {"lift on the player: no route", {{5, 5}}, false, {}},
        {"past the power: the cheapest route instead",
         {{5, 5}, {5, 6}, {6, 6}, {6, 5}, {7, 5}},
         true,
         {R, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->Mover().SetPosition(5, 5);
        player->Prepare();
        sounds.clear();
        EXPECT_EQ(Drag(c.cells), c.confirmed);
        EXPECT_EQ(Queued(), c.route);
        EXPECT_EQ(calc->Drawer()->gameObject()->activeSelf(), !c.confirmed);
        EXPECT_EQ(!sounds.empty() && sounds.back() == "QUEST_MOVE_OK", c.confirmed);
    }
}

TEST_F(QuestObjectRouteInputTest, SelectSoundWaitsForAFifthOfASecondOfHolding) {
    Frame("down", {5, 5});
    Frame("move", {6, 5});  // 2 frames held: 1/15 s
    EXPECT_TRUE(sounds.empty());
    for (int i = 0; i < 5; ++i) Frame("move", {6, 5});
    Frame("move", {7, 5});
    EXPECT_EQ(sounds, (std::vector<std::string>{"QUEST_MOVE_SELECT"}));
    EXPECT_TRUE(Frame("up", {7, 5}));
    EXPECT_EQ(Queued(), (Route{R, R}));
}

TEST_F(QuestObjectRouteInputTest, RangeTilesAndArrows) {
    QuestObjectMoveRangeDrawer* drawer = calc->Drawer();
    ASSERT_NE(drawer, nullptr);
    // 45 of power over cost 15: the diamond of radius 3 less the wall cells and what hides behind them.
    int reach = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) reach += calc->Work().GetData(x, y) >= 0;
    int active = 0;
    for (const auto& t : drawer->RangeTiles()) active += t.Get() && t.Get()->activeSelf();
    EXPECT_EQ(active, reach);
    EXPECT_EQ(calc->Work().GetData(4, 5), -1);
    for (int i = 0; i < 10; ++i) app->Step();
    EXPECT_GE(drawer->LerpCnt(), 1.0f);
    const engine::Vector3 p = drawer->RangeTiles()[0].Get()->transform()->position();
    EXPECT_FLOAT_EQ(p.y, 30.0f);
    Frame("down", {5, 5});
    Frame("move", {6, 5});
    Frame("move", {6, 6});
    int arrows = 0;
    for (const auto& a : drawer->RouteArrows()) arrows += a.Get() && a.Get()->activeSelf();
    EXPECT_EQ(arrows, 2);
    EXPECT_FLOAT_EQ(drawer->RouteArrows()[0].Get()->transform()->position().x, 5.0f);
    // A power of 3 reserves the diamond of radius 2 and three arrows.
    QuestObjectMoveRangeDrawer small;
    small.Init(3);
    EXPECT_GE(small.RangeCapacity(), 13u);
    EXPECT_GE(small.RouteCapacity(), 3u);
}

TEST_F(QuestObjectRouteInputTest, HoldingNearTheEdgeScrollsWithinTheRange) {
    const engine::Rect range = calc->CamRange();
    EXPECT_FLOAT_EQ(range.XMin(), 5.0f);  // the reach map's box narrowed by 3, never past the player
    EXPECT_FLOAT_EQ(range.XMax(), 5.0f);
    Frame("down", {5, 5});
    // Holding 3 cells right of the followed point is not enough; the camera cannot leave its range.
    for (int i = 0; i < 6; ++i) Frame("move", {8, 5});
    EXPECT_FLOAT_EQ(cam->GetPosition().x, 5.0f);
    Frame("up", {8, 5});
}

// A headless run feeds the pointer from an input script, in layout pixels from the top-left: a
// drag from the party two cells up is the route the player draws with the mouse in a window.
TEST_F(QuestObjectRouteInputTest, AnInputScriptDrawsARoute) {
    auto layout = [&](QuestVector2Int c) {
        const engine::Vector2 s = Screen(c);
        const float k = 1080.0f / static_cast<float>(engine::Screen::width());
        return std::to_string(static_cast<int>(s.x * k)) + " " +
               std::to_string(static_cast<int>((static_cast<float>(engine::Screen::height()) - s.y) * k));
    };
    engine::InputScript script;
    ASSERT_TRUE(script.Parse("1 down " + layout({5, 5}) + "\n2 move " + layout({5, 6}) + "\n3 move " +
                             layout({5, 7}) + "\n4 up " + layout({5, 7}) + "\n"));
    bool done = false;
    for (int frame = 1; frame <= 4 && !done; ++frame) {
        app->Step();
        engine::Input::BeginFrame();
        script.Apply(frame);
        done = player->Calc(info);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(Queued(), (Route{U, U}));
}
