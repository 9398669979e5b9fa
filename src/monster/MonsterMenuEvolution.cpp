// The evolution menu of the monster menu: the base select with its shortage marks, the evolution
// tree, the evolution information with its candidates, the two skill selects, the confirmation,
// the request and the evolution player.
#include <algorithm>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

using Self = MonsterMenuController;

namespace {

constexpr float kSingleGuideLineSpacing = 0.65f;
constexpr float kGuideLineSpacing = 1.0f;
// The warnings are up to three lines of ten glyphs; at the panels' usual size they wrap and are
// cut by the guide's rect. At this size the longest line lies within the monster's picture.
constexpr int kWarningFontSize = 16;
constexpr int kSkillSlotNum = 6;
// The three handlers above the information screen: the two skill selects' and the confirmation's.
constexpr int kHandlersAboveInfo = 3;
// How long after the evolution player opens its model turns into the evolved form.
constexpr float kEvolvedModelAfterSec = 4.8f;

std::string T(const char* key) {
    return TextManager::GetText(key);
}

bool InEvolutionInfoDefault(Self& s) {
    return s.IsState<&Self::EvolutionInfoState>() && s.IsSubState<&Self::EvolutionInfoDefaultState>();
}

bool InEvolutionConfirm(Self& s) {
    return s.IsState<&Self::EvolutionConfirmState>() && s.IsSubState(FSM::StateFunc(&FSM::State_Default));
}

void PopBack(int n) {
    for (int i = 0; i < n; ++i) BackBtnMgr::Pop();
}

// Level `k` of `levels`, 1 when the list is short.
int LevelAt(const std::vector<int>& levels, size_t k) {
    return k < levels.size() ? levels[k] : 1;
}

}  // namespace

// ---- base select

void Self::OnEvolutionMenuOpenRequest() {
    if (!IsState<&Self::MainState>()) return;
    targetPlayerMonsterID = -1;
    evolutionMast = nullptr;
    evolutionMastList.clear();
    baseMonsterInfo = nullptr;
    afterMonsterInfo = PlayerMonsterInfo{};
    evolutionBaseMonsterSelectState = {};
    SetStateFunc(State<&Self::EvolutionBaseMonsterSelectState>());
}

void Self::EvolutionBaseMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
            engine::IfAlive(this, &Self::OnEvolutionBaseMonsterSelectBackRequest), &m_BackBtnEvolveBaseFlag,
            engine::IfAlive(this, [](Self& s, int id) { s.OnEvolutionBaseMonsterSelect(id); }), false, false);
        if (MonsterListMenuController* list = listMenuController.Get())
            list->SetGuideText(T(AllText::HomeMonsterEvolutionBaseMonsterSelectGuideText));
        UpdateEvolutionBaseMonsterSelectMonsterListPanel();
    } else if (c == FSM::Case::Exit) {
        CloseMonsterList();
    }
}

