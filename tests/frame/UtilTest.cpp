/*
 * Checks the helpers in Util together with DebugMgr, the Debug and QZ3Debug logs and a few
 * ConstData limits. The plain tests call static functions without a scene, while the UtilSceneTest
 * cases run on EngineTest because they create game objects and step frames with Frames(). The
 * screen size is state shared by the whole engine, so the test that changes it ends by setting
 * 1080x1920.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "frame/ConstData.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/Util.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// An empty component: the scene tests need a type to look up and add, and something to start
// routines on.
class Host : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(Host)
};

TEST(UtilTest, RoundToIntSendsHalvesAwayFromZero) {
    struct Case {
        float v;
        int expected;
    };
    // 2.5 gives 3 and -2.5 gives -3, where rounding halves to even would give 2 and -2. 1234567.5
    // is still exact in a float, so its row tests the rounding and not lost precision.
    for (Case c : {Case{2.5f, 3}, Case{2.49f, 2}, Case{-2.5f, -3}, Case{-2.49f, -2}, Case{7.0f, 7},
                   Case{0.5f, 1}, Case{-0.5f, -1}, Case{0.0f, 0}, Case{1234567.5f, 1234568}})
        EXPECT_EQ(Util::RoundToInt(c.v), c.expected) << c.v;
}

TEST(UtilTest, GuiScaleAndFontSizeFollowTheScreen) {
    struct Case {
        int w, h;
        float scale;
        int font;
    };
    // The expected scales are the smaller of w/540 and h/960: 720x1600 gives 1.33 against 1.67, so
    // the width decides, and 1920x1080 gives 3.56 against 1.125, so the height does. The font is
    // 24 times the scale (24 * 1.125 = 27), but 200x400 would give about 9 and is held at 12.
    for (Case c : {Case{1080, 1920, 2.0f, 48}, Case{720, 1600, 720.0f / 540.0f, 32},
                   Case{200, 400, 200.0f / 540.0f, 12}, Case{1920, 1080, 1080.0f / 960.0f, 27}}) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(Util::GetGUIScale(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(Util::GetGUIFontSize(), c.font);
    }
    // The screen still has the 1920x1080 of the last case, hence the label size of 27 below.
    Util::UpdateGUIDefaultFontSize();
    EXPECT_EQ(Util::GUIStyles().label, 27);
    engine::Screen::SetSize(1080, 1920);
}

TEST(UtilTest, UnsupportedCharactersAreThoseBeyondTheBasicPlane) {
    EXPECT_FALSE(Util::IsUnsupportedCharacterExists("ドラゴン使いの旅"));
    EXPECT_FALSE(Util::IsUnsupportedCharacterExists(""));
    EXPECT_TRUE(Util::IsUnsupportedCharacterExists("勇者\xF0\x9F\x90\x89"));  // dragon emoji
}

TEST(UtilTest, TaskListStopsAtTheFirstUnfinishedTask) {
    int calls = 0;
    // The comma operator counts the call before the result is returned, so a count of 2 proves
    // that the third task was not asked.
    Util::TaskList tasks = {[&] { return ++calls, true; }, [&] { return ++calls, false; },
                            [&] { return ++calls, true; }};
    EXPECT_FALSE(Util::IsAllTaskFinish(tasks));
    EXPECT_EQ(calls, 2);
    // An empty list counts as finished; WaitAllTaskFinish is expected to agree.
    EXPECT_TRUE(Util::IsAllTaskFinish({}));
    EXPECT_FLOAT_EQ(Util::FloatFromFix(12500), 1.25f);
}

class UtilSceneTest : public EngineTest {};

TEST_F(UtilSceneTest, FindChildSearchesPreOrderFromTheObjectItself) {
    GameObject* root = GameObject::Create("x");
    GameObject* first = GameObject::Create("first", root->transform());
    GameObject* deep = GameObject::Create("target", first->transform());
    GameObject* second = GameObject::Create("target", root->transform());
    // Inactive on purpose: both the search by name and the component lookup below must still find
    // it.
    deep->SetActive(false);
    EXPECT_EQ(Util::FindChild(root, "x"), root);
    EXPECT_EQ(Util::FindChild(root, "target"),
              deep);  // grandchild of the first child before the second child
    EXPECT_EQ(Util::FindChild(second, "target"), second);
    EXPECT_EQ(Util::FindChild(root, "Target"), nullptr);
    EXPECT_EQ(Util::GetComponentInChildrenII<Host>(root), nullptr);
    deep->AddComponent<Host>();
    EXPECT_NE(Util::GetComponentInChildrenII<Host>(root), nullptr);
    EXPECT_EQ(Util::AddComponentOnce<Host>(deep), Util::AddComponentOnce<Host>(deep));
}

TEST_F(UtilSceneTest, InstantiateChildKeepsLocalPlacementAndRemoveAllChildrenEmpties) {
    GameObject* prefab = GameObject::Create("Icon");
    prefab->transform()->SetLocalPosition({1, 0, 0});
    GameObject* parent = GameObject::Create("list");
    parent->transform()->SetLocalPosition({100, 0, 0});
    // The prefab's (1, 0, 0) is kept as a local position, so the world x is 100 + 1 = 101.
    GameObject* a = Util::InstantiateChild(parent->transform(), *prefab);
    GameObject* b =
        Util::InstantiateChild(parent->transform(), *prefab, {0, 5, 0}, engine::Quaternion::identity);
    EXPECT_FLOAT_EQ(a->transform()->position().x, 101.0f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 5.0f);
    EXPECT_EQ(parent->transform()->childCount(), 2);

    Util::RemoveAllChildren(parent->transform());
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(UtilSceneTest, WaitAllTaskFinishPollsUntilEveryTaskIsDone) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool ready = false, finished = false, delayed = false;
    // The task reads ready by reference, so setting it later is what ends the polling.
    host->StartRoutine(Util::WaitAllTaskFinish({[&] { return ready; }}, [&] { finished = true; }));
    // Must still wait after 5 + 2 frames and be done 10 frames later, so these counts depend on
    // the frame step.
    host->StartRoutine(Util::DelayCall(0.5f, [&] { delayed = true; }));
    Frames(5);
    EXPECT_FALSE(finished);
    ready = true;
    Frames(2);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(delayed);
    Frames(10);
    EXPECT_TRUE(delayed);

    // Already finished: onFinish runs at once.
    bool now = false;
    // No frame runs between this call and the check.
    host->StartRoutine(Util::WaitAllTaskFinish({}, [&] { now = true; }));
    EXPECT_TRUE(now);
}

TEST(DebugTest, DebugSwitchTableIsEmpty) {
    EXPECT_FALSE(DebugMgr::GetDebugFlag(eDebugFlag::Num));
    EXPECT_FALSE(DebugMgr::GetDebugFlag(static_cast<eDebugFlag>(-1)));
    DebugMgr::SetDebugFlag(eDebugFlag::Num, true);
    EXPECT_FALSE(DebugMgr::GetDebugFlag(eDebugFlag::Num));
    EXPECT_FALSE(DebugMgr::ToggleDebugFlag(eDebugFlag::Num));
}

TEST(DebugTest, GameTracesReachThePlatformOnlyInDevelopmentBuildsAndWarningsAlways) {
    LogCapture logs;
    Debug::Log("plain text");
    Debug::LogWarning("careful");
    DebugMgr::Log("forwarded");
    QZ3Debug::Log("discarded");
    // The QZ3Debug line is expected in neither list.
    if (Debug::IsEnable()) {
        EXPECT_EQ(logs.Lines(), (std::vector<std::string>{"plain text", "careful", "forwarded"}));
    } else {
        EXPECT_EQ(logs.Lines(), (std::vector<std::string>{"careful"}));
    }
}

TEST(ConstDataTest, LimitsUsedAcrossTheGame) {
    static_assert(ConstData::PlayerPartyNum * ConstData::PlayerPartyMemberNum == 20);
    EXPECT_EQ(ConstData::PlayerGMMax, 99999999);
    EXPECT_EQ(ConstData::MonsterFeedEffectStatusOblivionItemID, 599999);
}

}  // namespace
