#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
class EventSystemTest : public PresentationTest {};

enum class eVictim { Self, Parent, Siblings };
}  // namespace

// A click handler may destroy its own button, the button's parent or every sibling; the click
// is delivered once, nothing else is clicked, and the objects are gone after the frame.
TEST_F(EventSystemTest, ClickHandlerThatDestroysItsSurroundings) {
    for (eVictim victim : {eVictim::Self, eVictim::Parent, eVictim::Siblings}) {
        SCOPED_TRACE(static_cast<int>(victim));
        GameObject* canvas = MakeCanvas();
        auto* row = GameObject::Create("row", canvas->transform());
        Place(row, 0, 0, 200, 200);
        Button* left = MakeButton(row, "left", 10, 10);
        Button* mid = MakeButton(row, "mid", 60, 10);
        Button* right = MakeButton(row, "right", 110, 10);
        int clicks[3] = {0, 0, 0};
        Ref<GameObject> rowRef(row), leftRef(left->gameObject()), midRef(mid->gameObject()),
            rightRef(right->gameObject());
        left->onClick.AddListener([&] { ++clicks[0]; });
        right->onClick.AddListener([&] { ++clicks[2]; });
        mid->onClick.AddListener([&, victim] {
            ++clicks[1];
            if (victim == eVictim::Self) Object::Destroy(midRef.Get());
            if (victim == eVictim::Parent) Object::Destroy(rowRef.Get());
            if (victim == eVictim::Siblings) {
                Object::Destroy(leftRef.Get());
                Object::Destroy(rightRef.Get());
            }
        });
        // A second listener after the destroying one still runs on this click.
        mid->onClick.AddListener([&] { ++clicks[1]; });

        Tap({80, 30});
        EXPECT_EQ(clicks[0], 0);
        EXPECT_EQ(clicks[1], 2);
        EXPECT_EQ(clicks[2], 0);
        EXPECT_EQ(static_cast<bool>(midRef), victim == eVictim::Siblings);
        EXPECT_EQ(static_cast<bool>(rowRef), victim != eVictim::Parent);
        EXPECT_EQ(static_cast<bool>(leftRef), victim == eVictim::Self);
        // Later taps where the objects were hit nothing and do not crash.
        Tap({80, 30});
        Tap({20, 30});
        Frames(1);
        for (auto& go : canvas->GetScene()->GetRootGameObjects()) Object::Destroy(go.get());
        Frames(1);
    }
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameElement) {
    GameObject* canvas = MakeCanvas();
    Button* a = MakeButton(canvas, "a", 10, 10);
    Button* b = MakeButton(canvas, "b", 100, 10);
    int ca = 0, cb = 0;
    a->onClick.AddListener([&] { ++ca; });
    b->onClick.AddListener([&] { ++cb; });
    Down({20, 20});
    Frames(1);
    Move({110, 20});
    Frames(1);
    Up({110, 20});
    Frames(1);
    EXPECT_EQ(ca, 0);
    EXPECT_EQ(cb, 0);
    Tap({20, 20});
    EXPECT_EQ(ca, 1);
}

// The top-most element is the last drawn: later siblings cover earlier ones. A canvas group
// that does not block rays lets the ray through to what lies below; one that is not
// interactable still catches the ray but its buttons do nothing.
TEST_F(EventSystemTest, HitTestingUnderCanvasGroups) {
    GameObject* canvas = MakeCanvas();
    Button* below = MakeButton(canvas, "below", 0, 0, 100, 100);
    auto* panel = GameObject::Create("panel", canvas->transform());
    Place(panel, 0, 0, 100, 100);
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* above = MakeButton(panel, "above", 0, 0, 100, 100);
    int cb = 0, ca = 0;
    below->onClick.AddListener([&] { ++cb; });
    above->onClick.AddListener([&] { ++ca; });
    Frames(1);

    EXPECT_EQ(UISystem::Raycast({50, 50}), above->gameObject());
    Tap({50, 50});
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cb, 0);

    group->blocksRaycasts = false;
    EXPECT_EQ(UISystem::Raycast({50, 50}), below->gameObject());
    Tap({50, 50});
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cb, 1);

    group->blocksRaycasts = true;
    group->interactable = false;
    EXPECT_EQ(UISystem::Raycast({50, 50}), above->gameObject());
    Tap({50, 50});
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cb, 1);

    // A nested group that ignores its parents is interactable again.
    auto* inner = above->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Tap({50, 50});
    EXPECT_EQ(ca, 2);

    // An element that does not catch rays is skipped; an inactive one too.
    above->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UISystem::Raycast({50, 50}), below->gameObject());
    panel->SetActive(false);
    EXPECT_EQ(UISystem::Raycast({50, 50}), below->gameObject());
    EXPECT_EQ(UISystem::Raycast({150, 150}), nullptr);
}

// A mask clips its children's rays to its own rect: a child's part outside the mask is not
// hit, and the ray reaches what is under it there.
TEST_F(EventSystemTest, HitTestingUnderMasks) {
    GameObject* canvas = MakeCanvas();
    Button* back = MakeButton(canvas, "back", 0, 0, 200, 200);
    auto* view = GameObject::Create("view", canvas->transform());
    Place(view, 50, 50, 100, 100);
    view->AddComponent<Image>();
    view->AddComponent<Mask>()->showMaskGraphic = false;
    Button* wide = MakeButton(view, "wide", -50, 0, 200, 50);
    Frames(1);
    EXPECT_EQ(UISystem::Raycast({100, 60}), wide->gameObject());
    EXPECT_EQ(UISystem::Raycast({20, 60}), back->gameObject());  // the child's part left of the mask
    EXPECT_EQ(UISystem::Raycast({100, 120}), view);              // the mask's own graphic
    view->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(UISystem::Raycast({20, 60}), wide->gameObject());
}

// A drag handler above a button takes the pointer once it moves the drag threshold: the button
// gets no click. A move below the threshold still clicks.
TEST_F(EventSystemTest, DragThresholdDecidesBetweenClickAndDrag) {
    GameObject* canvas = MakeCanvas();
    EventSystem::current()->pixelDragThreshold = 20;
    auto* view = GameObject::Create("view", canvas->transform());
    Place(view, 0, 0, 200, 200);
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = GameObject::Create("content", view->transform());
    scroll->content = Place(content, 0, 0, 200, 600);
    scroll->horizontal = false;
    Button* b = MakeButton(content, "b", 50, 50, 100, 100);
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });

    Down({100, 100});
    Frames(1);
    Move({100, 110});  // 10 px: below the threshold
    Frames(1);
    Up({100, 110});
    Frames(1);
    EXPECT_EQ(clicks, 1);

    Down({100, 100});
    Frames(1);
    Move({100, 130});
    Frames(1);
    EXPECT_TRUE(scroll->IsDragging());
    Up({100, 130});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheNextEventSystemTakesOver) {
    GameObject* canvas = MakeCanvas();
    EventSystem* first = EventSystem::current();
    auto* second = GameObject::Create("EventSystem2")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(EventSystem::current(), second);
    Button* b = MakeButton(canvas, "b", 0, 0);
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
}
