/*
 * Shows the farm sizes above the current one as buttons and records what the player picks; the
 * purchase itself isn't made here. Init creates the entries and ends in Reset, which the owner can
 * call again to drop sizes already reached, refresh the title and decide which button can be
 * pressed. One index, the position in the size record list, is shared by m_BtnObj, m_Btn, OnClick
 * and GetClickIdx. The owner reads the result from the IsOK and IsBack flags, which stay up until
 * the next Reset.
 */
#include "farm/FarmSelectExpansionController.h"

#include "farm/FarmUIHarvest.h"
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

// Takes a path from root downwards; a null root or a missing part gives null, which SetText turns
// into doing nothing.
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

}  // namespace

// ---- planting

void FarmSelectExpansionController::Init(int farm_size, const PlayerInfo& player) {
    transform()->SetAsLastSibling();
    UISetupObject* setup = gameObject()->GetComponent<UISetupObject>();
    if (setup)
        setup->SetOnClick_Button(
            engine::IfAlive(this, [](FarmSelectExpansionController& s, const std::string& v) {
                if (v == "back") s.OnBack();
            }));
    engine::GameObject* ui = Layout(setup);
    // Pressing an entry already raises m_IsOK, so the window's own second button isn't needed.
    if (engine::GameObject* ok = Child(ui, "window/btn_02")) ok->SetActive(false);
    engine::GameObject* list = Child(ui, "window/scroll/viewport/list");
    // Entries of an earlier Init are destroyed before their references are dropped, or they would
    // stay in the list beside the new ones.
    for (auto& obj : m_BtnObj)
        if (engine::GameObject* go = obj.Get()) engine::Object::Destroy(go);
    m_BtnObj.clear();
    m_Btn.clear();
    const auto& sizes = FarmLogic::GetFarmSizeMasterInfoList();
    const int count = sizes ? static_cast<int>(sizes->size()) : 0;
    // One slot per size record, also for those without a button, so that k stays valid as the
    // record's index.
    m_BtnObj.resize(static_cast<size_t>(count));
    m_Btn.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const auto& record = (*sizes)[static_cast<size_t>(k)];
        // The first record has no smaller size to compare with, so it never gets an entry.
        if (!record || record->size <= farm_size || k == 0 || !list) continue;
        const auto& before = (*sizes)[static_cast<size_t>(k - 1)];
        engine::GameObject* entry = engine::Template::Instantiate(prefBtnElem, list->transform());
        if (!entry) continue;
        m_BtnObj[static_cast<size_t>(k)] = entry;
        auto* button = entry->GetComponent<engine::Button>();
        m_Btn[static_cast<size_t>(k)] = button;
        UIUtil::SetButtonClickListener(
            button, engine::IfAlive(this, [k](FarmSelectExpansionController& s) { s.OnClick(k); }));
        // The gain over the record just before, not over the current farm: records worth 9, 12 and
        // 16 plots show 3 and 4. This relies on the records being in ascending order of size.
        const int plots =
            FarmLogic::CalcFarmPlantNum(*record) - (before ? FarmLogic::CalcFarmPlantNum(*before) : 0);
        SetText(entry, "Text_01", engine::Format(TextManager::GetText(AllText::FarmExpansionBtn), plots));
        SetText(entry, "Text_g",
                engine::Format(TextManager::GetText(AllText::FarmExpansionG), record->expandPrice));
    }
    m_BackBtnFarmSelectFlag = false;
    // Must be lowered before Reset, which then leaves the back key alone on this first pass.
    m_InitBackBtnFlag = false;
    Reset(farm_size, player);
}

void FarmSelectExpansionController::BtnReset(int farm_size) {
    const auto& sizes = FarmLogic::GetFarmSizeMasterInfoList();
    for (size_t k = 0; k < m_BtnObj.size(); ++k) {
        const auto& record = sizes && k < sizes->size() ? (*sizes)[k] : nullptr;
        if (record && record->size <= farm_size)
            if (engine::GameObject* go = m_BtnObj[k].Get()) {
                engine::Object::Destroy(go);
                // Slots are emptied but not erased, so the remaining buttons keep their indexes
                // and Entry gives null for this one.
                m_BtnObj[k] = nullptr;
                m_Btn[k] = nullptr;
            }
    }
}

void FarmSelectExpansionController::Reset(int farm_size, const PlayerInfo& player) {
    BtnReset(farm_size);
    // The Reset inside Init only raises m_InitBackBtnFlag; the next one pushes the back-key entry.
    // The second flag keeps further calls from pushing it twice.
    if (m_InitBackBtnFlag && !m_BackBtnFarmSelectFlag) {
        BackBtnMgr::Push(engine::IfAlive(this, &FarmSelectExpansionController::OnBack));
        m_BackBtnFarmSelectFlag = true;
    }
    SetText(Layout(gameObject()->GetComponent<UISetupObject>()), "window/base_title/Text_01",
            engine::Format(TextManager::GetText(AllText::FarmExpansionTitle), player.gm));
    // Clears the last choice, so the owner doesn't act on it again.
    m_Idx = -1;
    m_IsBack = false;
    m_IsOK = false;
    DebugMgr::Log("farm size : " + std::to_string(farm_size));
    const auto& sizes = FarmLogic::GetFarmSizeMasterInfoList();
    for (size_t k = 0; k < m_Btn.size(); ++k) {
        engine::Button* button = m_Btn[k].Get();
        const auto& record = sizes && k < sizes->size() ? (*sizes)[k] : nullptr;
        if (button && record)
            button->interactable = record->size == farm_size + 1 && player.gm >= record->expandPrice;
    }
    m_InitBackBtnFlag = true;
}

void FarmSelectExpansionController::OnClick(int idx) {
    DebugMgr::Log("idx : " + std::to_string(idx));
    if (m_Idx == idx) {
        m_Idx = -1;
        return;
    }
    // The index is stored along with the OK flag, so an owner that sees IsOK can read the choice
    // from GetClickIdx.
    m_Idx = idx;
    m_IsOK = true;
}

void FarmSelectExpansionController::OnBack() {
    m_IsBack = true;
    // Pops only an entry this screen pushed; otherwise another screen's would go. Lowering the
    // flag afterwards keeps RemoveBackKey from popping a second time.
    if (m_BackBtnFarmSelectFlag) BackBtnMgr::Pop();
    m_BackBtnFarmSelectFlag = false;
    SEManager::Play("COMMON_CANCEL", false);
}

// Unlike OnBack, raises no back flag and plays no sound. A repeated call does nothing.
void FarmSelectExpansionController::RemoveBackKey() {
    if (m_BackBtnFarmSelectFlag) BackBtnMgr::Pop();
    m_BackBtnFarmSelectFlag = false;
}

engine::Button* FarmSelectExpansionController::Entry(int k) const {
    return k >= 0 && k < static_cast<int>(m_Btn.size()) ? m_Btn[static_cast<size_t>(k)].Get() : nullptr;
}
