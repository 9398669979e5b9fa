#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "support/LogCapture.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
class WidgetsTest : public PresentationTest {
protected:
    Toggle* MakeToggle(GameObject* parent, const char* name, float x, ToggleGroup* group) {
        auto* go = GameObject::Create(name, parent->transform());
        Place(go, x, 0, 40, 40);
        go->AddComponent<Image>();
        auto* check = GameObject::Create("check", go->transform());
        Place(check, 5, 5, 30, 30);
        auto* t = go->AddComponent<Toggle>();
        t->graphic = check->AddComponent<Image>();
        t->group = group;
        return t;
    }

    // A dropdown with a one-row template whose row object has the given name.
    Dropdown* MakeDropdown(GameObject* parent, const char* itemName) {
        auto* go = GameObject::Create("dropdown", parent->transform());
        Place(go, 0, 150, 100, 30);
        go->AddComponent<Image>();
        auto* dd = go->AddComponent<Dropdown>();
        auto* tmpl = GameObject::Create("Template", go->transform());
        Place(tmpl, 0, -120, 100, 120);
        auto* item = GameObject::Create(itemName, tmpl->transform());
        Place(item, 0, 0, 100, 30);
        item->AddComponent<Toggle>();
        dd->itemText = GameObject::Create("Item Label", item->transform())->AddComponent<Text>();
        dd->templateRect = dynamic_cast<RectTransform*>(tmpl->transform());
        dd->options = {{"いち"}, {"に"}};
        return dd;
    }
};
}  // namespace

TEST_F(WidgetsTest, TogglesInAGroup) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(canvas, "a", 0, group);
    Toggle* b = MakeToggle(canvas, "b", 50, group);
    b->isOn = false;
    std::vector<int> changes;
    a->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? 1 : 0); });
    b->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? 11 : 10); });
    Frames(1);
    EXPECT_TRUE(a->graphic->IsEnabled());
    EXPECT_FALSE(b->graphic->IsEnabled());
    Tap({60, 20});
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(a->isOn);
    EXPECT_EQ(changes, (std::vector<int>{0, 11}));
    // The last one on stays on unless the group allows none.
    Tap({60, 20});
    EXPECT_TRUE(b->isOn);
    group->allowSwitchOff = true;
    Tap({60, 20});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, DropdownOpensItsListAndChooses) {
    GameObject* canvas = MakeCanvas();
    auto* go = GameObject::Create("dropdown", canvas->transform());
    Place(go, 0, 150, 100, 30);
    go->AddComponent<Image>();
    auto* dd = go->AddComponent<Dropdown>();
    dd->captionText = GameObject::Create("caption", go->transform())->AddComponent<Text>();
    // Template: a column of rows below the dropdown.
    auto* tmpl = GameObject::Create("Template", go->transform());
    Place(tmpl, 0, -120, 100, 120);
    auto* content = GameObject::Create("Content", tmpl->transform());
    Place(content, 0, 0, 100, 120);
    auto* vlg = content->AddComponent<VerticalLayoutGroup>();
    vlg->childControlWidth = true;
    vlg->childForceExpandWidth = true;
    auto* item = GameObject::Create("Item", content->transform());
    Place(item, 0, 0, 100, 30);
    item->AddComponent<Image>();
    item->AddComponent<Toggle>();
    dd->itemText = GameObject::Create("Item Label", item->transform())->AddComponent<Text>();
    dd->templateRect = dynamic_cast<RectTransform*>(tmpl->transform());
    dd->options = {{"いち"}, {"に"}, {"さん"}};
    // A later sibling under the list's place: the open list still draws and takes taps over it.
    Button* next = MakeButton(canvas, "next", 0, 40, 100, 60);
    int nextClicks = 0;
    next->onClick.AddListener([&] { ++nextClicks; });
    int chosen = -1;
    dd->onValueChanged.AddListener([&](int v) { chosen = v; });
    Frames(1);
    EXPECT_FALSE(tmpl->activeSelf());
    EXPECT_EQ(dd->captionText->text, "いち");

    Tap({50, 165});
    ASSERT_TRUE(dd->IsExpanded());
    // Rows from the top of the list: "Item 2: さん" is the third, 60-90 px below its top.
    Frames(1);
    Tap({50, 150 - 120 + 120 - 75});
    EXPECT_EQ(nextClicks, 0);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(dd->captionText->text, "さん");
    Frames(1);
    EXPECT_FALSE(dd->IsExpanded());

    // Closing what holds the dropdown takes its open list along.
    Tap({50, 165});
    ASSERT_TRUE(dd->IsExpanded());
    Ref<GameObject> list(dd->List());
    go->SetActive(false);
    Frames(1);
    EXPECT_FALSE(list);
}

