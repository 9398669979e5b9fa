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

namespace {

// Takes a monster from the base select through the tree, information, skill selects and
// confirmation to the evolution player. The path is driven by states on the menu's main machine,
// with loading and the request as sub-states. Requests from the screens are dropped unless the
// menu is in the state that expects them. The chosen evolution lives in evolutionMast and the
// monster it would give in afterMonsterInfo, which is built when a candidate is set, edited by the
// skill selects and read by the later screens. Back handlers are stacked as the flow goes deeper,
// and the m_BackBtn flags record which are pushed, so pushes, pops and flags must change together.
constexpr float kSingleGuideLineSpacing = 0.65f;
constexpr float kGuideLineSpacing = 1.0f;
// The warnings are up to three lines of ten glyphs; at the panels' usual size they wrap and are
// cut by the guide's rect. At this size the longest line lies within the monster's picture.
constexpr int kWarningFontSize = 16;
// Both decided skill lists are padded or cut to this length, with 0 in the unused slots, before
// they go to the confirmation and the request.
constexpr int kSkillSlotNum = 6;
// The three handlers above the information screen: the two skill selects' and the confirmation's.
constexpr int kHandlersAboveInfo = 3;
// How long after the evolution player opens its model turns into the evolved form.
constexpr float kEvolvedModelAfterSec = 4.8f;

std::string T(const char* key) {
    return TextManager::GetText(key);
}

// True once the evolved form's model has loaded. While the load sub-state runs this is false, so
// back, prev, next and decide are ignored and a second step cannot start on top of an unfinished
// one.
bool InEvolutionInfoDefault(MonsterMenuController& s) {
    return s.IsState<&MonsterMenuController::EvolutionInfoState>() &&
           s.IsSubState<&MonsterMenuController::EvolutionInfoDefaultState>();
}

// The default sub-state means the confirmation is waiting for an answer. During the request the
// sub-state differs, so OK, cancel and back do nothing and a double tap on OK sends one request.
bool InEvolutionConfirm(MonsterMenuController& s) {
    return s.IsState<&MonsterMenuController::EvolutionConfirmState>() &&
           s.IsSubState(FSM::StateFunc(&FSM::State_Default));
}

// Pops handlers without touching the flags that record them; the caller has to clear those flags
// itself.
void PopBack(int n) {
    for (int i = 0; i < n; ++i) BackBtnMgr::Pop();
}

// Level `k` of `levels`, 1 when the list is short.
int LevelAt(const std::vector<int>& levels, size_t k) {
    // With levels {3, 5}, k = 1 gives 5 and k = 2 gives 1, so a level list shorter than its skill
    // list is not read past its end.
    return k < levels.size() ? levels[k] : 1;
}

}  // namespace

// ---- base select

void MonsterMenuController::OnEvolutionMenuOpenRequest() {
    // Accepted from the main menu alone. The working fields are reset here, so nothing from an
    // earlier run, such as the state to return to, leaks into this one.
    if (!IsState<&MonsterMenuController::MainState>()) return;
    targetPlayerMonsterID = -1;
    evolutionMast = nullptr;
    evolutionMastList.clear();
    baseMonsterInfo = nullptr;
    afterMonsterInfo = PlayerMonsterInfo{};
    evolutionBaseMonsterSelectState = {};
    SetStateFunc(State<&MonsterMenuController::EvolutionBaseMonsterSelectState>());
}

// The flag passed with the back handler keeps it from being pushed again when the player returns
// here from the tree. The panels are marked after the list is opened, because the marks are
// written on the panels themselves.
void MonsterMenuController::EvolutionBaseMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
            engine::IfAlive(this, &MonsterMenuController::OnEvolutionBaseMonsterSelectBackRequest),
            &m_BackBtnEvolveBaseFlag,
            engine::IfAlive(this,
                            [](MonsterMenuController& s, int id) { s.OnEvolutionBaseMonsterSelect(id); }),
            false, false);
        if (MonsterListMenuController* list = listMenuController.Get())
            list->SetGuideText(T(AllText::HomeMonsterEvolutionBaseMonsterSelectGuideText));
        UpdateEvolutionBaseMonsterSelectMonsterListPanel();
    } else if (c == FSM::Case::Exit) {
        CloseMonsterList();
    }
}

