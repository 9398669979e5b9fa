#include "farm/FarmSelectController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/FarmHomeMain.h"
#include "farm/FarmLogic.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIUtil.h"

namespace {

engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

}  // namespace

void FarmSelectController::Start() {
    engine::GameObject* root = gameObject();
    SetText(root, "base_title/Text_01", TextManager::GetText(AllText::FarmMenu_Title));
    SetText(root, "npc/Text_name", TextManager::GetText(AllText::HomeFarmTopNPCName));
    SetText(root, "npc/Text_comment", TextManager::GetText(AllText::HomeFarmTopNPCMessage));
    SetText(root, "btn_back/btn/Text_btn", TextManager::GetText(AllText::CommonClose));
    if (engine::GameObject* back = Child(root, "btn_back/btn"))
        UIUtil::SetButtonClickListener(back->GetComponent<engine::Button>(),
                                       engine::IfAlive(this, &FarmSelectController::OnBackButton));
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
        UpdatePlayerFarmInfoList(player->farmList);
}

void FarmSelectController::UpdatePlayerFarmInfoList(
    const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList) {
    for (auto& obj : listObjTbl)
        if (engine::GameObject* go = obj.Get()) engine::Object::Destroy(go);
    listObjTbl.assign(farmList.size(), nullptr);
    const int cols = listCol < 1 ? 1 : listCol;
    // A part row counts, so the last farms sit inside the content.
    m_Rows = FarmLogic::GridRows(static_cast<int>(farmList.size()), cols);
    engine::GameObject* content = Child(gameObject(), "list");
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta = {cols * (listSize[0] + listOffset[0]), m_Rows * (listSize[1] + listOffset[1])};
    for (size_t i = 0; i < farmList.size(); ++i) {
        const auto& farm = farmList[i];
        if (!farm || !farm->isRelease || !content) continue;
        engine::GameObject* entry = engine::Template::Instantiate(listTemplate, content->transform());
        if (!entry) continue;
        listObjTbl[i] = entry;
        const int row = static_cast<int>(i) / cols;
        const int col = static_cast<int>(i) % cols;
        if (auto* rect = entry->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition = {listOffset[0] / 2 + col * (listSize[0] + listOffset[0]),
                                      -(listOffset[1] / 2 + row * (listSize[1] + listOffset[1]))};
            rect->sizeDelta = {listSize[0], listSize[1]};
        }
        auto master = FarmLogic::GetFarmMasterInfo(farm->farmID);
        SetText(entry, "btn/Text_btn", master ? master->name : std::string());
        const int farmID = farm->farmID;
        if (engine::GameObject* btn = Child(entry, "btn"))
            UIUtil::SetButtonClickListener(btn->GetComponent<engine::Button>(),
                                           engine::IfAlive(this, [farmID](FarmSelectController& s) {
                                               BackBtnMgr::SetKeyEnable(false);
                                               if (s.farmSelectDelegate) s.farmSelectDelegate(farmID);
                                           }));
        UpdateEntry(static_cast<int>(i));
    }
}

void FarmSelectController::UpdateStatus(const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList) {
    for (size_t i = 0; i < farmList.size(); ++i) UpdateEntry(static_cast<int>(i));
}

void FarmSelectController::UpdateEntry(int idx) {
    engine::GameObject* entry = Entry(idx);
    FarmHomeMain* home = farmHome.Get();
    if (!entry || !home) return;
    const bool planted = home->ChkPlant(idx);
    engine::GameObject* bar = Child(entry, "bar");
    engine::GameObject* ripe = Child(entry, "makefood");
    if (bar) bar->SetActive(planted);
    if (ripe) ripe->SetActive(false);
    if (!planted) return;
    const int left = home->GetNokori(idx);
    SetText(entry, "bar/Text", FarmLogic::TimeSpanText(left));
    if (left == 0 && ripe) {
        ripe->SetActive(true);
        SetText(ripe, "Text_makefoodname", TextManager::GetText(AllText::FarmMenu_Complete));
    }
}

void FarmSelectController::Update() {
    m_Sec += GlobalMgr::GetUnscaledDeltaTime();
    if (m_Sec < 1.0f) return;
    m_Sec = 0.0f;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) UpdateStatus(player->farmList);
}

void FarmSelectController::OnBackButton() {
    if (requestClose) requestClose();
}

engine::GameObject* FarmSelectController::Entry(int idx) const {
    return idx >= 0 && idx < static_cast<int>(listObjTbl.size()) ? listObjTbl[static_cast<size_t>(idx)].Get()
                                                                 : nullptr;
}
