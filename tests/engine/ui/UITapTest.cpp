/*
 * Taps UI objects through UITap and checks the tap's own report against the clicks that listeners
 * counted. Each test builds a canvas, runs a frame so the arrangement is in force, then taps. The
 * press goes to the object's place on the screen, so whatever stands there receives it, and the
 * AssertionResult says whether the object was reached and, if not, why. The tests go from things
 * that block a button, through child parts and a camera's viewport, to rows moved by scrolling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "support/PresentationTest.h"
#include "support/UITap.h"

using namespace engine;

namespace {
class UITapTest : public PresentationTest {
protected:
    ::testing::AssertionResult TapOn(GameObject* go) { return UITap(*presentation).Tap(go); }
};
}  // namespace

// The tap goes through the event system, so only a button a player could press answers, and the
// tap says whether it reached it.
TEST_F(UITapTest, OnlyAButtonAPlayerCouldPressAnswers) {
    struct Case {
        const char* name;
        // Runs once the button exists and before the frame that precedes the tap, so whatever it
        // adds or switches off already counts when the press is sent.
        std::function<void(GameObject* canvas, Button* button)> arrange;
        bool reached;
        const char* message;  // part of the failure text
    };
    const Case cases[] = {
        {"in the open", [](GameObject*, Button*) {}, true, ""},
        {"under a picture that takes rays",
         [this](GameObject* canvas, Button*) {
             // Created after the button, the cover is a later sibling and so lies over it.
             Place(GameObject::Create("cover", canvas->transform()), 0, 0, 100, 100)
                 ->gameObject()
                 ->AddComponent<Image>();
         },
         false, "over \"Canvas/cover\""},
        {"under a picture that lets rays through",
         [this](GameObject* canvas, Button*) {
             Place(GameObject::Create("glass", canvas->transform()), 0, 0, 100, 100)
                 ->gameObject()
                 ->AddComponent<Image>()
                 ->raycastTarget = false;
         },
         true, ""},
        {"inactive", [](GameObject*, Button* b) { b->gameObject()->SetActive(false); }, false, "not shown"},
        {"not interactable", [](GameObject*, Button* b) { b->interactable = false; }, false,
         "not interactable"},
        {"in a group that is not interactable",
         [](GameObject* canvas, Button*) { canvas->AddComponent<CanvasGroup>()->interactable = false; },
         false, "not interactable"},
        {"in a group that lets rays through",
         [](GameObject* canvas, Button*) { canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         false, "went to nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = MakeCanvas();
        Button* button = MakeButton(canvas, "button", 20, 20);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        c.arrange(canvas, button);
        Frames(1);
        ::testing::AssertionResult r = TapOn(button->gameObject());
        EXPECT_EQ(static_cast<bool>(r), c.reached) << r.message();
        EXPECT_NE(std::string(r.message()).find(c.message), std::string::npos) << r.message();
        // The report and the effect must agree: a tap that claims success without a click fails
        // here, and so does a refused tap that still clicked.
        EXPECT_EQ(clicks, c.reached ? 1 : 0);
        // The canvas and the event system are both removed, and the frame after them lets that
        // take effect, so no cover or CanvasGroup reaches the next case. The listener also holds
        // this iteration's clicks by reference, so the button must not be pressed after the
        // iteration ends.
        Object::Destroy(canvas);
        Object::Destroy(EventSystem::current()->gameObject());
        Frames(1);
    }
}

// A press on a child part reaches the button it belongs to; a tap on a camera canvas lands
// inside the camera's viewport.
TEST_F(UITapTest, PartsOfAButtonAndCameraCanvases) {
    GameObject* canvas = MakeCanvas();
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->rect = Rect(0.5f, 0.5f, 0.5f, 0.5f);  // the top-right quarter
    auto* c = canvas->GetComponent<Canvas>();
    c->renderMode = Canvas::eRenderMode::ScreenSpaceCamera;
    c->worldCamera = camera;
    Button* button = MakeButton(canvas, "button", 10, 10);
    auto* label = GameObject::Create("label", button->transform());
    Place(label, 5, 5, 20, 20);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    std::optional<Vector2> p = UITap::ScreenPoint(label);
    ASSERT_TRUE(p);
    // The viewport starts at 100, half of the 200 pixel screen. Adding the button's offset of 10,
    // the label's 5 and half the label's width of 20 gives 125; the same sum holds for y.
    EXPECT_FLOAT_EQ(p->x, 100 + 10 + 5 + 10);
    EXPECT_FLOAT_EQ(p->y, 100 + 10 + 5 + 10);
    EXPECT_TRUE(TapOn(label));
    EXPECT_TRUE(UITap(*presentation).Tap(canvas, "button/label"));
    // The label was tapped twice, once as an object and once by its path below the canvas, and
    // both presses count for its parent button.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(UITap(*presentation).Tap(canvas, "button/none"));
}

// Rows of a list scrolled inside its masked viewport: a row scrolled into view is pressed where
// it now stands; one scrolled out of the viewport is clipped and nothing is pressed.
TEST_F(UITapTest, RowsOfAScrolledList) {
    GameObject* canvas = MakeCanvas();
    auto* view = GameObject::Create("view", canvas->transform());
    Place(view, 0, 50, 100, 100);
    view->AddComponent<Image>();
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    auto* content = GameObject::Create("content", view->transform());
    RectTransform* crt = Place(content, 0, 0, 100, 400);
    // Anchor and pivot both sit at the top left, so position 0 puts the content's top at the
    // viewport's top, and a larger y moves the content up.
    crt->anchorMin = crt->anchorMax = {0, 1};
    crt->pivot = {0, 1};
    crt->anchoredPosition = {0, 0};
    scroll->content = crt;
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    // The rows keep their own height of 40. Ten of them fill the content's 400 exactly, and
    // nothing here resizes the content, so a change to the row count or height must change that
    // 400 too.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    std::vector<int> clicks;
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        Button* row = MakeButton(content, ("row" + std::to_string(i)).c_str(), 0, 0, 100, 40);
        // The index is captured by value, so each row records its own number; the shared list also
        // shows the order of the presses.
        row->onClick.AddListener([&clicks, i] { clicks.push_back(i); });
        rows.push_back(row);
    }
    Frames(1);
    EXPECT_TRUE(TapOn(rows[1]->gameObject()));
    EXPECT_FALSE(TapOn(rows[5]->gameObject()));  // below the viewport
    EXPECT_EQ(clicks, (std::vector<int>{1}));

    // The content can travel 400 - 100 = 300, so 0.5 moves it by 150 and the viewport shows 150 to
    // 250 from the content's top. Row 5 spans 200 to 240 and fits; row 0 ends at 40, well above
    // the view.
    scroll->SetVerticalNormalizedPosition(0.5f);  // rows 4 and 5 in view
    Frames(1);
    ::testing::AssertionResult first = TapOn(rows[0]->gameObject());
    EXPECT_FALSE(first);
    EXPECT_NE(std::string(first.message()).find("went to nothing"), std::string::npos) << first.message();
    EXPECT_TRUE(TapOn(rows[5]->gameObject()));
    EXPECT_EQ(clicks, (std::vector<int>{1, 5}));
}