// Each monster's way to evolve: none (not selectable), ready, or short of level, material or
// gold (marked, still selectable so the tree can be viewed).
void Self::UpdateEvolutionBaseMonsterSelectMonsterListPanel() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        if (!panel) continue;
        const auto candidates =
            MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monster->monsterID);
        if (candidates.empty()) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(DefaultGuideTextColor);
            panel->SetDisableImageVisible(true);
            panel->SetSelectButtonEnabled(false);
            continue;
        }
        // The walk stops at the first candidate whose materials are held; the gold test is that
        // candidate's (the last one's when none passed).
        bool shortOfMaterial = true;
        bool shortOfGold = false;
        for (const auto& evolution : candidates) {
            if (!evolution) continue;
            shortOfGold = !PlayerLogic::IsPlayerMonsterEvolutionGold(*tmpPlayerInfo, *evolution);
            if (PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(
                    *tmpPlayerInfo, *evolution,
                    MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolution->monsterEvolutionID))) {
                shortOfMaterial = false;
                break;
            }
        }
        const auto master = MonsterLogic::MasterOf(*monster);
        const bool shortOfLevel = master && monster->level < master->maxLevel;
        if (!shortOfLevel && !shortOfMaterial && !shortOfGold) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(DefaultGuideTextColor);
            panel->SetDisableImageVisible(false);
            panel->SetSelectButtonEnabled(true);
            continue;
        }
        std::vector<std::string> lines;
        if (shortOfLevel)
            lines.push_back(T(AllText::HomeMonsterEvolutionBaseMonsterSelectWarningShortOfLevel));
        if (shortOfMaterial)
            lines.push_back(T(AllText::HomeMonsterEvolutionBaseMonsterSelectWarningShortOfMaterial));
        if (shortOfGold) lines.push_back(T(AllText::HomeMonsterEvolutionBaseMonsterSelectWarningShortOfGold));
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
        panel->SetGuideTextColor(CostOverGuideTextColor);
        panel->SetGuideTextLineSpacing(lines.size() == 1 ? kSingleGuideLineSpacing : kGuideLineSpacing);
        panel->SetGuideText(text);
        if (MonsterThumbnailView* v = panel->view.Get(); v && v->guideText)
            v->guideText->fontSize = kWarningFontSize;
        panel->SetDisableImageVisible(true);
        panel->SetSelectButtonEnabled(true);
    }
}

void Self::OnEvolutionBaseMonsterSelectBackRequest() {
    if (!IsState<&Self::EvolutionBaseMonsterSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    m_BackBtnEvolveBaseFlag = false;
    SetStateFunc(State<&Self::MainState>());
}

void Self::OnEvolutionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&Self::EvolutionBaseMonsterSelectState>()) return;
    ShowMonsterEvolutionTree(playerMonsterID);
}

void Self::ShowMonsterEvolutionTree(int playerMonsterID) {
    if (IsChanging() || IsState<&Self::EvolutionAfterMonsterSelectState>()) return;
    auto base = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(playerMonsterID) : nullptr;
    if (!base) return;
    // The evolution window reads the base's master; a working copy may not carry it.
    if (!base->monsterMaster()) base->ResetMasterInfo();
    targetPlayerMonsterID = playerMonsterID;
    baseMonsterInfo = base;
    evolutionBaseMonsterSelectState = stateMachine.Curr();
    SetStateFunc(State<&Self::EvolutionAfterMonsterSelectState>());
}

// From the information screen: its header's sort button is the evolution button.
void Self::OnDescriptionEvolutionInfoRequest() {
    if (!IsState<&Self::MonsterDescriptionState>() || !IsSubState<&Self::MonsterDescriptionDefaultState>())
        return;
    ShowMonsterEvolutionTree(targetPlayerMonsterID);
}

// ---- tree

void Self::EvolutionAfterMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        RequestFullScreen(false);
        OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                   engine::IfAlive(this, &Self::OnEvolutionAfterMonsterSelectBackRequest), nullptr);
        if (!m_BackBtnEvolveAfterStateFlag) {
            PushBack(engine::IfAlive(this, &Self::OnEvolutionAfterMonsterSelectBackRequest));
            m_BackBtnEvolveAfterStateFlag = true;
        }
        auto* tree = Create<MonsterEvolutionMonsterSelectController>(evolutionMonsterSelectPrefab, FarRoot());
        evolutionMonsterSelectController = tree;
        if (!tree || !baseMonsterInfo) return;
        tree->onSelect = engine::IfAlive(this, [](Self& s, int id) { s.OnEvolutionAfterMonsterSelect(id); });
        tree->SetBaseMonsterID(baseMonsterInfo->monsterID);
        tree->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseEvolutionTree();
    }
}