// Each monster's way to evolve: none (not selectable), ready, or short of level, material or
// gold (marked, still selectable so the tree can be viewed).
void MonsterMenuController::UpdateEvolutionBaseMonsterSelectMonsterListPanel() {
    // Without a list or a working copy there is nothing to mark. Monsters that have no panel in
    // the list are skipped further down.
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        if (!panel) continue;
        const auto candidates =
            MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monster->monsterID);
        // A monster that no evolution starts from is the one case where the select button is
        // switched off. This branch and the two below each set text, colour, disable image and
        // button, so a panel's earlier mark does not show through.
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
            // Overwritten on each pass, so it belongs to the last candidate looked at. If the
            // first lacks materials and gold but the second has both, the walk ends on the second
            // and neither shortage is reported.
            shortOfGold = !PlayerLogic::IsPlayerMonsterEvolutionGold(*tmpPlayerInfo, *evolution);
            if (PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(
                    *tmpPlayerInfo, *evolution,
                    MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolution->monsterEvolutionID))) {
                shortOfMaterial = false;
                break;
            }
        }
        const auto master = MonsterLogic::MasterOf(*monster);
        // The monster has to be at its master's maximum level: 49 of 50 counts as short, 50 of 50
        // does not. When the master is unknown, no level shortage is reported.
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
        // The line break goes in front of the second and third warnings, so a single warning has
        // no empty line around it. The order is level, material, gold.
        for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
        panel->SetGuideTextColor(CostOverGuideTextColor);
        // One warning uses the tighter spacing of 0.65, two or three use 1.0.
        panel->SetGuideTextLineSpacing(lines.size() == 1 ? kSingleGuideLineSpacing : kGuideLineSpacing);
        panel->SetGuideText(text);
        if (MonsterThumbnailView* v = panel->view.Get(); v && v->guideText)
            v->guideText->fontSize = kWarningFontSize;
        panel->SetDisableImageVisible(true);
        panel->SetSelectButtonEnabled(true);
    }
}

// The flag is cleared together with the pop, so the next visit to the base select pushes its
// handler again.
void MonsterMenuController::OnEvolutionBaseMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuController::EvolutionBaseMonsterSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    m_BackBtnEvolveBaseFlag = false;
    SetStateFunc(State<&MonsterMenuController::MainState>());
}

void MonsterMenuController::OnEvolutionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::EvolutionBaseMonsterSelectState>()) return;
    ShowMonsterEvolutionTree(playerMonsterID);
}

// Shared entry to the tree from the base select and from the information screen. It does nothing
// while a state change is under way or when the tree is already the current state, and an id that
// is not in the working copy is ignored.
void MonsterMenuController::ShowMonsterEvolutionTree(int playerMonsterID) {
    if (IsChanging() || IsState<&MonsterMenuController::EvolutionAfterMonsterSelectState>()) return;
    auto base = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(playerMonsterID) : nullptr;
    if (!base) return;
    // The evolution window reads the base's master; a working copy may not carry it.
    if (!base->monsterMaster()) base->ResetMasterInfo();
    targetPlayerMonsterID = playerMonsterID;
    baseMonsterInfo = base;
    // Remembered so that back from the tree returns to whichever screen opened it. It must be read
    // before the change is requested, and the IsChanging test above keeps the in-between default
    // state from being stored as the return target.
    evolutionBaseMonsterSelectState = stateMachine.Curr();
    SetStateFunc(State<&MonsterMenuController::EvolutionAfterMonsterSelectState>());
}

// From the information screen: its header's sort button is the evolution button.
void MonsterMenuController::OnDescriptionEvolutionInfoRequest() {
    // The sub-state test drops the button while the information screen is in a sub-state other
    // than its default one. The monster is the one that screen is showing, held in
    // targetPlayerMonsterID.
    if (!IsState<&MonsterMenuController::MonsterDescriptionState>() ||
        !IsSubState<&MonsterMenuController::MonsterDescriptionDefaultState>())
        return;
    ShowMonsterEvolutionTree(targetPlayerMonsterID);
}

// ---- tree

void MonsterMenuController::EvolutionAfterMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        RequestFullScreen(false);
        OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                   engine::IfAlive(this, &MonsterMenuController::OnEvolutionAfterMonsterSelectBackRequest),
                   nullptr);
        // Coming back from the information screen finds the handler still on the stack with its
        // flag set, so it is not pushed twice.
        if (!m_BackBtnEvolveAfterStateFlag) {
            PushBack(engine::IfAlive(this, &MonsterMenuController::OnEvolutionAfterMonsterSelectBackRequest));
            m_BackBtnEvolveAfterStateFlag = true;
        }
        auto* tree = Create<MonsterEvolutionMonsterSelectController>(evolutionMonsterSelectPrefab, FarRoot());
        evolutionMonsterSelectController = tree;
        if (!tree || !baseMonsterInfo) return;
        tree->onSelect = engine::IfAlive(
            this, [](MonsterMenuController& s, int id) { s.OnEvolutionAfterMonsterSelect(id); });
        // The tree is given its base monster and its select handler before it opens.
        tree->SetBaseMonsterID(baseMonsterInfo->monsterID);
        tree->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseEvolutionTree();
    }
}