TEST_F(WidgetsTest, DropdownThatCannotOpenLeavesNothingBehind) {
    GameObject* canvas = MakeCanvas();
    struct Case {
        const char* what;
        const char* itemName;
        bool hidden;
    };
    for (const Case& c :
         {Case{"row name holding a slash", "Item/1", false}, Case{"hidden dropdown", "Item", true}}) {
        SCOPED_TRACE(c.what);
        Dropdown* dd = MakeDropdown(canvas, c.itemName);
        Frames(1);
        if (c.hidden) dd->gameObject()->SetActive(false);
        const size_t before = ObjectRegistry::LiveCount();
        LogCapture log;
        dd->Show();
        Frames(1);
        EXPECT_FALSE(dd->IsExpanded());
        EXPECT_EQ(ObjectRegistry::LiveCount(), before);
        EXPECT_TRUE(log.Contains("Widgets.cpp")) << "the refusal is logged";
        Object::Destroy(dd->gameObject());
        Frames(1);
    }
}

TEST_F(WidgetsTest, DestroyedDropdownTakesItsOpenListAlong) {
    GameObject* canvas = MakeCanvas();
    Frames(1);
    const size_t before = ObjectRegistry::LiveCount();
    Dropdown* dd = MakeDropdown(canvas, "Item");
    Frames(1);
    dd->Show();
    ASSERT_TRUE(dd->IsExpanded());
    Object::Destroy(dd->gameObject());
    Frames(1);
    EXPECT_EQ(ObjectRegistry::LiveCount(), before);
}

