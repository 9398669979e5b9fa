/*
 * Leads from the list of plantable feeds to planting one of them on the player's current farm.
 * Start shows the list, and OnClickItemList checks the farm's rank and then its experience, with a
 * question when the experience is low. OpenCount replaces the list with the count window, which
 * reports back to OnClickPlantNumSelect. The list and the count window are never stacked on each
 * other, so one Pop is enough to leave from either.
 */
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIHelpers.h"

#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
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
#include "frame/DebugMgr.h"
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

using farm_ui::MessageWindow;
using farm_ui::ShowOK;

// A null root or an unknown path gives nullptr, so a row without the icon is simply passed over.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

UIPopupWindowStacker* StackerOf(FarmMain* main) {
    return main ? main->Stacker() : nullptr;
}

}  // namespace

// ---- planting

void FarmUIPlant::Init(FarmMain* main, std::shared_ptr<PlayerInfo> player) {
    m_FarmMain = main;
    m_PlayerInfo = std::move(player);
    // The farm is looked up once. Without a player it stays null, and OnClickItemList then ignores
    // a picked feed.
    m_PlayerFarmInfo = m_PlayerInfo ? m_PlayerInfo->GetFarmInfo(m_PlayerInfo->farmID) : nullptr;
}

void FarmUIPlant::Start() {
    DebugMgr::Log("Plant start");
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    engine::GameObject* go = stack ? stack->Push("Templates/UI/UIItemListWindow") : nullptr;
    UIItemListWindow* picker = go ? go->GetComponent<UIItemListWindow>() : nullptr;
    // Without a stacker or a list component there is nothing to pick from, so the object removes
    // itself.
    if (!picker) {
        engine::Object::Destroy(gameObject());
        return;
    }
    auto tabs = UIItemListWindow::GetItemList_FeedPlantable();
    for (auto& tab : tabs)
        tab.delegateButtonCustom = [](engine::GameObject* row, const PlayerItemInfo&, const ItemMasterInfo&) {
            for (const char* name : {"icon_sale", "icon_new"})
                if (engine::GameObject* icon = Child(row, name)) icon->SetActive(false);
        };
    // The last argument is true here, whereas the skill manure list passes false and pushes a
    // back-key handler of its own.
    picker->Init(std::move(tabs), engine::IfAlive(this, &FarmUIPlant::OnClickItemList), nullptr, true);
    go->transform()->SetLocalPosition(go->transform()->localPosition() + engine::Vector3{0.0f, 0.0f, -10.0f});
}

// Serves both windows: whichever of the list and the count window is up is the one popped.
void FarmUIPlant::Close() {
    if (UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get())) stack->Pop();
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}

void FarmUIPlant::OnClickItemList(int item_id) {
    if (item_id < 0) {
        Close();
        return;
    }
    auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(item_id);
    if (!feed || !m_PlayerFarmInfo) return;
    // The farm's rank must be at least the feed's: a feed of rank 3 is refused on a farm of rank
    // 2, and the list stays open for another pick.
    if (m_PlayerFarmInfo->farmRank < feed->farmRank) {
        ShowOK(TextManager::GetText(AllText::FarmPlantError_FailedFarmRank),
               UICommonMessageWindow::Size::LINE2, nullptr);
        return;
    }
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    // Experience at or above downExp needs no question: with a downExp of 50, 50 goes straight on
    // and 49 asks. Without a rank record there is nothing to compare, so the count window opens as
    // well.
    if (!rank || m_PlayerFarmInfo->farmExp >= rank->downExp) {
        OpenCount(item_id);
        return;
    }
    UICommonMessageWindow* win = MessageWindow();
    if (!win) return;
    // A no only closes the question and leaves the list up.
    win->Open_YesNo(TextManager::GetText(AllText::FarmManureConfirm_Rough),
                    UICommonMessageWindow::Size::LINE4,
                    engine::IfAlive(this,
                                    [item_id](FarmUIPlant& s, bool yes) {
                                        if (UICommonMessageWindow* w = MessageWindow()) w->Close();
                                        if (yes) s.OpenCount(item_id);
                                    }),
                    TextManager::GetText(AllText::CommonYes), TextManager::GetText(AllText::CommonNo));
}

void FarmUIPlant::OpenCount(int item_id) {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (!stack) return;
    // The list and a back-key entry go before the count window comes, whose Init pushes a new
    // handler on top.
    stack->Pop();
    BackBtnMgr::Pop();
    engine::GameObject* go = stack->Push("Templates/Farm/FarmMakeWindow");
    if (!go) return;
    go->AddComponent<FarmUIPlant_NumSelect>()->Init(
        m_PlayerFarmInfo, item_id, engine::IfAlive(this, &FarmUIPlant::OnClickPlantNumSelect));
}

void FarmUIPlant::OnClickPlantNumSelect(const std::string& value) {
    if (value == "ok") {
        // The farm view gets the new planting before the popup goes; unlike Close, this way out
        // plays no cancel sound.
        if (FarmMain* main = m_FarmMain.Get())
            if (m_PlayerFarmInfo) main->UpdatePlant(*m_PlayerFarmInfo);
        if (UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get())) stack->Pop();
        engine::Object::Destroy(gameObject());
    } else if (value == "close") {
        Close();
    }
}