// Starts the closing and makes the state change wait for it. The task reports done once the
// reference is null, which happens in the close callback after the object is destroyed. With no
// tree open no task is added, so nothing holds the change back.
void MonsterMenuController::CloseEvolutionTree() {
    MonsterEvolutionMonsterSelectController* tree = evolutionMonsterSelectController.Get();
    if (!tree) return;
    // The task may be checked after the menu itself has gone, so it holds a reference that can
    // turn null, and a missing menu counts as done. The other close methods below use the same
    // pattern.
    engine::Ref<MonsterMenuController> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionMonsterSelectController; });
    tree->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (auto* t = s.evolutionMonsterSelectController.Get()) engine::Object::Destroy(t->gameObject());
        s.evolutionMonsterSelectController = nullptr;
    }));
}

void MonsterMenuController::OnEvolutionAfterMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuController::EvolutionAfterMonsterSelectState>()) return;
    // Returns to the remembered opener. The base select is the fallback when none was recorded, as
    // after the reset at the start of the flow.
    SetStateFunc(evolutionBaseMonsterSelectState
                     ? evolutionBaseMonsterSelectState
                     : State<&MonsterMenuController::EvolutionBaseMonsterSelectState>());
    BackBtnMgr::Pop();
    m_BackBtnEvolveAfterStateFlag = false;
    Cancel();
}

void MonsterMenuController::OnEvolutionAfterMonsterSelect(int monsterEvolutionID) {
    if (!IsState<&MonsterMenuController::EvolutionAfterMonsterSelectState>()) return;
    InitEvolutionAfterMonsterInfo(monsterEvolutionID);
    if (!evolutionMast) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionInfoState>());
}

// ---- the evolved monster

void MonsterMenuController::InitEvolutionAfterMonsterInfo(int monsterEvolutionID) {
    auto mast = MonsterLogic::GetMonsterEvolutionMasterInfo(monsterEvolutionID);
    if (!mast) return;
    evolutionMastList =
        MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(mast->beforeMonsterID);
    SetEvolutionMasterInfo(mast);
}

// Looks up and builds everything it needs before the first write, so an unknown monster, an
// unknown rarity or a failed creation leaves the previous evolution and evolved monster as they
// were.
void MonsterMenuController::SetEvolutionMasterInfo(MasterRef<MonsterEvolutionMasterInfo> mast) {
    if (!mast || !baseMonsterInfo) return;
    auto monsterMast = MonsterLogic::GetMonsterMasterInfo(mast->afterMonsterID);
    auto rarityMast =
        monsterMast ? MonsterLogic::GetMonsterRarityMasterInfo(monsterMast->rarity, monsterMast->subRarity)
                    : nullptr;
    if (!monsterMast || !rarityMast) return;
    // The evolved monster is made at level 1 under the base's user and monster ids, so it stands
    // for the same owned monster in its new form.
    auto made = PlayerLogic::CreatePlayerMonsterInfo(
        baseMonsterInfo->userID, baseMonsterInfo->playerMonsterID, 1, *monsterMast, *rarityMast);
    if (!made) return;
    evolutionMast = std::move(mast);
    // Starts from an empty record, so skills picked for an earlier candidate are dropped when the
    // player steps to another one. Going back from the confirmation does not pass through here and
    // keeps the picks.
    afterMonsterInfo = PlayerMonsterInfo{};
    made->CopyTo(afterMonsterInfo);
    // Set on the copy explicitly, because the load sub-state, the skill check and the screens ask
    // this record for its master.
    afterMonsterInfo.monsterMaster(monsterMast);
    afterMonsterInfo.buddyExp = baseMonsterInfo->buddyExp;
    InheritSkillLevel();
    InheritFeedEffect();
    // Runs last, when the master, skill levels and feed effects are already in the record it is
    // given.
    PlayerLogic::UpdatePlayerMonsterInfo(afterMonsterInfo, *monsterMast, *rarityMast);
}