void Self::CloseEvolutionTree() {
    MonsterEvolutionMonsterSelectController* tree = evolutionMonsterSelectController.Get();
    if (!tree) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionMonsterSelectController; });
    tree->Close(engine::IfAlive(this, [](Self& s) {
        if (auto* t = s.evolutionMonsterSelectController.Get()) engine::Object::Destroy(t->gameObject());
        s.evolutionMonsterSelectController = nullptr;
    }));
}

void Self::OnEvolutionAfterMonsterSelectBackRequest() {
    if (!IsState<&Self::EvolutionAfterMonsterSelectState>()) return;
    SetStateFunc(evolutionBaseMonsterSelectState ? evolutionBaseMonsterSelectState
                                                 : State<&Self::EvolutionBaseMonsterSelectState>());
    BackBtnMgr::Pop();
    m_BackBtnEvolveAfterStateFlag = false;
    Cancel();
}

void Self::OnEvolutionAfterMonsterSelect(int monsterEvolutionID) {
    if (!IsState<&Self::EvolutionAfterMonsterSelectState>()) return;
    InitEvolutionAfterMonsterInfo(monsterEvolutionID);
    if (!evolutionMast) return;
    SetStateFunc(State<&Self::EvolutionInfoState>());
}

// ---- the evolved monster

void Self::InitEvolutionAfterMonsterInfo(int monsterEvolutionID) {
    auto mast = MonsterLogic::GetMonsterEvolutionMasterInfo(monsterEvolutionID);
    if (!mast) return;
    evolutionMastList =
        MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(mast->beforeMonsterID);
    SetEvolutionMasterInfo(mast);
}

void Self::SetEvolutionMasterInfo(MasterRef<MonsterEvolutionMasterInfo> mast) {
    if (!mast || !baseMonsterInfo) return;
    auto monsterMast = MonsterLogic::GetMonsterMasterInfo(mast->afterMonsterID);
    auto rarityMast =
        monsterMast ? MonsterLogic::GetMonsterRarityMasterInfo(monsterMast->rarity, monsterMast->subRarity)
                    : nullptr;
    if (!monsterMast || !rarityMast) return;
    auto made = PlayerLogic::CreatePlayerMonsterInfo(
        baseMonsterInfo->userID, baseMonsterInfo->playerMonsterID, 1, *monsterMast, *rarityMast);
    if (!made) return;
    evolutionMast = std::move(mast);
    afterMonsterInfo = PlayerMonsterInfo{};
    made->CopyTo(afterMonsterInfo);
    afterMonsterInfo.monsterMaster(monsterMast);
    afterMonsterInfo.buddyExp = baseMonsterInfo->buddyExp;
    InheritSkillLevel();
    InheritFeedEffect();
    PlayerLogic::UpdatePlayerMonsterInfo(afterMonsterInfo, *monsterMast, *rarityMast);
}

// A skill the base has keeps the base's level; any other starts at 1.
void Self::InheritSkillLevel() {
    if (!baseMonsterInfo) return;
    auto inherit = [](const std::vector<int>& baseIDs, const std::vector<int>& baseLevels,
                      const std::vector<int>& ids, std::vector<int>& levels) {
        levels.resize(std::max(levels.size(), ids.size()), 1);
        for (size_t i = 0; i < ids.size(); ++i) {
            auto at = ids[i] > 0 ? std::find(baseIDs.begin(), baseIDs.end(), ids[i]) : baseIDs.end();
            levels[i] =
                at != baseIDs.end() ? LevelAt(baseLevels, static_cast<size_t>(at - baseIDs.begin())) : 1;
        }
    };
    inherit(baseMonsterInfo->activeSkillIDList, baseMonsterInfo->activeSkillLevelList,
            afterMonsterInfo.activeSkillIDList, afterMonsterInfo.activeSkillLevelList);
    inherit(baseMonsterInfo->passiveSkillIDList, baseMonsterInfo->passiveSkillLevelList,
            afterMonsterInfo.passiveSkillIDList, afterMonsterInfo.passiveSkillLevelList);
}

