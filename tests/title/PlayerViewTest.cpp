// The player figure assembled from the title's part templates, on the engine's animator.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "title/PlayerView.h"
#include "title/TitleComponents.h"

namespace {

// A missing part or animator gives a text that equals no state name, so the comparison fails
// readably instead of crashing.
std::string StateOf(engine::GameObject* part) {
    auto* animator = part ? part->GetComponent<engine::Animator>() : nullptr;
    return animator ? animator->GetCurrentStateName() : "<none>";
}

class PlayerViewTest : public EngineTest {
protected:
    // The components are registered before the template that uses them is instantiated. The result
    // can be null, so callers assert it first.
    PlayerView* MakeView() {
        RegisterTitleComponents();
        engine::GameObject* go = engine::Template::Instantiate("Templates/Title/PlayerView");
        return go ? go->GetComponent<PlayerView>() : nullptr;
    }
};

TEST_F(PlayerViewTest, AssemblesTheFigureAndPlaysTheMotionOnBodyAndLegs) {
    PlayerView* view = MakeView();
    ASSERT_TRUE(view);
    // The parts are not there right after instantiation; frames must run before the nodes are
    // read.
    Frames(2);
    engine::GameObject* body = view->BodyNode();
    ASSERT_TRUE(body && view->HeadNode() && view->LegNode());
    EXPECT_EQ(view->HeadNode()->transform()->parent(),
              body->transform()->Find(PlayerView::HeadParentNodeName));
    EXPECT_EQ(StateOf(body), "Idle");
    EXPECT_EQ(StateOf(view->LegNode()), "Idle");

    view->SetMotion(PlayerView::Motion::Run);
    Frames(1);
    EXPECT_EQ(StateOf(body), "Run");
    EXPECT_EQ(StateOf(view->LegNode()), "Run");

    // Indexes outside their lists are ignored.
    view->SetBody(2);
    // The leg list ends sooner than the body list: leg 1 is refused here, while body 1 is the
    // valid one-piece.
    view->SetHead(-1);
    view->SetLeg(1);
    Frames(1);
    EXPECT_EQ(view->CurrentBody(), 0);
    EXPECT_EQ(view->CurrentHead(), 0);
    EXPECT_EQ(view->CurrentLeg(), 0);
    // The same node as before shows that a refused index does not rebuild the body.
    EXPECT_EQ(view->BodyNode(), body);
}

// A one-piece body covers the legs: they go, the head moves onto the new body and the motion
// starts again on it; a two-piece body brings the legs back.
TEST_F(PlayerViewTest, AOnePieceTakesTheLegsAwayAndCarriesTheHead) {
    PlayerView* view = MakeView();
    ASSERT_TRUE(view);
    // Set before the first frame, so the motion has to be kept until there are parts to play it.
    view->SetMotion(PlayerView::Motion::Walk);
    Frames(2);
    // Held as references, not raw pointers, because the swap destroys both objects and a reference
    // then tests false.
    engine::Ref<engine::GameObject> twoPiece(view->BodyNode());
    engine::Ref<engine::GameObject> legs(view->LegNode());
    ASSERT_TRUE(twoPiece && legs);

    view->SetBody(1);
    Frames(2);
    EXPECT_FALSE(twoPiece);
    EXPECT_FALSE(legs);
    engine::GameObject* onePiece = view->BodyNode();
    ASSERT_TRUE(onePiece && onePiece->transform()->Find(PlayerView::OnePieceUniqueNodeName));
    EXPECT_FALSE(view->LegNode());
    // The leg choice outlives its node, which is how body 0 can bring the legs back without
    // another SetLeg.
    EXPECT_EQ(view->CurrentLeg(), 0);
    ASSERT_TRUE(view->HeadNode());
    EXPECT_EQ(view->HeadNode()->transform()->parent(),
              onePiece->transform()->Find(PlayerView::HeadParentNodeName));
    EXPECT_EQ(StateOf(onePiece), "Walk");

    view->SetBody(0);
    Frames(1);
    ASSERT_TRUE(view->LegNode());
    // The new legs pick up the running motion rather than starting in Idle.
    EXPECT_EQ(StateOf(view->LegNode()), "Walk");
}

}  // namespace
