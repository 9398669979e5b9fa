#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {

// An image that counts its draws; `inside` false makes it claim it may spill out of its rect,
// so it is always drawn.
class CountedImage : public Image {
    ENGINE_COMPONENT_NOCOPY(CountedImage)
public:
    void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) override {
        ++draws;
        Image::Draw(ctx, world, rect);
    }
    bool DrawsInsideRect() const override { return inside; }
    int draws = 0;
    bool inside = true;
};

class CountedText : public Text {
    ENGINE_COMPONENT_NOCOPY(CountedText)
public:
    void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) override {
        ++draws;
        Text::Draw(ctx, world, rect);
    }
    int draws = 0;
};

std::shared_ptr<Sprite> Checker() {
    auto t = std::make_shared<Texture>(4, 4);
    auto& px = t->MutablePixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        const bool dark = ((i / 4) + (i / 16)) % 2 == 0;
        px[i] = dark ? 40 : 220, px[i + 1] = 120, px[i + 2] = dark ? 200 : 30, px[i + 3] = 255;
    }
    t->Apply();
    return Sprite::Create(t, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
}

// A 100 x 100 masked view at (50, 50) of a 200 x 200 screen; children sit in the view's space.
class MaskCullTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        canvas = MakeCanvas();
        view = GameObject::Create("view", canvas->transform());
        Place(view, 50, 50, 100, 100);
        view->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.1f, 1.0f);
        view->AddComponent<Mask>();
    }
    template <class T>
    T* Add(GameObject* parent, float x, float y, float w, float h) {
        auto* go = GameObject::Create("item", parent->transform());
        Place(go, x, y, w, h);
        return go->AddComponent<T>();
    }
    std::vector<uint8_t> Pixels() {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        presentation->GetGraphics().ReadPixels(px, w, h);
        return px;
    }

    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
};

}  // namespace

// What a mask hides whole is not drawn; what it shows even a sliver of is. A text may spill out of
// its rect: by a line when truncated, without bound when it overflows.
TEST_F(MaskCullTest, WhatTheMaskHidesWholeIsNotDrawn) {
    const struct {
        const char* what;
        float x, y, w, h;
        bool drawn;
    } cases[] = {
        {"inside", 10, 10, 30, 30, true},
        {"across the top edge", 10, 90, 30, 30, true},
        {"a fraction of a pixel inside the right edge", 99.6f, 10, 30, 30, true},
        {"above", 10, 110, 30, 30, false},
        {"below", 10, -60, 30, 30, false},
        {"left", -45, 10, 30, 30, false},
        {"right", 120, 10, 30, 30, false},
        {"far down a list", 10, -5000, 30, 30, false},
    };
    std::vector<CountedImage*> images;
    for (const auto& c : cases) images.push_back(Add<CountedImage>(view, c.x, c.y, c.w, c.h));
    auto* spilling = Add<CountedImage>(view, 10, 130, 30, 30);
    spilling->inside = false;
    auto text = [&](float y, Text::eVerticalWrap wrap) {
        auto* t = Add<CountedText>(view, 10, y, 60, 20);
        t->text = "text";
        t->verticalOverflow = wrap;
        return t;
    };
    CountedText* justBelow = text(-25, Text::eVerticalWrap::Truncate);
    CountedText* farBelow = text(-3000, Text::eVerticalWrap::Truncate);
    CountedText* overflowing = text(-3000, Text::eVerticalWrap::Overflow);
    // A hidden parent's child that reaches into the view still draws.
    auto* parent = Add<CountedImage>(view, 10, 120, 20, 20);
    auto* child = Add<CountedImage>(parent->gameObject(), 0, -100, 20, 20);
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(images[i]->draws > 0, cases[i].drawn);
    }
    EXPECT_GT(spilling->draws, 0);
    EXPECT_GT(justBelow->draws, 0) << "its first line may reach into the view";
    EXPECT_EQ(farBelow->draws, 0);
    EXPECT_GT(overflowing->draws, 0);
    EXPECT_EQ(parent->draws, 0);
    EXPECT_GT(child->draws, 0);
}

// A scrolled list of pictures, fills and labels at fractional places under a scaled, masked view
// draws the same pixels whether the hidden ones are skipped or not.
TEST_F(MaskCullTest, SkippingHiddenElementsLeavesEveryPixelAsItWas) {
    view->transform()->SetLocalScale({1.37f, 1.37f, 1.0f});
    auto* content = GameObject::Create("content", view->transform());
    Place(content, 0.3f, -211.6f, 100, 400);
    auto sprite = Checker();
    std::vector<CountedImage*> items;
    for (int i = 0; i < 60; ++i) {
        auto* item = Add<CountedImage>(content, 3.7f + (i % 3) * 31.3f, i * 6.9f, 29.2f, 6.3f);
        item->color = Color(0.2f + 0.01f * i, 0.8f - 0.01f * i, 0.5f, 1.0f);
        if (i % 2) item->sprite = sprite;
        items.push_back(item);
    }
    std::vector<CountedText*> labels;
    for (int i = 0; i < 40; ++i) {
        auto* label = Add<CountedText>(content, 60.0f, i * 10.3f + 0.4f, 40, 11.5f);
        label->text = std::to_string(i);
        label->fontSize = 9;
        labels.push_back(label);
    }
    Frames(1);
    const std::vector<uint8_t> culled = Pixels();
    int skipped = 0, skippedLabels = 0;
    for (CountedImage* item : items) skipped += item->draws == 0;
    for (CountedText* label : labels) skippedLabels += label->draws == 0;
    ASSERT_GT(skipped, 10) << "most of the list lies outside the view";
    ASSERT_GT(skippedLabels, 5);

    // Unbounded texts and pictures that may spill are never skipped; these fit, so draw the same.
    for (CountedImage* item : items) item->inside = false;
    for (CountedText* label : labels) {
        label->horizontalOverflow = Text::eHorizontalWrap::Overflow;
        label->verticalOverflow = Text::eVerticalWrap::Overflow;
    }
    Frames(1);
    for (CountedText* label : labels) ASSERT_GT(label->draws, 0);
    EXPECT_TRUE(Pixels() == culled);
}