void Self::InheritFeedEffect() {
    if (!baseMonsterInfo) return;
    const PlayerMonsterInfo& base = *baseMonsterInfo;
    afterMonsterInfo.feedEffectMaxHP = base.feedEffectMaxHP;
    afterMonsterInfo.feedEffectMaxAP = base.feedEffectMaxAP;
    afterMonsterInfo.feedEffectAtk = base.feedEffectAtk;
    afterMonsterInfo.feedEffectDef = base.feedEffectDef;
    afterMonsterInfo.feedEffectSpd = base.feedEffectSpd;
    afterMonsterInfo.feedEffectWis = base.feedEffectWis;
    afterMonsterInfo.feedEffectGut = base.feedEffectGut;
    afterMonsterInfo.feedEffectStatusAddCount = base.feedEffectStatusAddCount;
}

bool Self::IsOtherEvolutionCandidateExist() const {
    return evolutionMastList.size() > 1;
}

namespace {
MasterRef<MonsterEvolutionMasterInfo> CandidateAt(
    const std::vector<MasterRef<MonsterEvolutionMasterInfo>>& list,
    const MasterRef<MonsterEvolutionMasterInfo>& now, int step) {
    const int n = static_cast<int>(list.size());
    if (n == 0 || !now) return now;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& e) { return e && e->afterMonsterID == now->afterMonsterID; });
    if (it == list.end()) return now;
    const int i = static_cast<int>(it - list.begin());
    return list[static_cast<size_t>((i + n + step) % n)];
}
}  // namespace

MasterRef<MonsterEvolutionMasterInfo> Self::GetPrevEvolutionCandidate() const {
    return CandidateAt(evolutionMastList, evolutionMast, -1);
}

MasterRef<MonsterEvolutionMasterInfo> Self::GetNextEvolutionCandidate() const {
    return CandidateAt(evolutionMastList, evolutionMast, +1);
}

// ---- evolution information

void Self::EvolutionInfoState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            subStateMachine.ChangeStateImmediate(State<&Self::EvolutionInfoLoadState>());
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            CloseEvolutionInfo();
            CloseDescription();
            ReleaseMonsterDescriptionModel();
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
    }
}

// The evolved form's model, placed by the evolution view table; a step to another candidate
// gives back the share of the model shown before once the new one stands.
void Self::EvolutionInfoLoadState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    const auto master = afterMonsterInfo.monsterMaster();
    if (!master) {
        subStateMachine.ChangeStateImmediate(State<&Self::EvolutionInfoDefaultState>());
        return;
    }
    const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
    const bool held = IsMonsterDescriptionModelExist();
    LoadMonsterDescriptionModel(
        id,
        MonsterDataManager::Instance()->GetMonsterEvolutionViewMasterInfo(id.monsterModelCategory,
                                                                          id.generation),
        eHomeMapModelType::MonsterDescription, engine::IfAlive(this, [held](Self& s) {
            if (!s.IsState<&Self::EvolutionInfoState>() || !s.IsSubState<&Self::EvolutionInfoLoadState>())
                return;
            if (held) s.ReleaseMonsterDescriptionModel();
            s.subStateMachine.ChangeStateImmediate(s.State<&Self::EvolutionInfoDefaultState>());
        }));
}