TEST_F(WidgetsTest, LayoutGroupsAndFitters) {
    GameObject* canvas = MakeCanvas();
    auto* list = GameObject::Create("list", canvas->transform());
    RectTransform* lrt = Place(list, 0, 0, 100, 10);
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->padding = {5, 5, 10, 10};
    v->spacing = 4;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::eFitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(Place(GameObject::Create("row", list->transform()), 0, 0, 50, 20));
    rows[1]->gameObject()->SetActive(false);  // inactive children take no place
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(lrt->sizeDelta.y, 10 + 20 + 4 + 20 + 10);
    Vector3 c0[4], c2[4];
    rows[0]->GetWorldCorners(c0);
    rows[2]->GetWorldCorners(c2);
    // Top-left corners: the first row under the top padding, the next one a row and a gap lower.
    Vector3 top[4];
    lrt->GetWorldCorners(top);
    EXPECT_FLOAT_EQ(c0[1].y, top[1].y - 10);
    EXPECT_FLOAT_EQ(c0[1].x, top[1].x + 5);
    EXPECT_FLOAT_EQ(c2[1].y, top[1].y - 10 - 20 - 4);

    auto* grid = GameObject::Create("grid", canvas->transform());
    Place(grid, 0, 100, 100, 100);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {30, 30};
    g->spacing = {5, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(Place(GameObject::Create("cell", grid->transform()), 0, 0, 1, 1));
    Canvas::ForceUpdateCanvases();
    // Three columns fit in 100 px; the fourth cell starts the second row.
    Vector3 a[4], d[4];
    cells[0]->GetWorldCorners(a);
    cells[3]->GetWorldCorners(d);
    EXPECT_FLOAT_EQ(d[1].x, a[1].x);
    EXPECT_FLOAT_EQ(d[1].y, a[1].y - 35);
    EXPECT_EQ(cells[3]->sizeDelta, Vector2(30, 30));

    // Centred, four columns fixed: one cell sits in the middle; with five, the block is four
    // columns wide and the fifth starts the second row under the first.
    g->constraint = GridLayoutGroup::eConstraint::FixedColumnCount;
    g->constraintCount = 4;
    g->childAlignment = eTextAnchor::UpperCenter;
    for (int i = 1; i < 4; ++i) cells[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    Vector3 box[4];
    RectTransform::Of(grid->transform())->GetWorldCorners(box);
    cells[0]->GetWorldCorners(a);
    EXPECT_FLOAT_EQ((a[1].x + a[2].x) / 2, (box[1].x + box[2].x) / 2);
    for (int i = 1; i < 4; ++i) cells[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    cells.push_back(Place(GameObject::Create("cell", grid->transform()), 0, 0, 1, 1));
    Canvas::ForceUpdateCanvases();
    cells[0]->GetWorldCorners(a);
    cells[4]->GetWorldCorners(d);
    EXPECT_FLOAT_EQ(a[1].x, (box[1].x + box[2].x) / 2 - (4 * 30 + 3 * 5) / 2.0f);
    EXPECT_FLOAT_EQ(d[1].x, a[1].x);
}

// Layout passes walk only the ways down to groups; every group must still be found, in
// hierarchy order, and none that is switched off or outside the subtree laid out.
TEST_F(WidgetsTest, LayoutPassesReachEveryLiveGroupOfTheirSubtree) {
    GameObject* canvas = MakeCanvas();
    // Three plain levels down, a column that fits its height; inside it a row that fits its width
    // to two cells, so the column's height needs the row fitted first.
    GameObject* deep = canvas;
    for (int i = 0; i < 3; ++i) {
        deep = GameObject::Create("level", deep->transform());
        Place(deep, 0, 0, 200, 200);
    }
    auto* column = GameObject::Create("column", deep->transform());
    RectTransform* columnRect = Place(column, 0, 0, 100, 10);
    column->AddComponent<VerticalLayoutGroup>()->padding = {0, 0, 5, 5};
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::eFitMode::PreferredSize;
    auto* row = GameObject::Create("row", column->transform());
    RectTransform* rowRect = Place(row, 0, 0, 10, 10);
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->spacing = 2;
    auto* rowFit = row->AddComponent<ContentSizeFitter>();
    rowFit->horizontalFit = rowFit->verticalFit = ContentSizeFitter::eFitMode::PreferredSize;
    for (int i = 0; i < 2; ++i) Place(GameObject::Create("cell", row->transform()), 0, 0, 30, 40);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rowRect->sizeDelta, Vector2(62, 40));
    EXPECT_FLOAT_EQ(columnRect->sizeDelta.y, 50);

    // A copy has its own group, which lays out its own children.
    GameObject* copy = GameObject::Instantiate(*column, deep->transform());
    ASSERT_TRUE(copy);
    RectTransform* copyCell = RectTransform::Of(copy->transform()->GetChild(0)->GetChild(1));
    ASSERT_TRUE(copyCell);
    copyCell->sizeDelta = {50, 40};
    copyCell->anchoredPosition = {999, 999};
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(copyCell->anchoredPosition.x, 32 + 50 * copyCell->pivot.x);
    EXPECT_EQ(RectTransform::Of(copy->transform()->GetChild(0))->sizeDelta, Vector2(82, 40));

    struct Case {
        const char* name;
        void (*off)(GameObject* level, LayoutGroup* group);
        void (*on)(GameObject* level, LayoutGroup* group);
    };
    const Case cases[] = {
        {"group disabled", [](GameObject*, LayoutGroup* g) { g->SetEnabled(false); },
         [](GameObject*, LayoutGroup* g) { g->SetEnabled(true); }},
        {"a parent inactive", [](GameObject* level, LayoutGroup*) { level->SetActive(false); },
         [](GameObject* level, LayoutGroup*) { level->SetActive(true); }},
    };
    RectTransform* cell = RectTransform::Of(row->transform()->GetChild(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.off(deep, rowGroup);
        cell->anchoredPosition = {999, 999};
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(cell->anchoredPosition, Vector2(999, 999)) << "left alone";
        c.on(deep, rowGroup);
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(cell->anchoredPosition.x, 32 + 30 * cell->pivot.x) << "placed again";
    }

    // Laying out one subtree leaves a group beside it alone; a destroyed group is gone.
    cell->anchoredPosition = copyCell->anchoredPosition = {999, 999};
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(copy->transform()));
    EXPECT_EQ(cell->anchoredPosition, Vector2(999, 999));
    EXPECT_FLOAT_EQ(copyCell->anchoredPosition.x, 32 + 50 * copyCell->pivot.x);
    Object::DestroyImmediate(copy);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(cell->anchoredPosition.x, 32 + 30 * cell->pivot.x);
}

// The draw and the hit test carry each rect down the walk; they must place every element where
// its transform says, through stretched anchors, pivots, scales and a plain transform between.
TEST_F(WidgetsTest, DrawsAndHitsPlaceNestedRectsWhereTheirTransformsSay) {
    GameObject* canvas = MakeCanvas();
    auto* frame = GameObject::Create("frame", canvas->transform());
    Place(frame, 20, 30, 150, 120);
    auto* inset = GameObject::Create("inset", frame->transform());
    RectTransform* insetRect = Place(inset, 0, 0, 0, 0);
    insetRect->anchorMin = {0.1f, 0.2f};
    insetRect->anchorMax = {0.9f, 1.0f};
    insetRect->pivot = {0.25f, 0.75f};
    insetRect->sizeDelta = {-10, -6};
    insetRect->anchoredPosition = {3, -4};
    insetRect->SetLocalScale({0.8f, 1.25f, 1});
    auto* plain = GameObject::Create("plain", inset->transform());  // no rect of its own
    plain->transform()->SetLocalPosition({7, 5, 0});
    auto* corner = GameObject::Create("corner", plain->transform());
    RectTransform* cornerRect = Place(corner, 0, 0, 24, 18);
    cornerRect->anchorMin = cornerRect->anchorMax = {1, 1};  // of an empty parent rect: its origin
    auto* tail = GameObject::Create("tail", inset->transform());
    RectTransform* tailRect = Place(tail, 0, 0, 0, 12);
    tailRect->anchorMin = {0, 0};
    tailRect->anchorMax = {1, 0};
    tailRect->pivot = {0.5f, 0};
    std::vector<Image*> images;
    for (GameObject* go : {frame, inset, corner, tail}) images.push_back(go->AddComponent<Image>());

    std::vector<UISystem::DrawnGraphic> drawn;
    UISystem::RecordDraws(&drawn);
    Frames(1);
    UISystem::RecordDraws(nullptr);
    ASSERT_EQ(drawn.size(), images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(images[i]->gameObject()->GetName());
        ASSERT_EQ(drawn[i].graphic.Get(), images[i]);
        Vector3 c[4];
        images[i]->rectTransform()->GetWorldCorners(c);
        EXPECT_NEAR(drawn[i].rect.x, c[0].x, 1e-3);
        EXPECT_NEAR(drawn[i].rect.y, static_cast<float>(height) - c[1].y, 1e-3);
        EXPECT_NEAR(drawn[i].rect.width, c[2].x - c[0].x, 1e-3);
        EXPECT_NEAR(drawn[i].rect.height, c[1].y - c[0].y, 1e-3);
        // A point just inside the element's top-right corner hits it, as the topmost there.
        const Vector2 inside(c[2].x - 0.5f, c[2].y - 0.5f);
        GameObject* hit = UISystem::Raycast(inside);
        if (images[i]->gameObject() == tail || images[i]->gameObject() == corner)
            EXPECT_EQ(hit, images[i]->gameObject());
        else
            EXPECT_TRUE(hit && hit->transform()->IsChildOf(images[i]->transform()));
    }
}

TEST_F(WidgetsTest, CanvasScalerFitsTheLayoutToTheScreen) {
    CanvasScaler scaler;
    EXPECT_FLOAT_EQ(scaler.ComputeScale({540, 960}), 0.5f);
    EXPECT_FLOAT_EQ(scaler.ComputeScale({1080, 1920}), 1.0f);
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(scaler.ComputeScale({1080, 960}), 0.5f);
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.ComputeScale({2160, 960}), 1.0f, 1e-5f);

    GameObject* canvas = MakeCanvas();
    canvas->AddComponent<CanvasScaler>();
    Frames(1);
    auto* root = dynamic_cast<RectTransform*>(canvas->transform());
    // 200 x 200 screen: the layout is scaled by the blend of 200/1080 and 200/1920.
    float s = canvas->GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(root->rect().width * s, 200.0f, 1e-3f);
    auto* child = GameObject::Create("c", canvas->transform());
    RectTransform* rt = Place(child, 0, 0, 100, 100);
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {s * 50, s * 50}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {s * 99, s * 1}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {s * 101, s * 1}));

    // Scaled to nothing along either axis (a progress fill at zero), it covers no point at all,
    // its own origin included.
    for (Vector3 scale : {Vector3(0, 1, 1), Vector3(1, 0, 1), Vector3(0, 0, 1)}) {
        rt->SetLocalScale(scale);
        EXPECT_FALSE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {s * 50, s * 50}, nullptr, local));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {s * 150, s * 150}));
    }
    // Flat in depth only, it is still a rect on the screen.
    rt->SetLocalScale(Vector3(1, 1, 0));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {s * 99, s * 1}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {s * 101, s * 1}));
}

