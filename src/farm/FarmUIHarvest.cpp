/*
 * Applies a harvest to the player's record and shows it in two windows. Init pushes the item
 * window, adds the items, resets the farm and keeps the old experience for later. The first click
 * swaps that window for the experience window, run by FarmUIHarvest_LevelDownNormal. When that one
 * reports its own click, the callback pops it and sets m_IsEnd, which tells the owner that the
 * screen is done.
 */
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHelpers.h"

#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

#include <algorithm>
#include <cmath>

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/FarmLogic.h"
#include "farm/FarmMain.h"
#include "farm/FarmTransactionManager.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

using farm_ui::CurrentFarm;
using farm_ui::ItemName;
using farm_ui::Player;

// Accepts a null root and returns null for a path that is not found, so lookups can be chained
// without checks in between.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* Layout(UISetupObject* setup) {
    return setup ? setup->UIObject() : nullptr;
}

// Does nothing when the child or its Text component is missing, so a layout without one of the
// labels still works.
void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

std::string Rm(int n) {
    return engine::Format(TextManager::GetText(AllText::CommonRMFormat), n);
}

UIPopupWindowStacker* StackerOf(FarmMain* main) {
    return main ? main->Stacker() : nullptr;
}

}  // namespace

// ---- planting

void FarmUIHarvest::Init(FarmMain* main, const HarvestFarmPlantData& data) {
    m_FarmMain = main;
    m_IsEnd = false;
    UIPopupWindowStacker* stack = StackerOf(main);
    engine::GameObject* window = stack ? stack->Push("Templates/Farm/FarmHarvestWindow") : nullptr;
    UISetupObject* setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    // IfAlive ties the click to this component, so a click that comes after it is destroyed does
    // not reach a dead object.
    if (setup) setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIHarvest::OnClick));
    engine::GameObject* list = Child(Layout(setup), "window/mask");
    // The back key stays off while the item window is up; OnClick turns it on again before the
    // experience window adds its own back handler.
    BackBtnMgr::SetKeyEnable(false);

    auto player = Player();
    auto farm = CurrentFarm();
    // Without a player or a farm there is nothing to apply. The window is already up by now, and
    // its click still leads on to OnClick.
    if (!player || !farm) return;
    if (data.itemSet) {
        for (const auto& set : *data.itemSet) {
            // The item is added before its row is made, so the player gets it even when the list
            // or the row template is missing.
            player->AddItem(set.itemID, set.itemNum);
            engine::GameObject* row =
                list ? engine::Template::Instantiate("Templates/Farm/FarmHarvestRow", list->transform())
                     : nullptr;
            if (!row) continue;
            // An item with no feed master still gets its row, with title and type left blank.
            auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(set.itemID);
            std::string title;
            if (feed) {
                switch (feed->subCategory) {
                    // Vegetables, fruit and mushrooms share the normal title; skill, status and
                    // personality feeds each have their own.
                    case eFeedCategory::Vegetable:
                    case eFeedCategory::Fruit:
                    case eFeedCategory::Mushroom:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_Normal);
                        break;
                    case eFeedCategory::ActiveSkill:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_ActiveSkill);
                        break;
                    case eFeedCategory::PassiveSkill:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_PassiveSkill);
                        break;
                    case eFeedCategory::Status:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_Status);
                        break;
                    case eFeedCategory::Personality:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_Personality);
                        break;
                    default:
                        break;
                }
            }
            SetText(row, "Text_title", title);
            SetText(row, "Text_name", ItemName(set.itemID));
            SetText(row, "Text_type", feed ? feed->subCategoryName() : std::string());
            SetText(row, "Text_no", Rm(set.itemNum));
        }
    }
    // The field goes back to its unplanted state, so vermin and plant condition of the old crop do
    // not carry over to the next one.
    farm->hasVermin = false;
    farm->plantCondition = eFarmPlantCondition::None;
    if (data.isDropSkillItem) {
        // -1 stands for no manure item; the experience gathered with it goes too.
        farm->manureItemID = -1;
        farm->manureExp = 0;
    }
    // The old value must be kept before the next line overwrites it, because the experience window
    // shows the drop between the two. With 80 before and 50 in the reply, it gets 80 and reads 50
    // from the farm.
    m_PrevFarmExp = farm->farmExp;
    farm->farmExp = data.farmExp;
    farm->plantList.clear();
    // Both refreshes come last, so they get the farm with its plants gone and its new experience
    // set.
    main->UpdatePlant(*farm);
    main->UpdateRidgeRank(*farm);
}

void FarmUIHarvest::OnClick(const std::string&) {
    // Only the first click counts; a second one would pop the experience window and push another.
    if (m_ResultShown) return;
    m_ResultShown = true;
    BackBtnMgr::SetKeyEnable(true);
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (!stack) {
        // With no stacker or no window to show, the screen ends at once, so an owner that waits
        // for IsEnd is not left hanging.
        m_IsEnd = true;
        return;
    }
    stack->Pop();
    engine::GameObject* go = stack->Push("Templates/Farm/FarmExpWindow");
    if (!go) {
        m_IsEnd = true;
        return;
    }
    // The window's behaviour is added here in code; Init then gives it the closing callback and
    // the experience from before the harvest.
    m_LevelDown = go->AddComponent<FarmUIHarvest_LevelDownNormal>();
    m_LevelDown->Init(engine::IfAlive(this,
                                      [](FarmUIHarvest& s, const std::string&) {
                                          if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get()))
                                              st->Pop();
                                          s.m_IsEnd = true;
                                      }),
                      m_PrevFarmExp);
}
