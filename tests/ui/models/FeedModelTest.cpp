#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "ui/FeedModel.h"
#include "ui/models/ModelNetTest.h"

namespace {

class FeedModelTest : public ModelNetTest {};

std::vector<engine::Renderer*> RenderersOf(FeedModel* food) {
    std::vector<engine::Renderer*> out;
    if (food->GetModelObject()) food->GetModelObject()->GetComponentsInChildren(out, true);
    return out;
}

}  // namespace

// Foods come from the one food bundle; asking twice for the same food asks once, and a wish to
// hide made before the food is shown holds when it is.
TEST_F(FeedModelTest, FoodsComeFromTheOneBundleAndKeepTheirVisibility) {
    FeedModel* food = ModelFactory::Instance()->MakeFeedModel();
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->GetMode(), FeedModel::eMode::Wait);
    food->Load("feed_200001");
    food->SetVisible(false);
    food->Load("feed_200001");
    EXPECT_EQ(food->GetMode(), FeedModel::eMode::Load);
    ASSERT_TRUE(Loaded(food));
    ASSERT_NE(food->GetModelObject(), nullptr);
    const auto hidden = RenderersOf(food);
    ASSERT_FALSE(hidden.empty());
    for (auto* r : hidden) EXPECT_FALSE(r->IsEnabled());

    FeedModel* dish = ModelFactory::Instance()->MakeFeedModel();
    dish->LoadMixFeed();
    ASSERT_TRUE(Loaded(dish));
    for (auto* r : RenderersOf(dish)) EXPECT_TRUE(r->IsEnabled());

    // Another food replaces the one shown.
    food->Load("feed_230005");
    EXPECT_FALSE(food->IsLoaded());
    EXPECT_EQ(food->GetModelObject(), nullptr);
    ASSERT_TRUE(Loaded(food));
    EXPECT_EQ(food->GetModelObject()->GetName(), "feed_230005(Clone)");
}
