#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/engine/BattleTestModelMgr.h"
#include "devtools/BattleTestAids.h"
#include "devtools/QuestRTViewer.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/PresentationTest.h"

namespace {

class BattleTestAidsTest : public EngineTest {
protected:
    // The overlay as its template would make it: the component over a text.
    static engine::GameObject* MakeOverlay() {
        auto* go = engine::GameObject::Create("TestResultMessage");
        engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>()->text =
            "template text";
        go->AddComponent<BattleTestResultMessage>();
        return go;
    }
};

}  // namespace

TEST_F(BattleTestAidsTest, WithoutAnOverlayNothingHappensAndItCountsAsTapped) {
    BattleTestResultMessage::Initialize();  // no battle HUD: nothing to clone
    EXPECT_EQ(BattleTestResultMessage::GetInstance(), nullptr);
    EXPECT_TRUE(BattleTestResultMessage::IsEnd());
    BattleTestResultMessage::SetMessage("A");
    BattleTestResultMessage::AddMessage("B");
    EXPECT_EQ(BattleTestResultMessage::GetMessage(), "");
}

TEST_F(BattleTestAidsTest, TheOverlayCollectsLinesAndEndsOnceTapped) {
    engine::GameObject* first = MakeOverlay();
    ASSERT_EQ(BattleTestResultMessage::GetInstance(), first->GetComponent<BattleTestResultMessage>());
    EXPECT_EQ(BattleTestResultMessage::GetMessage(), "") << "the template's text is emptied";
    BattleTestResultMessage::SetMessage("A");
    BattleTestResultMessage::AddMessage("B");
    EXPECT_EQ(BattleTestResultMessage::GetMessage(), "A\nB");
    BattleTestResultMessage::ClearMessage();
    EXPECT_EQ(BattleTestResultMessage::GetMessage(), "");
    BattleTestResultMessage::SetMessage("C");
    EXPECT_EQ(BattleTestResultMessage::GetMessage(), "C");

    // A second overlay removes itself; the first stays the instance.
    engine::Ref<engine::GameObject> second = MakeOverlay();
    Frames(1);
    EXPECT_FALSE(second.Get());
    EXPECT_EQ(BattleTestResultMessage::GetInstance(), first->GetComponent<BattleTestResultMessage>());

    EXPECT_FALSE(BattleTestResultMessage::IsEnd());
    first->GetComponent<BattleTestResultMessage>()->OnClick();
    EXPECT_FALSE(BattleTestResultMessage::IsEnd()) << "read at the next update";
    Frames(1);
    EXPECT_TRUE(BattleTestResultMessage::IsEnd());
    Frames(2);
    EXPECT_TRUE(BattleTestResultMessage::IsEnd()) << "and stays";

    BattleTestResultMessage::FinalizeEx();
    Frames(1);
    EXPECT_EQ(BattleTestResultMessage::GetInstance(), nullptr);
    EXPECT_TRUE(BattleTestResultMessage::IsEnd());
}

TEST(BattleTestModelMgr, SixtyModelNamesInTheirOrder) {
    const auto& names = BattleTestModelMgr::ModelNames();
    ASSERT_EQ(names.size(), 60u);
    EXPECT_EQ(names[0], "bd_ad0000");
    EXPECT_EQ(names[1], "bd_ch0000");
    EXPECT_EQ(names[2], "bf_ad0000");
    EXPECT_EQ(names[24], "bf_ad0022");
    EXPECT_EQ(names[25], "bf_ch0000");
    EXPECT_EQ(names[30], "hr_ad0000");
    EXPECT_EQ(names[35], "wo_ad0000");
    EXPECT_EQ(names[39], "wv_ad0000");
    EXPECT_EQ(names[58], "wv_ad0019");
    EXPECT_EQ(names[59], "wv_ch0000");
    std::set<int> serials;
    for (int i = 0; i < 200; ++i) serials.insert(BattleTestModelMgr::GetRandomModelID().serialNumber);
    EXPECT_GT(serials.size(), 1u) << "drawn at random";
}

namespace {

class CameraCtrlTest : public PresentationTest {
protected:
    ResorceCheckCameraCtrl* MakeCamera(engine::Vector3 at) {
        auto* go = engine::GameObject::Create("Camera");
        go->transform()->SetLocalPosition(at);
        auto* ctrl = go->AddComponent<ResorceCheckCameraCtrl>();
        Frames(1);
        return ctrl;
    }
};

}  // namespace

// Two fingers moving 100 pixels apart bring the camera 0.5 closer, never past the origin's side.
TEST_F(CameraCtrlTest, APinchMovesTheCameraAlongItsOffset) {
    ResorceCheckCameraCtrl* ctrl = MakeCamera({0.0f, 0.0f, -10.0f});
    Down({200, 400}, 0);
    Down({300, 400}, 1);
    Frames(1);
    Move({150, 400}, 0);
    Move({350, 400}, 1);
    Frames(1);
    EXPECT_NEAR(ctrl->GetOriginal().z, -9.5f, 1e-4f);
    EXPECT_TRUE(ctrl->IsPinched());
    for (int i = 1; i <= 12; ++i) {
        Move({150.0f - 100.0f * static_cast<float>(i), 400}, 0);
        Move({350.0f + 100.0f * static_cast<float>(i), 400}, 1);
        Frames(1);
    }
    EXPECT_EQ(ctrl->GetOriginal().z, 0.0f) << "never beyond the origin";
    // A finger left after the pinch does not orbit until every finger is up.
    Up({1550, 400}, 1);
    Frames(1);
    Move({0, 400}, 0);
    Frames(1);
    EXPECT_EQ(ctrl->GetAngleX(), 0.0f);
    Up({0, 400}, 0);
    Frames(2);
    EXPECT_FALSE(ctrl->IsPinched());
}

// A one-finger drag of one axis unit to the right turns the camera 5 degrees about the vertical
// axis, around the origin.
TEST_F(CameraCtrlTest, ADragOrbitsTheCameraAroundTheOrigin) {
    ResorceCheckCameraCtrl* ctrl = MakeCamera({0.0f, 0.0f, -10.0f});
    Down({200, 400});
    Frames(1);
    Move({200 + ResorceCheckCameraCtrl::kPixelsPerAxisUnit, 400});
    Frames(1);
    EXPECT_NEAR(ctrl->GetAngleX(), 5.0f, 1e-4f);
    const engine::Vector3 p = ctrl->transform()->localPosition();
    EXPECT_NEAR(std::hypot(p.x, p.z), 10.0f, 1e-3f) << "on its circle";
    EXPECT_NEAR(p.x, -10.0f * std::sin(5.0f * 3.14159265f / 180.0f), 1e-3f);
    Up({210, 400});
    Frames(1);
}