void Self::EvolutionInfoDefaultState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    RequestFullScreen(true);
    OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
               engine::IfAlive(this, &Self::OnEvolutionInfoBackRequest), nullptr);
    if (!m_BackBtnEvolveInfoFlag) {
        PushBack(engine::IfAlive(this, &Self::OnEvolutionInfoBackRequest));
        m_BackBtnEvolveInfoFlag = true;
    }
    ButtonClickDelegate prev, next;
    if (IsOtherEvolutionCandidateExist()) {
        prev = engine::IfAlive(this, &Self::OnEvolutionInfoSelectPrev);
        next = engine::IfAlive(this, &Self::OnEvolutionInfoSelectNext);
    }
    OpenDescription(afterMonsterInfo, nullptr, nullptr, std::move(prev), std::move(next), nullptr);
    MonsterDescriptionController* d = descriptionController.Get();
    if (!d) return;
    d->SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode::Evolution);
    // A later stage of the tree is only a preview: no way forward from it.
    if (!baseMonsterInfo || !evolutionMast || baseMonsterInfo->monsterID != evolutionMast->beforeMonsterID)
        return;
    if (!evolutionInfoController && d->evolveWindowRoot()) {
        evolutionInfoController =
            Create<MonsterEvolutionInfoController>(evolutionInfoPrefab, d->evolveWindowRoot());
        if (MonsterEvolutionInfoController* info = evolutionInfoController.Get())
            info->onDecide = engine::IfAlive(this, &Self::OnEvolutionInfoDecide);
    }
    MonsterEvolutionInfoController* info = evolutionInfoController.Get();
    if (!info || !tmpPlayerInfo) return;
    info->SetEvolutionInfo(
        *tmpPlayerInfo, *baseMonsterInfo, *evolutionMast,
        MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolutionMast->monsterEvolutionID));
    info->Open(nullptr);
}

void Self::CloseEvolutionInfo() {
    MonsterEvolutionInfoController* info = evolutionInfoController.Get();
    if (!info) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionInfoController; });
    info->Close(engine::IfAlive(this, [](Self& s) {
        if (auto* w = s.evolutionInfoController.Get()) engine::Object::Destroy(w->gameObject());
        s.evolutionInfoController = nullptr;
    }));
}

void Self::OnEvolutionInfoBackRequest() {
    if (!InEvolutionInfoDefault(*this)) return;
    SetStateFunc(State<&Self::EvolutionAfterMonsterSelectState>());
    BackBtnMgr::Pop();
    Cancel();
    m_BackBtnEvolveInfoFlag = false;
}

void Self::OnEvolutionInfoSelectPrev() {
    if (!InEvolutionInfoDefault(*this) || !IsOtherEvolutionCandidateExist()) return;
    SetEvolutionMasterInfo(GetPrevEvolutionCandidate());
    subStateMachine.ChangeStateImmediate(State<&Self::EvolutionInfoLoadState>());
}

void Self::OnEvolutionInfoSelectNext() {
    if (!InEvolutionInfoDefault(*this) || !IsOtherEvolutionCandidateExist()) return;
    SetEvolutionMasterInfo(GetNextEvolutionCandidate());
    subStateMachine.ChangeStateImmediate(State<&Self::EvolutionInfoLoadState>());
}

void Self::OnEvolutionInfoDecide() {
    if (!InEvolutionInfoDefault(*this)) return;
    SetStateFunc(State<&Self::EvolutionActiveSkillSelectState>());
}

// ---- skill selects

void Self::OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode mode) {
    engine::GameObject* go = engine::GameObject::Create("EvolutionSkillSelect", FarRoot());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* screen = go->AddComponent<MonsterEvolutionSkillSelectController>();
    evolutionSkillSelectController = screen;
    if (mode == eMonsterEvolutionSkillSelectMode::ActiveSkillSelect)
        screen->onDecide = engine::IfAlive(
            this, [](Self& s, const std::vector<int>& ids) { s.OnEvolutionActiveSkillDecide(ids); });
    else
        screen->onDecide = engine::IfAlive(
            this, [](Self& s, const std::vector<int>& ids) { s.OnEvolutionPassiveSkillDecide(ids); });
    if (baseMonsterInfo) screen->SetMonsterInfo(*baseMonsterInfo, afterMonsterInfo);
    screen->Open(mode, nullptr);
}

void Self::CloseEvolutionSkillSelect() {
    MonsterEvolutionSkillSelectController* screen = evolutionSkillSelectController.Get();
    if (!screen) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionSkillSelectController; });
    screen->Close(engine::IfAlive(this, [](Self& s) {
        if (auto* w = s.evolutionSkillSelectController.Get()) engine::Object::Destroy(w->gameObject());
        s.evolutionSkillSelectController = nullptr;
    }));
}