// A skill the base has keeps the base's level; any other starts at 1.
void MonsterMenuController::InheritSkillLevel() {
    if (!baseMonsterInfo) return;
    auto inherit = [](const std::vector<int>& baseIDs, const std::vector<int>& baseLevels,
                      const std::vector<int>& ids, std::vector<int>& levels) {
        // Grows the level list to cover every skill and fills new entries with 1. It does not
        // shrink the list, so entries beyond the skill ids stay as they are.
        levels.resize(std::max(levels.size(), ids.size()), 1);
        for (size_t i = 0; i < ids.size(); ++i) {
            // An id of 0 is an empty slot. Without this test it would match an empty slot of the
            // base and take that slot's level.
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

void MonsterMenuController::InheritFeedEffect() {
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

// The list includes the current evolution, so a single entry means there is nothing to step to.
bool MonsterMenuController::IsOtherEvolutionCandidateExist() const {
    return evolutionMastList.size() > 1;
}

namespace {
// Finds the current evolution by its after monster and steps through the list as a ring. An empty
// list, no current evolution or one that is not in the list gives back the current one unchanged.
MasterRef<MonsterEvolutionMasterInfo> CandidateAt(
    const std::vector<MasterRef<MonsterEvolutionMasterInfo>>& list,
    const MasterRef<MonsterEvolutionMasterInfo>& now, int step) {
    const int n = static_cast<int>(list.size());
    if (n == 0 || !now) return now;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& e) { return e && e->afterMonsterID == now->afterMonsterID; });
    if (it == list.end()) return now;
    const int i = static_cast<int>(it - list.begin());
    // Adding n keeps the sum from going negative, since % would keep the sign. With three entries,
    // prev from index 0 is (0 + 3 - 1) % 3 = 2, and next from index 2 is (2 + 3 + 1) % 3 = 0.
    return list[static_cast<size_t>((i + n + step) % n)];
}
}  // namespace

MasterRef<MonsterEvolutionMasterInfo> MonsterMenuController::GetPrevEvolutionCandidate() const {
    return CandidateAt(evolutionMastList, evolutionMast, -1);
}

MasterRef<MonsterEvolutionMasterInfo> MonsterMenuController::GetNextEvolutionCandidate() const {
    return CandidateAt(evolutionMastList, evolutionMast, +1);
}

// ---- evolution information

void MonsterMenuController::EvolutionInfoState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::EvolutionInfoLoadState>());
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // The information window is created under the description's own root, so its closing
            // is started before the description's.
            CloseEvolutionInfo();
            CloseDescription();
            ReleaseMonsterDescriptionModel();
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
    }
}

// The evolved form's model, placed by the evolution view table; a step to another candidate
// gives back the share of the model shown before once the new one stands.
void MonsterMenuController::EvolutionInfoLoadState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    const auto master = afterMonsterInfo.monsterMaster();
    if (!master) {
        // With no master there is no model name to load, so the screen opens without waiting for a
        // model.
        subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::EvolutionInfoDefaultState>());
        return;
    }
    const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
    // Must be read before the load, which adds a share of its own. On a step to another candidate
    // the count goes from 1 to 2 with the load and back to 1 with the release in the callback,
    // leaving the one share that the state's exit gives back.
    const bool held = IsMonsterDescriptionModelExist();
    LoadMonsterDescriptionModel(id,
                                MonsterDataManager::Instance()->GetMonsterEvolutionViewMasterInfo(
                                    id.monsterModelCategory, id.generation),
                                eHomeMapModelType::MonsterDescription,
                                engine::IfAlive(this, [held](MonsterMenuController& s) {
                                    // The load can finish after the player has left the screen or
                                    // the sub-state has moved on, and must not open the
                                    // description then.
                                    if (!s.IsState<&MonsterMenuController::EvolutionInfoState>() ||
                                        !s.IsSubState<&MonsterMenuController::EvolutionInfoLoadState>())
                                        return;
                                    if (held) s.ReleaseMonsterDescriptionModel();
                                    s.subStateMachine.ChangeStateImmediate(
                                        s.State<&MonsterMenuController::EvolutionInfoDefaultState>());
                                }));
}

