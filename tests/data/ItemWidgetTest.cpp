#include <gtest/gtest.h>

#include "data/ItemDataManager.h"
#include "data/ItemDescriptionController.h"
#include "data/ItemIconController.h"
#include "engine/core/GameObject.h"
#include "frame/Debug.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/SoundDataManager.h"
#include "ui/SoundManager.h"

namespace {

class ItemWidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogCapture quiet;
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        BackBtnMgr::Clear();
        auto se = std::make_shared<std::vector<std::shared_ptr<SoundSEMasterInfo>>>();
        se->push_back(
            std::make_shared<SoundSEMasterInfo>(SoundSEMasterInfo{c_cancelSE, "COMMON_CANCEL", "se_cancel"}));
        SoundDataManager::Instance()->SetSoundSEMasterInfoList(se);
        m_Icon = engine::GameObject::Create("ItemIcon")->AddComponent<ItemIconController>();
    }
    void TearDown() override {
        BackBtnMgr::Clear();
        EngineTest::TearDown();
    }
    // Plays asked of the cancel sound so far.
    static int CancelPlays() {
        int plays = 0;
        for (int slot = 0; slot < SEManager::SE_SOURCE_NUM; ++slot)
            if (SEManager::Instance()->GetSlotSoundID(slot) == c_cancelSE)
                plays += SEManager::Instance()->GetSlotPlayReq(slot);
        return plays;
    }
    static constexpr int c_cancelSE = 3;

    static MasterRef<ItemMasterInfo> Item(int id) {
        return ItemDataManager::Instance()->GetItemMasterInfo(id);
    }
    ItemIconController* m_Icon = nullptr;
};

TEST_F(ItemWidgetTest, ANewIconShowsNothing) {
    EXPECT_FALSE(m_Icon->View().iconImage.active);
    EXPECT_FALSE(m_Icon->View().countText.active);
    EXPECT_FALSE(m_Icon->View().animatorEnabled);
    EXPECT_EQ(m_Icon->PendingLoadID(), -1);
}

TEST_F(ItemWidgetTest, SetItemMastByType) {
    LogCapture logs;
    m_Icon->SetSelectButtonEnabled(true);
    m_Icon->SetItemIconSprite(std::make_shared<engine::Sprite>());
    // No download server here: the picture fails to load and the image is hidden.
    m_Icon->SetItemMast(Item(230001), eObjectType::Item);
    EXPECT_EQ(m_Icon->ItemID(), 230001);
    EXPECT_FALSE(m_Icon->View().selectButton.interactable);
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("ItemIcon/item_230001.png"));
    }
    EXPECT_EQ(m_Icon->PendingLoadID(), -1);
    EXPECT_FALSE(m_Icon->View().iconImage.active);
    m_Icon->SetItemMast(nullptr, eObjectType::RM);
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("ItemIcon/item_gem.png"));
    }

    // No master for an item: the picture is hidden, the id kept.
    m_Icon->SetItemMast(nullptr, eObjectType::Item);
    EXPECT_FALSE(m_Icon->View().iconImage.active);
    EXPECT_EQ(m_Icon->ItemID(), 230001);

    // A monster: the id changes, the picture stays.
    auto sprite = std::make_shared<engine::Sprite>();
    m_Icon->SetItemIconSprite(sprite);
    const int pending = m_Icon->PendingLoadID();
    m_Icon->SetItemMast(Item(250001), eObjectType::Monster);
    EXPECT_EQ(m_Icon->ItemID(), 250001);
    EXPECT_EQ(m_Icon->View().iconImage.sprite, sprite);
    EXPECT_EQ(m_Icon->PendingLoadID(), pending);
    m_Icon->SetItemIconSprite(nullptr);
    EXPECT_FALSE(m_Icon->View().iconImage.active);
}

TEST_F(ItemWidgetTest, CountTapAndLongPress) {
    LogCapture quiet;
    m_Icon->SetItemNum(12);
    EXPECT_EQ(m_Icon->View().countText.text, "×12");
    EXPECT_FALSE(m_Icon->View().countText.active);
    m_Icon->SetItemNumVisible(true);
    EXPECT_TRUE(m_Icon->View().countText.active);

    m_Icon->SetItemMast(Item(230001), eObjectType::Item);
    m_Icon->View().selectButton.Click();  // disabled, and no delegate either
    std::vector<int> taps, holds;
    m_Icon->selectDelegate = [&](int id) { taps.push_back(id); };
    m_Icon->SetSelectButtonEnabled(true);
    m_Icon->View().selectButton.Click();
    EXPECT_EQ(taps, (std::vector<int>{230001}));

    m_Icon->SetLongPressDelegate([&](int id) { holds.push_back(id); });
    EXPECT_FLOAT_EQ(m_Icon->View().selectButton.longPress.holdTime, 0.6f);
    m_Icon->View().selectButton.Hold();
    m_Icon->SetLongPressDelegate(nullptr);
    EXPECT_TRUE(m_Icon->View().selectButton.longPress.present);
    EXPECT_FALSE(m_Icon->View().selectButton.longPress.enabled);
    m_Icon->View().selectButton.Hold();
    m_Icon->SetLongPressDelegate([&](int id) { holds.push_back(-id); });
    m_Icon->View().selectButton.Hold();
    EXPECT_EQ(holds, (std::vector<int>{230001, -230001}));
}

TEST_F(ItemWidgetTest, OpenAndCloseCallBackAfterTheirAnimation) {
    int opened = 0;
    m_Icon->Open([&] { ++opened; });
    EXPECT_EQ(m_Icon->View().playingState, "Open");
    Frames(1);
    EXPECT_EQ(opened, 1);
    m_Icon->Close(nullptr);
    EXPECT_EQ(m_Icon->View().playingState, "Close");
    Frames(1);
}

TEST_F(ItemWidgetTest, TheBackKeyClosesADescriptionLikeItsCloseButton) {
    LogCapture quiet;
    BackBtnMgr::Initialize();  // each scene starts its own stack
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    for (bool byBackKey : {true, false}) {
        engine::GameObject* view = engine::GameObject::Create("ItemView(Clone)", canvas->transform());
        auto* description = view->AddComponent<ItemDescriptionController>();
        description->Open(*Item(230001), canvas->transform(), false);
        EXPECT_EQ(description->View().itemNameText, Item(230001)->name);
        EXPECT_EQ(description->View().gameLevelText, Item(230001)->gameLevelText);
        ASSERT_TRUE(description->Icon());
        EXPECT_EQ(description->Icon()->ItemID(), 230001);
        EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), 1u);
        const int playsBefore = CancelPlays();
        if (byBackKey)
            BackBtnMgr::Peek()();
        else
            description->OnDesctiptionButtonClick("close");
        EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), 0u);
        EXPECT_EQ(CancelPlays(), playsBefore + 1);
        Frames(1);
        EXPECT_EQ(canvas->transform()->childCount(), 0);
    }
    // The window form shows the description; other button names do nothing.
    engine::GameObject* view = engine::GameObject::Create("ItemView(Clone)", canvas->transform());
    auto* window = view->AddComponent<ItemDescriptionController>();
    window->Open(*Item(250001), canvas->transform(), true);
    EXPECT_EQ(window->View().getPlaceText, Item(250001)->description);
    window->OnDesctiptionButtonClick("other");
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), 1u);
}

}  // namespace