void Self::EvolutionActiveSkillSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionSkillSelectTitle),
                   engine::IfAlive(this, &Self::OnEvolutionActiveSkillSelectBackRequest), nullptr);
        // Entered from the information screen; a return from the passive select finds it pushed.
        if (!m_BackBtnEvolveActiveFlag) {
            PushBack(engine::IfAlive(this, &Self::OnEvolutionActiveSkillSelectBackRequest));
            m_BackBtnEvolveActiveFlag = true;
        }
        OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode::ActiveSkillSelect);
        RetainMonsterDescriptionModel();
    } else if (c == FSM::Case::Exit) {
        ReleaseMonsterDescriptionModel();
        CloseEvolutionSkillSelect();
    }
}

void Self::ShowSkillEatError(const std::string& skillName) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) return;
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        engine::Format(T(AllText::HomeMonsterFeed_SkillEatError), skillName),
        UICommonMessageWindow::Size::LINE2,
        [ref] {
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
        },
        "", UICommonMessageWindow::BGMode::Attention);
}

void Self::OnEvolutionActiveSkillDecide(const std::vector<int>& ids) {
    if (!IsState<&Self::EvolutionActiveSkillSelectState>()) return;
    const auto master = afterMonsterInfo.monsterMaster();
    for (int id : ids) {
        const auto skill = MonsterLogic::GetActiveSkillMasterInfo(id);
        if (skill && master && !MonsterLogic::IsActiveSkillAvailableToMonster(*skill, *master)) {
            ShowSkillEatError(skill->name);
            return;
        }
    }
    afterMonsterInfo.activeSkillIDList.assign(kSkillSlotNum, 0);
    std::copy_n(ids.begin(), std::min<size_t>(ids.size(), kSkillSlotNum),
                afterMonsterInfo.activeSkillIDList.begin());
    InheritSkillLevel();
    SetStateFunc(State<&Self::EvolutionPassiveSkillSelectState>());
}

void Self::OnEvolutionActiveSkillSelectBackRequest() {
    if (!IsState<&Self::EvolutionActiveSkillSelectState>()) return;
    SetStateFunc(State<&Self::EvolutionInfoState>());
    BackBtnMgr::Pop();
    m_BackBtnEvolveActiveFlag = false;
    Cancel();
}

void Self::EvolutionPassiveSkillSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        RequestFullScreen(true);
        OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionSkillSelectTitle),
                   engine::IfAlive(this, &Self::OnEvolutionPassiveSkillSelectBackRequest), nullptr);
        PushBack(engine::IfAlive(this, &Self::OnEvolutionPassiveSkillSelectBackRequest));
        OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode::PassiveSkillSelect);
        RetainMonsterDescriptionModel();
    } else if (c == FSM::Case::Exit) {
        ReleaseMonsterDescriptionModel();
        CloseEvolutionSkillSelect();
    }
}

void Self::OnEvolutionPassiveSkillDecide(const std::vector<int>& ids) {
    if (!IsState<&Self::EvolutionPassiveSkillSelectState>()) return;
    afterMonsterInfo.passiveSkillIDList.assign(kSkillSlotNum, 0);
    std::copy_n(ids.begin(), std::min<size_t>(ids.size(), kSkillSlotNum),
                afterMonsterInfo.passiveSkillIDList.begin());
    InheritSkillLevel();
    SetStateFunc(State<&Self::EvolutionConfirmState>());
}

void Self::OnEvolutionPassiveSkillSelectBackRequest() {
    if (!IsState<&Self::EvolutionPassiveSkillSelectState>()) return;
    SetStateFunc(State<&Self::EvolutionActiveSkillSelectState>());
    BackBtnMgr::Pop();
    Cancel();
}