TEST_F(WidgetsTest, WheelScrollsTheListUnderThePointer) {
    GameObject* canvas = MakeCanvas();
    auto* view = GameObject::Create("view", canvas->transform());
    Place(view, 0, 0, 100, 100);
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::eMovementType::Clamped;
    auto* content = GameObject::Create("content", view->transform());
    RectTransform* crt = Place(content, 0, -300, 100, 400);
    scroll->content = crt;
    presentation->Input().Queue([] {
        Input::PointerMove(0, {50, 50});
        Input::Scroll({0, -2});
    });
    Frames(1);
    EXPECT_FLOAT_EQ(crt->anchoredPosition.y, -300 + 40);
}

TEST_F(WidgetsTest, ButtonTransitionsFollowItsState) {
    GameObject* canvas = MakeCanvas();
    auto* go = GameObject::Create("b", canvas->transform());
    Place(go, 0, 0, 50, 50);
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    Frames(1);
    EXPECT_EQ(image->stateTint, button->colors.normalColor);
    Down({10, 10});
    Frames(1);
    EXPECT_EQ(image->stateTint, button->colors.pressedColor);
    Up({10, 10});
    Frames(1);
    button->interactable = false;
    Frames(1);
    EXPECT_EQ(image->stateTint, button->colors.disabledColor);

    // Sprite swap: the pressed sprite while held; the sprite the program set stays otherwise.
    button->interactable = true;
    button->transition = Selectable::eTransition::SpriteSwap;
    auto normal = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>(),
         later = std::make_shared<Sprite>();
    image->sprite = normal;
    button->spriteState.pressedSprite = pressed;
    Down({10, 10});
    Frames(1);
    EXPECT_EQ(image->sprite, pressed);
    Up({10, 10});
    Frames(1);
    EXPECT_EQ(image->sprite, normal);
    image->sprite = later;
    Frames(2);
    EXPECT_EQ(image->sprite, later);
}