// Runs again after each step to another candidate, so it has to cope with screens and handlers
// that are already there: the back handler is guarded by its flag and the information window by
// its reference.
void MonsterMenuController::EvolutionInfoDefaultState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    RequestFullScreen(true);
    OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
               engine::IfAlive(this, &MonsterMenuController::OnEvolutionInfoBackRequest), nullptr);
    if (!m_BackBtnEvolveInfoFlag) {
        PushBack(engine::IfAlive(this, &MonsterMenuController::OnEvolutionInfoBackRequest));
        m_BackBtnEvolveInfoFlag = true;
    }
    // Left empty when there is a single candidate, so the description gets no handlers for
    // stepping.
    ButtonClickDelegate prev, next;
    if (IsOtherEvolutionCandidateExist()) {
        prev = engine::IfAlive(this, &MonsterMenuController::OnEvolutionInfoSelectPrev);
        next = engine::IfAlive(this, &MonsterMenuController::OnEvolutionInfoSelectNext);
    }
    OpenDescription(afterMonsterInfo, nullptr, nullptr, std::move(prev), std::move(next), nullptr);
    MonsterDescriptionController* d = descriptionController.Get();
    if (!d) return;
    d->SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode::Evolution);
    // A later stage of the tree is only a preview: no way forward from it.
    if (!baseMonsterInfo || !evolutionMast || baseMonsterInfo->monsterID != evolutionMast->beforeMonsterID)
        return;
    // Created when none is present; otherwise the existing window is refilled below with the new
    // candidate's materials and costs.
    if (!evolutionInfoController && d->evolveWindowRoot()) {
        evolutionInfoController =
            Create<MonsterEvolutionInfoController>(evolutionInfoPrefab, d->evolveWindowRoot());
        if (MonsterEvolutionInfoController* info = evolutionInfoController.Get())
            info->onDecide = engine::IfAlive(this, &MonsterMenuController::OnEvolutionInfoDecide);
    }
    MonsterEvolutionInfoController* info = evolutionInfoController.Get();
    if (!info || !tmpPlayerInfo) return;
    info->SetEvolutionInfo(
        *tmpPlayerInfo, *baseMonsterInfo, *evolutionMast,
        MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolutionMast->monsterEvolutionID));
    info->Open(nullptr);
}

void MonsterMenuController::CloseEvolutionInfo() {
    MonsterEvolutionInfoController* info = evolutionInfoController.Get();
    if (!info) return;
    engine::Ref<MonsterMenuController> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionInfoController; });
    info->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (auto* w = s.evolutionInfoController.Get()) engine::Object::Destroy(w->gameObject());
        s.evolutionInfoController = nullptr;
    }));
}

// The handler of the tree below stays on the stack, and its flag stays set, so the tree does not
// push another on re-entry.
void MonsterMenuController::OnEvolutionInfoBackRequest() {
    if (!InEvolutionInfoDefault(*this)) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionAfterMonsterSelectState>());
    BackBtnMgr::Pop();
    Cancel();
    m_BackBtnEvolveInfoFlag = false;
}

void MonsterMenuController::OnEvolutionInfoSelectPrev() {
    if (!InEvolutionInfoDefault(*this) || !IsOtherEvolutionCandidateExist()) return;
    // The evolved monster is rebuilt first, because the load sub-state takes the model name from
    // it. Entering that sub-state also blocks further input until the model stands.
    SetEvolutionMasterInfo(GetPrevEvolutionCandidate());
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::EvolutionInfoLoadState>());
}

void MonsterMenuController::OnEvolutionInfoSelectNext() {
    if (!InEvolutionInfoDefault(*this) || !IsOtherEvolutionCandidateExist()) return;
    SetEvolutionMasterInfo(GetNextEvolutionCandidate());
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::EvolutionInfoLoadState>());
}

void MonsterMenuController::OnEvolutionInfoDecide() {
    if (!InEvolutionInfoDefault(*this)) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionActiveSkillSelectState>());
}

// ---- skill selects

void MonsterMenuController::OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode mode) {
    // This screen is built in code instead of from a prefab. Anchors from 0 to 1 with a zero size
    // delta stretch it over its whole parent.
    engine::GameObject* go = engine::GameObject::Create("EvolutionSkillSelect", FarRoot());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* screen = go->AddComponent<MonsterEvolutionSkillSelectController>();
    evolutionSkillSelectController = screen;
    // One controller serves both selects; the mode decides which list is chosen and which handler
    // receives it.
    if (mode == eMonsterEvolutionSkillSelectMode::ActiveSkillSelect)
        screen->onDecide = engine::IfAlive(this, [](MonsterMenuController& s, const std::vector<int>& ids) {
            s.OnEvolutionActiveSkillDecide(ids);
        });
    else
        screen->onDecide = engine::IfAlive(this, [](MonsterMenuController& s, const std::vector<int>& ids) {
            s.OnEvolutionPassiveSkillDecide(ids);
        });
    // Both monsters are handed over before the screen opens, so that it has the base's skills and
    // the evolved form's to work with.
    if (baseMonsterInfo) screen->SetMonsterInfo(*baseMonsterInfo, afterMonsterInfo);
    screen->Open(mode, nullptr);
}

void MonsterMenuController::CloseEvolutionSkillSelect() {
    MonsterEvolutionSkillSelectController* screen = evolutionSkillSelectController.Get();
    if (!screen) return;
    engine::Ref<MonsterMenuController> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionSkillSelectController; });
    screen->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (auto* w = s.evolutionSkillSelectController.Get()) engine::Object::Destroy(w->gameObject());
        s.evolutionSkillSelectController = nullptr;
    }));
}

