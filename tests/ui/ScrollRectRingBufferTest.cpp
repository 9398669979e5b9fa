/*
 * Drives a scroll list that shows any number of entries with a pool of seven rows. Init receives
 * the content, the scrollbar and a fill callback, and the callback notes in a map which entry each
 * row last got. Shown then reads that map in the ring's current order. Moving the content and
 * updating the index reorders the rows at once, but their fills come a frame later, so the tests
 * run a frame before they compare entries.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"
#include "ui/ScrollRectRingBuffer.h"

namespace {

// With these values entry i sits at -20 - 200 * i, so entry 6 is at -1220.
constexpr float kTop = 20, kBottom = 180, kPitch = 200;

class ScrollRectRingBufferTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("list");
        auto* contentGo = engine::GameObject::Create("content", root->transform());
        // The content needs anchors and a sizeDelta, which a plain transform lacks, so its
        // transform is swapped for a RectTransform.
        content = static_cast<engine::RectTransform*>(
            contentGo->ReplaceTransform(std::make_unique<engine::RectTransform>()));
        content->anchorMin = {0, 1};  // a scroll content hangs from its top
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        bar = engine::GameObject::Create("bar", root->transform())->AddComponent<engine::Scrollbar>();
        ring = root->AddComponent<ScrollRectRingBuffer>();
    }
    void Build(int entries) {
        ring->Init(kTop, kBottom, kPitch, content, "Templates/UI/CommonListRow", 7, entries, bar,
                   [this](int entry, engine::GameObject* row) { filled[row] = entry; });
    }
    // Shown entries in display order (-1 for a hidden row), read from the last fill of each row.
    std::vector<int> Shown() {
        std::vector<int> out;
        for (auto& ref : ring->Elements()) {
            engine::GameObject* row = ref->gameObject();
            out.push_back(row->activeSelf() ? filled[row] : -1);
        }
        return out;
    }
    engine::RectTransform* content = nullptr;
    engine::Scrollbar* bar = nullptr;
    ScrollRectRingBuffer* ring = nullptr;
    std::map<engine::GameObject*, int> filled;
};

TEST_F(ScrollRectRingBufferTest, AShortListHidesTheSpareRowsAndGrowingItShowsThem) {
    Build(3);
    EXPECT_TRUE(ring->IsInitialized());
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, -1, -1, -1, -1}));
    ring->ResetElementMax(10);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Ten entries span nine pitches plus both margins: 20 + 180 + 1800 = 2000.
    EXPECT_FLOAT_EQ(content->sizeDelta.y, kTop + kBottom + 9 * kPitch);
    EXPECT_FLOAT_EQ(ring->Elements()[6]->localPosition().y, -kTop - 6 * kPitch);
}

TEST_F(ScrollRectRingBufferTest, ScrollingMovesTheTopRowsDownAndTheNextFrameRefillsThem) {
    Build(20);
    engine::GameObject* firstRow = ring->Elements()[0]->gameObject();
    content->anchoredPosition.y = kTop + 2.5f * kPitch;
    // The content stands at 520, and (520 - 20) / 200 = 2.5 gives top index 2. Two rows therefore
    // leave the top and take the places of entries 7 and 8.
    bar->SetValue(0.7f);  // the scrollbar's change drives the list
    EXPECT_EQ(ring->PrevIdx(), 2);
    EXPECT_EQ(ring->Elements()[5]->gameObject(), firstRow);  // moved to the end, not yet refilled
    EXPECT_FLOAT_EQ(ring->Elements()[6]->localPosition().y, -kTop - 8 * kPitch);
    // The row has already moved but still holds entry 0, since the refill waits for the next
    // frame.
    EXPECT_EQ(filled[firstRow], 0);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));

    // Pulled past the top by more than a pitch: the index goes negative and the first row hides.
    content->anchoredPosition.y = kTop - 1.5f * kPitch;
    // The content is at -280, and (-280 - 20) / 200 = -1.5 gives -1, so the fraction is cut toward
    // zero and not rounded down to -2.
    ring->UpdateTopIndex();
    Frames(1);
    EXPECT_EQ(ring->PrevIdx(), -1);
    EXPECT_EQ(Shown(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(ring->Elements()[0]->localPosition().y, -kTop + kPitch);
}

TEST_F(ScrollRectRingBufferTest, ContentHeightAndRowPositionFormulas) {
    EXPECT_FLOAT_EQ(ScrollRectRingBuffer::CalcContentHeight(120, 120, 120, 8), 7 * 120 + 240);
    // -120 - 3 * 120 = -480, negative because rows run downward from the top of the content.
    EXPECT_FLOAT_EQ(ScrollRectRingBuffer::CalcContentPositionY(120, 120, 3), -480);
}

}  // namespace