// ---- confirmation and request

void Self::EvolutionConfirmState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            RequestFullScreen(true);
            OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                       engine::IfAlive(this, &Self::OnEvolutionConfirmBackRequest), nullptr);
            PushBack(engine::IfAlive(this, &Self::OnEvolutionConfirmBackRequest));
            auto* confirm = Create<MonsterEvolutionConfirmController>(evolutionConfirmPrefab, FarRoot());
            evolutionConfirmController = confirm;
            if (confirm) {
                confirm->onOK = engine::IfAlive(this, &Self::OnEvolutionConfirmOK);
                confirm->onCancel = engine::IfAlive(this, &Self::OnEvolutionConfirmCancel);
                confirm->SetAfterMonsterInfo(afterMonsterInfo);
                confirm->Open(nullptr);
            }
            RetainMonsterDescriptionModel();
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        }
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            ReleaseMonsterDescriptionModel();
            CloseEvolutionConfirm();
            break;
    }
}

void Self::CloseEvolutionConfirm() {
    MonsterEvolutionConfirmController* confirm = evolutionConfirmController.Get();
    if (!confirm) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionConfirmController; });
    confirm->Close(engine::IfAlive(this, [](Self& s) {
        if (auto* w = s.evolutionConfirmController.Get()) engine::Object::Destroy(w->gameObject());
        s.evolutionConfirmController = nullptr;
    }));
}

void Self::OnEvolutionConfirmBackRequest() {
    if (!InEvolutionConfirm(*this)) return;
    SetStateFunc(State<&Self::EvolutionInfoState>());
    PopBack(kHandlersAboveInfo);
    m_BackBtnEvolveActiveFlag = false;
    Cancel();
}

void Self::OnEvolutionConfirmCancel() {
    if (!InEvolutionConfirm(*this)) return;
    SetStateFunc(State<&Self::EvolutionInfoState>());
    PopBack(kHandlersAboveInfo);
    m_BackBtnEvolveActiveFlag = false;
}

void Self::OnEvolutionConfirmOK() {
    if (!InEvolutionConfirm(*this)) return;
    BackBtnMgr::SetKeyEnable(false);
    subStateMachine.ChangeStateImmediate(State<&Self::EvolutionConfirmRequestState>());
}

void Self::EvolutionConfirmRequestState(FSM::Case c) {
    if (c != FSM::Case::Init || !evolutionMast) return;
    MonsterTransactionManager::Instance().EvolveMonster(
        targetPlayerMonsterID, evolutionMast->monsterEvolutionID, afterMonsterInfo.activeSkillIDList,
        afterMonsterInfo.passiveSkillIDList,
        engine::IfAlive(this,
                        [](Self& s, const EvolveMonsterResponse& r) { s.OnEvolveMonsterResponse(r.Error); }));
}

void Self::OnEvolveMonsterResponse(eNetworkError error) {
    if (!IsState<&Self::EvolutionConfirmState>() || !IsSubState<&Self::EvolutionConfirmRequestState>())
        return;
    if (error != eNetworkError::Success) {
        // Shown, then the confirmation answers again: OK retries, cancel and back lead out.
        ShowErrorMessage(engine::IfAlive(this, [](Self& s) {
            BackBtnMgr::SetKeyEnable(true);
            if (s.IsState<&Self::EvolutionConfirmState>())
                s.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
        }));
        return;
    }
    SetStateFunc(State<&Self::EvolutionPlayerState>());
}

// ---- evolution player

