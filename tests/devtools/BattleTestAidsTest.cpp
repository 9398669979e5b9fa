#include <gtest/gtest.h>

#include <set>

#include "devtools/BattleTestAids.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class BattleTestAidsTest : public EngineTest {
protected:
    // The overlay as its template would make it: the component over a text.
    static engine::GameObject* MakeOverlay() {
        auto* go = engine::GameObject::Create("TestResultMessage");
        engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>()->text = "template text";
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
