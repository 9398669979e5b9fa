/*
 * Checks how owned items are sorted into tabs and how the item list window shows and reports them.
 * SetUp loads small master lists and a player's inventory into the singleton managers, which the
 * static list builders then read. The first tests call those builders and compare item IDs, while
 * the later ones pass the tabs to a window made from its template. That window's callbacks append
 * to two vectors in the fixture, so a test can act by tap or Back key and then read what was
 * reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CommonServices.h"
#include "data/FeedMasterInfo.h"
#include "data/ItemDataManager.h"
#include "data/ItemIconController.h"
#include "data/OthersItemMasterInfo.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "farm/ManureMasterInfo.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/MakeList.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/SoundDataManager.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIController.h"
#include "ui/UIItemListWindow.h"

namespace {

// Name and description are derived from the ID, so item 105 reads "item105" and "desc105", and a
// row's text tells which item filled it.
ItemMasterInfo Item(int id, eItemCategory category) {
    ItemMasterInfo i;
    i.itemID = id;
    i.category = category;
    i.name = "item" + std::to_string(id);
    i.description = "desc" + std::to_string(id);
    return i;
}

FeedMasterInfo Feed(int id, eFeedCategory sub, int rank = 0) {
    FeedMasterInfo f;
    f.itemID = id;
    f.subCategory = sub;
    f.feedRank = rank;
    return f;
}

// Here num is the amount one use takes, not the amount held. The held count sits in the player's
// list, and comparing the two decides whether a row is usable.
ManureMasterInfo Manure(int id, int skillID, int num) {
    ManureMasterInfo m;
    m.itemID = id;
    m.skillID = skillID;
    m.num = num;
    return m;
}

OthersItemEffectMasterInfo Effect(int id, int itemID, eOthersItemEffectType type) {
    OthersItemEffectMasterInfo e;
    e.othersItemEffectID = id;
    e.itemID = itemID;
    e.effectType = type;
    return e;
}

class UIItemListWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The system is registered by address. It is a member of the fixture, so it still exists
        // while the base TearDown runs, as gtest destroys the fixture only after that.
        app->AddSystem(&animation);
        engine::Input::Reset();
        {
            // The inner scope ends the capture right after the services are installed, so log
            // output from the test itself is not swallowed.
            LogCapture quiet;
            InstallCommonServices();
        }
        ItemDataManager* items = ItemDataManager::Instance();
        // IDs are listed out of order here and in the player's list, so an ascending result can't
        // come from insertion order alone.
        items->SetItemMasterInfoList(MakeList<ItemMasterInfo>({
            Item(120, eItemCategory::Others),
            Item(105, eItemCategory::Others),
            Item(101, eItemCategory::Others),
            Item(201, eItemCategory::Feed),
            Item(202, eItemCategory::Feed),
            Item(203, eItemCategory::Feed),
            Item(204, eItemCategory::Feed),
            Item(301, eItemCategory::Feed),
            Item(302, eItemCategory::Feed),
            Item(401, eItemCategory::Manure),
            Item(410, eItemCategory::Manure),
            Item(405, eItemCategory::Manure),
        }));
        items->SetFeedMasterInfoList(MakeList<FeedMasterInfo>(
            {Feed(201, eFeedCategory::Fruit), Feed(202, eFeedCategory::Vegetable),
             Feed(203, eFeedCategory::Mushroom), Feed(204, eFeedCategory::Fruit, 1),
             Feed(301, eFeedCategory::ActiveSkill), Feed(302, eFeedCategory::PassiveSkill)}));
        items->SetManureMasterInfoList(
            MakeList<ManureMasterInfo>({Manure(401, 0, 1), Manure(405, 301, 3), Manure(410, 301, 3)}));
        items->SetOthersItemEffectMasterInfoList(
            MakeList<OthersItemEffectMasterInfo>({Effect(1, 120, eOthersItemEffectType::HPHeal),
                                                  Effect(2, 105, eOthersItemEffectType::BuffErase)}));
        // Item 302 has master data but is not owned, and 401 is listed with a count of zero, which
        // covers two different ways of not holding an item.
        auto player = std::make_shared<PlayerInfo>();
        auto own = [&](int id, int num) {
            auto i = std::make_shared<PlayerItemInfo>();
            i->itemID = id;
            i->num = num;
            player->itemList.push_back(i);
        };
        own(120, 1);
        own(105, 2);
        own(101, 3);
        own(203, 1);
        own(201, 4);
        own(202, 2);
        own(204, 1);
        own(301, 1);
        own(410, 5);  // enough for a use
        own(405, 2);  // not enough
        own(401, 0);  // held no more: not listed
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    void TearDown() override {
        // The tap helper was built on the app, so it is released before the base TearDown takes
        // the app down. Input state is static and is reset here as well as in SetUp.
        taps.reset();
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    // Keeps the order of the tab's list, so the comparisons check sorting as well as membership.
    static std::vector<int> Ids(const UIItemListWindow::Element& e) {
        std::vector<int> ids;
        for (const auto& i : e.itemList) ids.push_back(i->itemID);
        return ids;
    }
    // Builds the window under the UI canvas and records its reports: picked item IDs go to chosen
    // and tab changes to shownTabs. The last argument decides whether the Back key may close the
    // window.
    UIItemListWindow* Open(std::vector<UIItemListWindow::Element> tabs, bool back) {
        engine::GameObject* go = engine::Template::Instantiate("Templates/UI/UIItemListWindow",
                                                               UIController::GetUICanvas()->transform());
        auto* w = go->GetComponent<UIItemListWindow>();
        w->Init(
            std::move(tabs), [this](int id) { chosen.push_back(id); },
            [this](int tab) { shownTabs.push_back(tab); }, back);
        return w;
    }
    // Press and release are queued as one step instead of being sent at once, so they arrive
    // during a frame as real input would. The two frames then give the window time to react.
    void BackKey() {
        Taps().Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }
    // Created on first use, because the app it needs is there only once SetUp has run. Tests that
    // never tap or press a key do without it.
    UITap& Taps() {
        if (!taps) taps = std::make_unique<UITap>(*app);
        return *taps;
    }
    std::unique_ptr<UITap> taps;
    // Reads how many plays have been requested on the cancel sound's slot. A sound without master
    // data or without a slot counts as 0, so the function also works before the first play. The
    // count may carry over from earlier tests, so callers should compare a before and an after
    // value.
    static int CancelPlays() {
        auto mast = SoundDataManager::Instance()->GetSoundSEMasterInfo("COMMON_CANCEL");
        const int slot = mast ? SEManager::Instance()->FindSlot(mast->soundID) : -1;
        return slot < 0 ? 0 : SEManager::Instance()->GetSlotPlayReq(slot);
    }

    engine::AnimationSystem animation;
    std::vector<int> chosen, shownTabs;
};

TEST_F(UIItemListWindowTest, ConsumablesAndQuestConsumables) {
    auto all = UIItemListWindow::GetItemList_Consumables();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(Ids(all[0]), (std::vector<int>{101, 105, 120}));
    auto quest = UIItemListWindow::GetItemList_ConsumableQuestItem();
    ASSERT_EQ(quest.size(), 1u);
    // Of the three consumables only 120 has an HPHeal effect. 105 has BuffErase and 101 has no
    // effect entry, and neither is offered for quests.
    EXPECT_EQ(Ids(quest[0]), (std::vector<int>{120}));
}

TEST_F(UIItemListWindowTest, FeedKeepsAnEmptyStarFruitTabAndPlantableKeepsNormalRank) {
    auto feed = UIItemListWindow::GetItemList_Feed();
    ASSERT_EQ(feed.size(), 4u);
    EXPECT_EQ(Ids(feed[0]), (std::vector<int>{201, 204}));
    EXPECT_EQ(Ids(feed[1]), (std::vector<int>{202}));
    EXPECT_EQ(Ids(feed[2]), (std::vector<int>{203}));
    // Nothing owned falls under the star fruit tab, yet it is still there with its name, so tab
    // positions don't depend on the inventory.
    EXPECT_TRUE(feed[3].itemList.empty());
    EXPECT_EQ(feed[3].tabName, "星の実");
    auto plantable = UIItemListWindow::GetItemList_FeedPlantable();
    ASSERT_EQ(plantable.size(), 3u);
    // Fruit 204 has rank 1 and drops out here, although the full feed list above contains it.
    EXPECT_EQ(Ids(plantable[0]), (std::vector<int>{201}));
}

TEST_F(UIItemListWindowTest, SkillManurePutsUsableRowsFirst) {
    auto skill = UIItemListWindow::GetItemList_ManureSkill();
    ASSERT_EQ(skill.size(), 2u);
    // One use takes 3 of either item. 410 is held 5 times and comes first, while 405 is held twice
    // and follows, even though its ID is lower.
    EXPECT_EQ(Ids(skill[0]), (std::vector<int>{410, 405}));
    EXPECT_TRUE(skill[1].itemList.empty());
    auto all = UIItemListWindow::GetItemList_ManureAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0].itemList.empty());  // the farm manure is held 0 times
    // The same two items in the list of all manure go by ID, so putting usable rows first belongs
    // to the skill list alone.
    EXPECT_EQ(Ids(all[1]), (std::vector<int>{405, 410}));
}

TEST_F(UIItemListWindowTest, RowsShowNameDescriptionCountAndOneIcon) {
    UIItemListWindow* w = Open(UIItemListWindow::GetItemList_Consumables(), false);
    // No frame has run yet, so the first tab is reported from within Init.
    EXPECT_EQ(shownTabs, std::vector<int>{0});
    engine::Transform* list = w->ListWindow()->List(0)->transform()->Find("mask/list");
    ASSERT_TRUE(list);
    // Rows follow the ascending IDs 101, 105, 120, so child 1 is item 105, of which two are held.
    engine::Transform* row = list->GetChild(1);
    auto text = [row](const char* path) {
        return row->Find(path)->gameObject()->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text("list/Text_01"), "item105");
    EXPECT_EQ(text("list/Text_02"), "desc105");
    EXPECT_EQ(text("list/Text_03"), "2個");
    engine::Transform* link = row->Find("list/link_item");
    ASSERT_EQ(link->childCount(), 1);
    // Filling the same row again must not add a second icon under link_item. Rows get refilled as
    // a list scrolls, and icons would otherwise pile up.
    w->OnUpdateButton(0, 1, row->gameObject());  // a refill reuses the icon
    EXPECT_EQ(link->childCount(), 1);
    EXPECT_EQ(link->GetChild(0)->gameObject()->GetComponent<ItemIconController>()->ItemID(), 105);

    EXPECT_TRUE(Taps().Tap(list->GetChild(2)->gameObject(), "list"));
    EXPECT_EQ(chosen, std::vector<int>{120});
}

TEST_F(UIItemListWindowTest, TitleOfTheLastTabAndCustomRows) {
    auto tabs = UIItemListWindow::GetItemList_NutsAll();
    // Only the last tab gets this title, so finding it on the window after opening shows which tab
    // the title is taken from.
    tabs.back().titleName = "最後";
    int customised = 0;
    tabs[0].delegateButtonCustom = [&](engine::GameObject*, const PlayerItemInfo& i,
                                       const ItemMasterInfo& m) {
        // The callback gets the owned entry and the master entry separately, and both must
        // describe the same item.
        EXPECT_EQ(i.itemID, m.itemID);
        ++customised;
    };
    UIItemListWindow* w = Open(std::move(tabs), false);
    EXPECT_EQ(w->TitleName(), "最後");
    // A lower bound is enough, since the number of calls depends on how many rows the window
    // fills.
    EXPECT_GE(customised, 1);
}

TEST_F(UIItemListWindowTest, BackKeyClosesOnlyWhenAsked) {
    Open(UIItemListWindow::GetItemList_Consumables(), true);
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 1u);
    const int before = CancelPlays();
    BackKey();
    // Closing by the Back key goes through the same callback as a choice, with -1 in place of an
    // item ID. Code that handles the callback has to test for it before looking an item up.
    EXPECT_EQ(chosen, std::vector<int>{-1});
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 0u);
    EXPECT_EQ(CancelPlays(), before + 1);

    // The record of the first window is cleared so that the empty check at the end speaks for the
    // second one. That window puts nothing on the back stack, so the key press reaches no handler
    // and reports no choice.
    chosen.clear();
    Open(UIItemListWindow::GetItemList_Consumables(), false);
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 0u);
    BackKey();
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