void Self::EvolutionPlayerState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            const auto& record = PlayerDataManager::Instance()->GetPlayerInfo();
            auto evolved = record ? record->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
            RequestFullScreen(false);
            const auto beforeMast = baseMonsterInfo ? baseMonsterInfo->monsterMaster() : nullptr;
            const auto afterMast = evolved ? evolved->monsterMaster() : nullptr;
            if (!evolved || !baseMonsterInfo || !evolutionMast || !tmpPlayerInfo || !beforeMast ||
                !afterMast) {
                // Nothing to stage: the evolution is done, so leave as the player's end would.
                CloseEvolutionPlayer();
                return;
            }
            MonsterDataManager* data = MonsterDataManager::Instance();
            beforeModelIDMast = BattleTestParamLoader::DecodeModelName(beforeMast->modelName);
            afterModelIDMast = BattleTestParamLoader::DecodeModelName(afterMast->modelName);
            evolutionViewMast = data->GetMonsterDescriptionViewMasterInfo(
                afterModelIDMast.monsterModelCategory, afterModelIDMast.generation);
            LoadMonsterDescriptionModel(
                beforeModelIDMast,
                data->GetMonsterDescriptionViewMasterInfo(beforeModelIDMast.monsterModelCategory,
                                                          beforeModelIDMast.generation),
                eHomeMapModelType::Summon, engine::IfAlive(this, [evolved](Self& s) {
                    if (!s.IsState<&Self::EvolutionPlayerState>() || s.evolutionPlayer) return;
                    s.OpenEvolutionPlayer(*evolved);
                }));
            break;
        }
        case FSM::Case::Exec:
            if (MonsterEvolvePlayer* player = evolutionPlayer.Get()) {
                time += engine::Time::deltaTime();
                // The model turns into the evolved form once, while the player's flash covers it.
                if (time > kEvolvedModelAfterSec && count == 0) {
                    ReleaseMonsterDescriptionModel();
                    LoadMonsterDescriptionModel(afterModelIDMast, evolutionViewMast,
                                                eHomeMapModelType::Summon, nullptr);
                    count = 1;
                }
                if (player->Exit) CloseEvolutionPlayer();
            }
            break;
        case FSM::Case::Exit:
            if (requestMissionUpdate) requestMissionUpdate();
            if (MonsterEvolvePlayer* player = evolutionPlayer.Get())
                engine::Object::Destroy(player->gameObject());
            evolutionPlayer = nullptr;
            ReleaseMonsterDescriptionModel();
            // Home shows its bars and header again.
            if (requestAllScreen) requestAllScreen(false);
            break;
    }
}

void Self::OpenEvolutionPlayer(const PlayerMonsterInfo& evolved) {
    if (requestAllScreen) requestAllScreen(true);
    auto* player = Create<MonsterEvolvePlayer>(evolutionPlayerPrefab, FarRoot());
    evolutionPlayer = player;
    if (!player) {
        CloseEvolutionPlayer();
        return;
    }
    engine::Transform* effects = monsterEffectRoot ? monsterEffectRoot.Get() : player->transform();
    player->Open(*baseMonsterInfo, evolved, *evolutionMast,
                 MonsterLogic::CalcMonsterEvolveBonusGold(*baseMonsterInfo),
                 MonsterLogic::CalcMonsterEvolveBonusRing(*baseMonsterInfo),
                 MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolutionMast->monsterEvolutionID),
                 effects, false, *tmpPlayerInfo);
    time = 0.0f;
    count = 0;
}

// Every handler the flow pushed goes, and those of the information screens when the tree was
// opened from there, so the home's handler is on top when the main menu shows.
void Self::CloseEvolutionPlayer() {
    if (!IsState<&Self::EvolutionPlayerState>()) return;
    SetStateFunc(State<&Self::MainState>());
    BackBtnMgr::SetKeyEnable(true);
    int pops = kHandlersAboveInfo;
    for (bool* flag : {&m_BackBtnEvolveBaseFlag, &m_BackBtnEvolveAfterStateFlag, &m_BackBtnEvolveInfoFlag,
                       &m_BackBtnDescriptionFlag, &m_BackBtnDescriptionDefaultFlag}) {
        if (*flag) ++pops;
        *flag = false;
    }
    m_BackBtnEvolveActiveFlag = false;
    PopBack(pops);
}