void MonsterMenuController::EvolutionActiveSkillSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionSkillSelectTitle),
                   engine::IfAlive(this, &MonsterMenuController::OnEvolutionActiveSkillSelectBackRequest),
                   nullptr);
        // Entered from the information screen; a return from the passive select finds it pushed.
        if (!m_BackBtnEvolveActiveFlag) {
            PushBack(engine::IfAlive(this, &MonsterMenuController::OnEvolutionActiveSkillSelectBackRequest));
            m_BackBtnEvolveActiveFlag = true;
        }
        OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode::ActiveSkillSelect);
        // The information state gives back its share on exit, so this state holds one of its own
        // for as long as the select is shown. The exit branch must release it exactly once.
        RetainMonsterDescriptionModel();
    } else if (c == FSM::Case::Exit) {
        ReleaseMonsterDescriptionModel();
        CloseEvolutionSkillSelect();
    }
}

void MonsterMenuController::ShowSkillEatError(const std::string& skillName) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) return;
    // The message window is shared and may be gone by the time OK is pressed, so the callback
    // holds a reference that can turn null.
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        engine::Format(T(AllText::HomeMonsterFeed_SkillEatError), skillName),
        UICommonMessageWindow::Size::LINE2,
        [ref] {
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
        },
        "", UICommonMessageWindow::BGMode::Attention);
}

// Stops at the first skill the evolved form cannot use, names it in a message and stays in this
// state, so the player can choose again with nothing stored. Ids without a skill master, such as
// empty slots, pass the check.
void MonsterMenuController::OnEvolutionActiveSkillDecide(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuController::EvolutionActiveSkillSelectState>()) return;
    const auto master = afterMonsterInfo.monsterMaster();
    for (int id : ids) {
        const auto skill = MonsterLogic::GetActiveSkillMasterInfo(id);
        if (skill && master && !MonsterLogic::IsActiveSkillAvailableToMonster(*skill, *master)) {
            ShowSkillEatError(skill->name);
            return;
        }
    }
    // Four chosen skills become those four ids followed by two zeros, and anything past the sixth
    // is dropped. The levels are then worked out again, because the ids have moved.
    afterMonsterInfo.activeSkillIDList.assign(kSkillSlotNum, 0);
    std::copy_n(ids.begin(), std::min<size_t>(ids.size(), kSkillSlotNum),
                afterMonsterInfo.activeSkillIDList.begin());
    InheritSkillLevel();
    SetStateFunc(State<&MonsterMenuController::EvolutionPassiveSkillSelectState>());
}

// Clearing the flag with the pop lets the next decide on the information screen push the handler
// afresh.
void MonsterMenuController::OnEvolutionActiveSkillSelectBackRequest() {
    if (!IsState<&MonsterMenuController::EvolutionActiveSkillSelectState>()) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionInfoState>());
    BackBtnMgr::Pop();
    m_BackBtnEvolveActiveFlag = false;
    Cancel();
}

void MonsterMenuController::EvolutionPassiveSkillSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        RequestFullScreen(true);
        OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionSkillSelectTitle),
                   engine::IfAlive(this, &MonsterMenuController::OnEvolutionPassiveSkillSelectBackRequest),
                   nullptr);
        // Needs no flag: this state is entered from the active select alone, and back from the
        // confirmation skips it, so its handler is not on the stack at this point.
        PushBack(engine::IfAlive(this, &MonsterMenuController::OnEvolutionPassiveSkillSelectBackRequest));
        OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode::PassiveSkillSelect);
        RetainMonsterDescriptionModel();
    } else if (c == FSM::Case::Exit) {
        ReleaseMonsterDescriptionModel();
        CloseEvolutionSkillSelect();
    }
}

// Stores the choice as the active select does, but without a check against the evolved form.
void MonsterMenuController::OnEvolutionPassiveSkillDecide(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuController::EvolutionPassiveSkillSelectState>()) return;
    afterMonsterInfo.passiveSkillIDList.assign(kSkillSlotNum, 0);
    std::copy_n(ids.begin(), std::min<size_t>(ids.size(), kSkillSlotNum),
                afterMonsterInfo.passiveSkillIDList.begin());
    InheritSkillLevel();
    SetStateFunc(State<&MonsterMenuController::EvolutionConfirmState>());
}

// The active select's handler and flag are left in place, which is why that state can skip its
// push when it is entered again.
void MonsterMenuController::OnEvolutionPassiveSkillSelectBackRequest() {
    if (!IsState<&MonsterMenuController::EvolutionPassiveSkillSelectState>()) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionActiveSkillSelectState>());
    BackBtnMgr::Pop();
    Cancel();
}

