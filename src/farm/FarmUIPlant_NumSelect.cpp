/*
 * Lets the player set how many pieces of a feed to plant and sends that number to the server. Init
 * fills the labels and pushes the back-key handler; plus and minus change the number, and Refresh
 * shows it with the resulting time. OK sends the request, and the owner's callback gets "ok" when
 * the reply comes, while close and the back key report "close" at once. Taking the window off the
 * popup stack is left to the owner.
 */
#include "farm/FarmUIPlant_NumSelect.h"
#include "farm/FarmUIHelpers.h"

#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"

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

using farm_ui::Held;
using farm_ui::ItemName;
using farm_ui::Player;

// A null root or an unknown path gives nullptr, which SetText takes as nothing to write.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* Layout(UISetupObject* setup) {
    return setup ? setup->UIObject() : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

std::string Rm(int n) {
    return engine::Format(TextManager::GetText(AllText::CommonRMFormat), n);
}

}  // namespace

// ---- planting

int FarmUIPlant_NumSelect::GetSizePlantNum(int size) {
    // A size without a master record has room for 0 pieces.
    auto sizeMast = FarmLogic::GetFarmSizeMasterInfo(size);
    return sizeMast ? FarmLogic::CalcFarmPlantNum(*sizeMast) : 0;
}

int FarmUIPlant_NumSelect::Max() const {
    // The field's room and the pieces held both limit the number: with room for 12 and 8 held, the
    // result is 8. Without a farm, size 0 is looked up.
    return std::min(GetSizePlantNum(m_PlayerFarmInfo ? m_PlayerFarmInfo->size : 0), m_ItemMax);
}

void FarmUIPlant_NumSelect::Init(std::shared_ptr<PlayerFarmInfo> farm, int item_id,
                                 std::function<void(const std::string&)> func) {
    auto player = Player();
    m_ItemID = item_id;
    m_ItemMax = player ? Held(*player, item_id) : 0;
    m_ItemNum = 0;
    m_PlayerFarmInfo = std::move(farm);
    m_FeedInfo = ItemDataManager::Instance()->GetFeedMasterInfo(item_id);
    m_OnClickOther = std::move(func);
    // Does the same as the close button: it tells the owner, then removes its own entry.
    BackBtnMgr::Push(engine::IfAlive(this, [](FarmUIPlant_NumSelect& s) {
        if (s.m_OnClickOther) s.m_OnClickOther("close");
        BackBtnMgr::Pop();
    }));
    m_UISetup = gameObject()->GetComponent<UISetupObject>();
    if (UISetupObject* setup = m_UISetup.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIPlant_NumSelect::OnClick));
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "Text_name", ItemName(item_id));
    SetText(ui, "Text_type", m_FeedInfo ? m_FeedInfo->subCategoryName() : std::string());
    SetText(ui, "Text_no", Rm(m_ItemMax));
    SetText(ui, "Text_use", Rm(0));
    SetText(ui, "Text_time", "00:00:00");
}

void FarmUIPlant_NumSelect::Refresh() {
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "Text_use", Rm(m_ItemNum));
    // The fraction of harvestTime is dropped before the multiplication: 90.5 minutes and 3 pieces
    // give 270, not 271. Without a feed record the time is 0.
    const int minutes = m_ItemNum * (m_FeedInfo ? static_cast<int>(std::trunc(m_FeedInfo->harvestTime)) : 0);
    SetText(ui, "Text_time", FarmLogic::TimerText(engine::TimeSpan::FromMinutes(minutes)));
}

void FarmUIPlant_NumSelect::OnClick(const std::string& value) {
    // Once the request is out, the buttons are ignored, close included.
    if (m_Sent) return;
    const int max = Max();
    if (value == "plus") {
        // Wraps from the top to 0: with a max of 8, one more than 8 is 9 % 9 = 0. With a max of 0
        // the number stays 0.
        m_ItemNum = (m_ItemNum + 1) % (max + 1);
        Refresh();
    } else if (value == "minus") {
        // Adding max goes back by one without a negative operand: with a max of 8, 0 becomes 8 and
        // 3 becomes 11 % 9 = 2.
        m_ItemNum = (m_ItemNum + max) % (max + 1);
        Refresh();
    } else if (value == "ok") {
        // The number starts at 0, so OK does nothing until at least one piece is chosen.
        if (m_ItemNum < 1 || !m_PlayerFarmInfo) return;
        m_Sent = true;
        FarmTransactionManager::Instance().UpdateFarmPlant(
            m_PlayerFarmInfo->farmID, m_ItemID, m_ItemNum, GlobalMgr::GetNow(),
            engine::IfAlive(this, [](FarmUIPlant_NumSelect& s, const UpdateFarmPlantResponse&) {
                if (s.m_OnClickOther) s.m_OnClickOther("ok");
            }));
        // Popped when the request is sent and not with the reply, so the back key no longer
        // reaches this window while the answer is awaited.
        BackBtnMgr::Pop();
    } else if (value == "close") {
        if (m_OnClickOther) m_OnClickOther("close");
        BackBtnMgr::Pop();
    }
}
