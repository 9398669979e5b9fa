/*
 * Builds and runs the farm selection list. Awake makes the header and the hidden farm model, Open
 * shows them, and UpdatePlayerFarmInfoList fills the header's scroll grid with one entry for each
 * released farm. A slot in listObjTbl has the same index as its farm in the player's farm list,
 * and that index is also what farmHome is asked about, so the order of the list must match
 * throughout. Once a second Update rewrites the growth state of the entries. Choices and back
 * presses leave through farmSelectDelegate and requestClose, which the owner sets.
 */
#include "farm/FarmSelectController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "farm/FarmHomeMain.h"
#include "farm/FarmLogic.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UISetupObject.h"

namespace {

// A farm entry's own parts ("bar", "makefood") sit somewhere below its view.
engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name) {
    // A null root gives null, so callers can pass on the result of an earlier lookup unchecked.
    engine::Transform* t = root ? root->transform()->FindDeep(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(engine::GameObject* root, std::string_view name, const std::string& value) {
    if (engine::GameObject* go = FindDeep(root, name))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

}  // namespace

void FarmSelectController::Awake() {
    // Both views made below may be missing if their template doesn't load, so every later use of
    // listTop and backModel tests the reference first.
    RegisterUIComponents();
    if (engine::GameObject* go = engine::Template::Instantiate(farmModelTemplate, transform())) {
        backModel = go;
        // The model stays hidden until Open, and Close hides it again.
        go->SetActive(false);
    }
    engine::GameObject* top = engine::Template::Instantiate(listTopTemplate, transform());
    listTop = top ? top->GetComponent<SelectListTopViewController>() : nullptr;
    if (SelectListTopViewController* header = listTop.Get()) {
        // The header's plain and box buttons have no use in the farm list.
        header->SetButton01Enable(false);
        header->SetButton02Enable(false);
        header->SetBoxSummonButtonEnable(false);
        header->SetCharaImage(guideCharaSprite);
        header->SetCharaName(TextManager::GetText(AllText::HomeFarmTopNPCName));
        header->SetCharaComment(TextManager::GetText(AllText::HomeFarmTopNPCMessage));
    }
}

void FarmSelectController::Open(std::function<void()> onAnimationEnd) {
    if (engine::GameObject* model = backModel.Get()) model->SetActive(true);
    // With no header there is no animation to wait for, so the callback runs at once and a caller
    // waiting on it still goes on.
    if (SelectListTopViewController* header = listTop.Get())
        header->Open(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
    OpenMenuBG(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::FarmMenu_Title),
               engine::IfAlive(this, &FarmSelectController::OnBackButton));
}

void FarmSelectController::Close(std::function<void()> onAnimationEnd) {
    // Entries close without a callback; only the header reports the end of the animation. Slots of
    // closed farms are null and are passed over.
    for (auto& entry : listObjTbl)
        if (SelectListViewController* e = entry.Get()) e->Close(nullptr);
    if (SelectListTopViewController* header = listTop.Get())
        header->Close(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
    // The model goes at once, without waiting for the header's closing animation.
    if (engine::GameObject* model = backModel.Get()) model->SetActive(false);
}

void FarmSelectController::OpenMenuBG(eMonsterMenuBGIconType icon, const std::string& title,
                                      ButtonClickDelegate back) {
    MonsterMenuBGController* header = menuBGController.Get();
    // Without a menuBGController the title and back button are simply not set up, so the owner has
    // to assign it before calling Open.
    if (!header) return;
    header->SetInfo(icon, title, std::move(back), nullptr);
    header->SetBackButtonVisible(true);
    header->SetSortButtonVisible(false);
    header->SetSortButtonCaption("");
}

void FarmSelectController::UpdatePlayerFarmInfoList(
    const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList) {
    for (auto& entry : listObjTbl)
        if (SelectListViewController* e = entry.Get()) engine::Object::Destroy(e->gameObject());
    // Every farm gets a slot, closed ones a null one, so an index into the farm list can be used
    // here unchanged.
    listObjTbl.assign(farmList.size(), nullptr);
    // At least one column, since the index is divided by this below.
    const int cols = listCol < 1 ? 1 : listCol;
    // A part row counts, so the last farms sit inside the content.
    m_Rows = FarmLogic::GridRows(static_cast<int>(farmList.size()), cols);
    SelectListTopViewController* header = listTop.Get();
    ScrollRectSeparator* grid = header ? header->scrollRect() : nullptr;
    if (!grid || !grid->content()) return;
    grid->Init(m_Rows, cols, listSize, listOffset);
    for (size_t i = 0; i < farmList.size(); ++i) {
        const auto& farm = farmList[i];
        if (!farm || !farm->isRelease) continue;
        engine::GameObject* go = engine::Template::Instantiate(listTemplate, grid->content());
        SelectListViewController* entry = go ? go->GetComponent<SelectListViewController>() : nullptr;
        if (!entry) {
            // An instance without the expected controller is removed again, so it doesn't linger
            // in the grid; its slot stays null.
            if (go) engine::Object::Destroy(go);
            continue;
        }
        listObjTbl[i] = entry;
        const int index = static_cast<int>(i);
        // The cell comes from the farm's index, so a closed farm leaves its cell empty. With 3
        // columns, index 4 goes to row 1, column 1.
        grid->Add(index / cols, index % cols, entry->rectTransform());
        entry->SetButtonImage(listButtonSprite);
        auto master = FarmLogic::GetFarmMasterInfo(farm->farmID);
        entry->SetButtonCaption(master ? master->name : std::string());
        const int farmID = farm->farmID;
        entry->buttonClickDelegate = engine::IfAlive(this, [farmID](FarmSelectController& s) {
            // The back key goes off before the farm id is handed over; this class doesn't turn it
            // on again.
            BackBtnMgr::SetKeyEnable(false);
            if (s.farmSelectDelegate) s.farmSelectDelegate(farmID);
        });
        // Filled in right away, as Update may take up to a second to come round.
        UpdateEntry(index);
    }
}

// Uses only the length of the list; the state itself comes from farmHome by index.
void FarmSelectController::UpdateStatus(const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList) {
    for (size_t i = 0; i < farmList.size(); ++i) UpdateEntry(static_cast<int>(i));
}

void FarmSelectController::UpdateEntry(int idx) {
    engine::GameObject* entry = Entry(idx);
    FarmHomeMain* home = farmHome.Get();
    if (!entry || !home) return;
    const bool planted = home->ChkPlant(idx);
    engine::GameObject* bar = FindDeep(entry, "bar");
    engine::GameObject* ripe = FindDeep(entry, "makefood");
    if (bar) bar->SetActive(planted);
    // Hidden first, so an unplanted or still growing farm never keeps the mark of an earlier
    // harvest.
    if (ripe) ripe->SetActive(false);
    if (!planted) return;
    const int left = home->GetNokori(idx);
    if (bar) SetText(bar, "Text", FarmLogic::TimeSpanText(left));
    // A finished plant keeps its bar and shows the completion mark as well, until the farm no
    // longer counts as planted.
    if (left == 0 && ripe) {
        ripe->SetActive(true);
        SetText(ripe, "Text_makefoodname", TextManager::GetText(AllText::FarmMenu_Complete));
    }
}

void FarmSelectController::Update() {
    // Unscaled time, so the countdown keeps refreshing whatever the game's time scale is.
    m_Sec += GlobalMgr::GetUnscaledDeltaTime();
    if (m_Sec < 1.0f) return;
    m_Sec = 0.0f;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) UpdateStatus(player->farmList);
}

void FarmSelectController::OnBackButton() {
    if (requestClose) requestClose();
}

engine::GameObject* FarmSelectController::Entry(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(listObjTbl.size())) return nullptr;
    SelectListViewController* entry = listObjTbl[static_cast<size_t>(idx)].Get();
    return entry ? entry->gameObject() : nullptr;
}