// ---- confirmation and request

void MonsterMenuController::EvolutionConfirmState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            RequestFullScreen(true);
            OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                       engine::IfAlive(this, &MonsterMenuController::OnEvolutionConfirmBackRequest), nullptr);
            PushBack(engine::IfAlive(this, &MonsterMenuController::OnEvolutionConfirmBackRequest));
            auto* confirm = Create<MonsterEvolutionConfirmController>(evolutionConfirmPrefab, FarRoot());
            evolutionConfirmController = confirm;
            if (confirm) {
                confirm->onOK = engine::IfAlive(this, &MonsterMenuController::OnEvolutionConfirmOK);
                confirm->onCancel = engine::IfAlive(this, &MonsterMenuController::OnEvolutionConfirmCancel);
                confirm->SetAfterMonsterInfo(afterMonsterInfo);
                confirm->Open(nullptr);
            }
            RetainMonsterDescriptionModel();
            // Opens the confirmation in the sub-state that accepts answers, whatever the sub
            // machine was doing before.
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        }
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // Drops the request sub-state on leaving, so that a late response is ignored by the
            // handler's state test.
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            ReleaseMonsterDescriptionModel();
            CloseEvolutionConfirm();
            break;
    }
}

void MonsterMenuController::CloseEvolutionConfirm() {
    MonsterEvolutionConfirmController* confirm = evolutionConfirmController.Get();
    if (!confirm) return;
    engine::Ref<MonsterMenuController> self(this);
    changeStateTask.push_back([self] { return !self || !self->evolutionConfirmController; });
    confirm->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (auto* w = s.evolutionConfirmController.Get()) engine::Object::Destroy(w->gameObject());
        s.evolutionConfirmController = nullptr;
    }));
}

// Jumps over both skill selects straight to the information screen, so their handlers go together
// with this one. The information screen's own handler stays, with its flag still set.
void MonsterMenuController::OnEvolutionConfirmBackRequest() {
    if (!InEvolutionConfirm(*this)) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionInfoState>());
    PopBack(kHandlersAboveInfo);
    m_BackBtnEvolveActiveFlag = false;
    Cancel();
}

// The same way out as back, but without the call to Cancel.
void MonsterMenuController::OnEvolutionConfirmCancel() {
    if (!InEvolutionConfirm(*this)) return;
    SetStateFunc(State<&MonsterMenuController::EvolutionInfoState>());
    PopBack(kHandlersAboveInfo);
    m_BackBtnEvolveActiveFlag = false;
}

void MonsterMenuController::OnEvolutionConfirmOK() {
    if (!InEvolutionConfirm(*this)) return;
    // The back key stays off while the request runs and, after a success, through the whole
    // evolution player. It is switched on again when the error message closes or the player ends.
    BackBtnMgr::SetKeyEnable(false);
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::EvolutionConfirmRequestState>());
}

void MonsterMenuController::EvolutionConfirmRequestState(FSM::Case c) {
    if (c != FSM::Case::Init || !evolutionMast) return;
    // The server gets the ids of the monster and the evolution and the two padded skill lists.
    // Levels are not sent.
    MonsterTransactionManager::Instance().EvolveMonster(
        targetPlayerMonsterID, evolutionMast->monsterEvolutionID, afterMonsterInfo.activeSkillIDList,
        afterMonsterInfo.passiveSkillIDList,
        engine::IfAlive(this, [](MonsterMenuController& s, const EvolveMonsterResponse& r) {
            s.OnEvolveMonsterResponse(r.Error);
        }));
}

void MonsterMenuController::OnEvolveMonsterResponse(eNetworkError error) {
    // A response counts only while the confirmation is still in its request sub-state.
    if (!IsState<&MonsterMenuController::EvolutionConfirmState>() ||
        !IsSubState<&MonsterMenuController::EvolutionConfirmRequestState>())
        return;
    if (error != eNetworkError::Success) {
        // Shown, then the confirmation answers again: OK retries, cancel and back lead out.
        ShowErrorMessage(engine::IfAlive(this, [](MonsterMenuController& s) {
            BackBtnMgr::SetKeyEnable(true);
            if (s.IsState<&MonsterMenuController::EvolutionConfirmState>())
                s.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
        }));
        return;
    }
    SetStateFunc(State<&MonsterMenuController::EvolutionPlayerState>());
}

// ---- evolution player

void MonsterMenuController::EvolutionPlayerState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            const auto& record = PlayerDataManager::Instance()->GetPlayerInfo();
            // The evolved monster is read from the stored record, while baseMonsterInfo still
            // points into the working copy, which has not been refreshed yet. That is how the
            // player can be given the monster both before and after.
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
            // Both models are decoded up front: the old form is loaded now, and the new one is
            // kept for the swap in the middle of the player.
            beforeModelIDMast = BattleTestParamLoader::DecodeModelName(beforeMast->modelName);
            afterModelIDMast = BattleTestParamLoader::DecodeModelName(afterMast->modelName);
            evolutionViewMast = data->GetMonsterDescriptionViewMasterInfo(
                afterModelIDMast.monsterModelCategory, afterModelIDMast.generation);
            LoadMonsterDescriptionModel(
                beforeModelIDMast,
                data->GetMonsterDescriptionViewMasterInfo(beforeModelIDMast.monsterModelCategory,
                                                          beforeModelIDMast.generation),
                eHomeMapModelType::Summon, engine::IfAlive(this, [evolved](MonsterMenuController& s) {
                    // The player opens once, when the old form's model stands; a callback that
                    // comes after the state has ended, or when a player already exists, does
                    // nothing.
                    if (!s.IsState<&MonsterMenuController::EvolutionPlayerState>() || s.evolutionPlayer)
                        return;
                    s.OpenEvolutionPlayer(*evolved);
                }));
            break;
        }
        case FSM::Case::Exec:
            if (MonsterEvolvePlayer* player = evolutionPlayer.Get()) {
                // The clock runs only while a player exists, so the time spent loading the model
                // does not count towards the swap.
                time += engine::Time::deltaTime();
                // The model turns into the evolved form once, while the player's flash covers it.
                if (time > kEvolvedModelAfterSec && count == 0) {
                    // The share count goes from 1 to 0 and back to 1 within this update. The
                    // unload check runs after the update, so it does not see the 0, and the exit
                    // below releases the remaining share.
                    ReleaseMonsterDescriptionModel();
                    LoadMonsterDescriptionModel(afterModelIDMast, evolutionViewMast,
                                                eHomeMapModelType::Summon, nullptr);
                    count = 1;
                }
                // The player reports its end through this member, which is polled here on each
                // update.
                if (player->Exit) CloseEvolutionPlayer();
            }
            break;
        case FSM::Case::Exit:
            if (requestMissionUpdate) requestMissionUpdate();
            // Destroyed at once, without a close effect or a task for the state change to wait
            // for.
            if (MonsterEvolvePlayer* player = evolutionPlayer.Get())
                engine::Object::Destroy(player->gameObject());
            evolutionPlayer = nullptr;
            ReleaseMonsterDescriptionModel();
            // Home shows its bars and header again.
            if (requestAllScreen) requestAllScreen(false);
            break;
    }
}

// Dereferences the base, the evolution and the working copy without a test, relying on the entry
// of the player state having checked them before it started the load.
void MonsterMenuController::OpenEvolutionPlayer(const PlayerMonsterInfo& evolved) {
    if (requestAllScreen) requestAllScreen(true);
    auto* player = Create<MonsterEvolvePlayer>(evolutionPlayerPrefab, FarRoot());
    evolutionPlayer = player;
    // If the player cannot be created, the flow still ends in the main menu with its handlers
    // popped and the back key on.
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
    // Both start from zero for each player, so a second evolution waits the full time and swaps
    // its model again.
    time = 0.0f;
    count = 0;
}

// Every handler the flow pushed goes, and those of the information screens when the tree was
// opened from there, so the home's handler is on top when the main menu shows.
void MonsterMenuController::CloseEvolutionPlayer() {
    // This guard makes a repeated call harmless once the state change has begun, so the handlers
    // are not popped twice.
    if (!IsState<&MonsterMenuController::EvolutionPlayerState>()) return;
    SetStateFunc(State<&MonsterMenuController::MainState>());
    BackBtnMgr::SetKeyEnable(true);
    // The two skill selects and the confirmation are certain to be on the stack here. From the
    // base select the base, tree and information flags add three, giving 6 pops; from the
    // information screen, tree and information plus both description flags give 7.
    int pops = kHandlersAboveInfo;
    for (bool* flag : {&m_BackBtnEvolveBaseFlag, &m_BackBtnEvolveAfterStateFlag, &m_BackBtnEvolveInfoFlag,
                       &m_BackBtnDescriptionFlag, &m_BackBtnDescriptionDefaultFlag}) {
        if (*flag) ++pops;
        *flag = false;
    }
    // Cleared apart from the loop because this handler is already among the fixed three; counting
    // its flag too would pop one handler too many.
    m_BackBtnEvolveActiveFlag = false;
    PopBack(pops);
}
