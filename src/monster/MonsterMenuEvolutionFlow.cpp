/*
 * Runs the evolution branch of the monster menu, from picking a base monster through its evolution
 * tree, the evolved form, the skill choices and the confirmation to the request and the closing
 * animation. Each screen is a state function that opens its parts on Init and closes them on Exit,
 * while the screens' callbacks first check that their state is still current and then move the
 * menu on with SetStateFunc. The chosen evolution lives in evolutionMast, and afterMonsterInfo is
 * a local draft of the result that the skill screens edit and the request reads. Back handlers are
 * pushed on the way in and must be popped in the same number on the way out; flags record the ones
 * that may already be on the stack.
 */
#include "monster/MonsterMenuEvolutionFlow.h"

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

// Applies when a panel shows a single warning; two or three warnings use kGuideLineSpacing.
constexpr float kSingleGuideLineSpacing = 0.65f;
constexpr float kGuideLineSpacing = 1.0f;
// The warnings are up to three lines of ten glyphs; at the panels' usual size they wrap and are
// cut by the guide's rect. At this size the longest line lies within the monster's picture.
constexpr int kWarningFontSize = 16;
// Both skill ID lists are rebuilt to exactly this length on each decision, with 0 in the unused
// slots.
constexpr int kSkillSlotNum = 6;
// The three handlers above the information screen: the two skill selects' and the confirmation's.
constexpr int kHandlersAboveInfo = 3;
// How long after the evolution player opens its model turns into the evolved form.
constexpr float kEvolvedModelAfterSec = 4.8f;

std::string T(const char* key) {
    return TextManager::GetText(key);
}

// Gate for the information screen's buttons. While a model is loading the sub state is
// EvolutionInfoLoadState, so back, prev, next and decide do nothing until the load has finished.
bool InEvolutionInfoDefault(MonsterMenuEvolutionFlow& s) {
    return s.IsState<&MonsterMenuEvolutionFlow::EvolutionInfoState>() &&
           s.IsSubState<&MonsterMenuEvolutionFlow::EvolutionInfoDefaultState>();
}

// Gate for the confirmation's buttons. OK moves the sub state to EvolutionConfirmRequestState, so
// a second OK, a cancel or a back is ignored until an error puts State_Default back.
bool InEvolutionConfirm(MonsterMenuEvolutionFlow& s) {
    return s.IsState<&MonsterMenuEvolutionFlow::EvolutionConfirmState>() &&
           s.IsSubState(FSM::StateFunc(&FSM::State_Default));
}

// Removes the top n handlers without looking at whose they are, so the caller must know exactly
// how many of its own lie on top.
void PopBack(int n) {
    for (int i = 0; i < n; ++i) BackBtnMgr::Pop();
}

// Level `k` of `levels`, 1 when the list is short.
int LevelAt(const std::vector<int>& levels, size_t k) {
    return k < levels.size() ? levels[k] : 1;
}

}  // namespace

// ---- base select

void MonsterMenuEvolutionFlow::OnEvolutionMenuOpenRequest() {
    if (!IsState<&MonsterMenuController::MainState>()) return;
    // Wipes what an earlier run left behind. The stored return state is cleared too, so a tree
    // opened without one goes back to the base list.
    m_Menu.targetPlayerMonsterID = -1;
    evolutionMast = nullptr;
    evolutionMastList.clear();
    m_Menu.baseMonsterInfo = nullptr;
    afterMonsterInfo = PlayerMonsterInfo{};
    evolutionBaseMonsterSelectState = {};
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionBaseMonsterSelectState>());
}

// Leaving for the tree closes the list but leaves its back handler on the stack, and coming back
// runs Init again. The flag's address goes along with the back handler; the flow itself only
// clears that flag, in the back request and in CloseEvolutionPlayer.
void MonsterMenuEvolutionFlow::EvolutionBaseMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
            IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionBaseMonsterSelectBackRequest),
            &m_BackBtnEvolveBaseFlag,
            IfAlive([](MonsterMenuEvolutionFlow& s, int id) { s.OnEvolutionBaseMonsterSelect(id); }), false,
            false);
        if (MonsterListMenuController* list = m_Menu.listMenuController.Get())
            list->SetGuideText(T(AllText::HomeMonsterEvolutionBaseMonsterSelectGuideText));
        // Has to follow the opening of the list, because the panels are looked up through
        // listMenuController.
        UpdateEvolutionBaseMonsterSelectMonsterListPanel();
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseMonsterList();
    }
}

// Each monster's way to evolve: none (not selectable), ready, or short of level, material or
// gold (marked, still selectable so the tree can be viewed).
void MonsterMenuEvolutionFlow::UpdateEvolutionBaseMonsterSelectMonsterListPanel() {
    MonsterListMenuController* list = m_Menu.listMenuController.Get();
    if (!list || !m_Menu.tmpPlayerInfo) return;
    for (const auto& monster : m_Menu.tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        // Panels are found by playerMonsterID, so a monster the list has no panel for is passed
        // over.
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        if (!panel) continue;
        const auto candidates =
            MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monster->monsterID);
        if (candidates.empty()) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(m_Menu.DefaultGuideTextColor);
            panel->SetDisableImageVisible(true);
            panel->SetSelectButtonEnabled(false);
            continue;
        }
        // The walk stops at the first candidate whose materials are held; the gold test is that
        // candidate's (the last one's when none passed).
        bool shortOfMaterial = true;
        // Example with two candidates: if the first lacks materials and the second has them, the
        // loop stops at the second, shortOfMaterial is false and shortOfGold is the second's
        // result, whatever the first one gave. If neither has its materials, both warnings can
        // appear, with the gold test of the second.
        bool shortOfGold = false;
        for (const auto& evolution : candidates) {
            if (!evolution) continue;
            shortOfGold = !PlayerLogic::IsPlayerMonsterEvolutionGold(*m_Menu.tmpPlayerInfo, *evolution);
            if (PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(
                    *m_Menu.tmpPlayerInfo, *evolution,
                    MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolution->monsterEvolutionID))) {
                shortOfMaterial = false;
                break;
            }
        }
        const auto master = MonsterLogic::MasterOf(*monster);
        // The level must have reached the master's maximum: with maxLevel 40, level 39 is short
        // and level 40 is not. A monster without a master gets no level warning.
        const bool shortOfLevel = master && monster->level < master->maxLevel;
        if (!shortOfLevel && !shortOfMaterial && !shortOfGold) {
            // The panel is set back in full, since it may still show warnings from an earlier
            // update.
            panel->SetGuideText("");
            panel->SetGuideTextColor(m_Menu.DefaultGuideTextColor);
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
        // The break is put in front of a line only when text is already there, so two warnings are
        // joined by one newline and none trails at the end.
        for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
        panel->SetGuideTextColor(m_Menu.CostOverGuideTextColor);
        panel->SetGuideTextLineSpacing(lines.size() == 1 ? kSingleGuideLineSpacing : kGuideLineSpacing);
        panel->SetGuideText(text);
        if (MonsterThumbnailView* v = panel->view.Get(); v && v->guideText)
            v->guideText->fontSize = kWarningFontSize;
        panel->SetDisableImageVisible(true);
        panel->SetSelectButtonEnabled(true);
    }
}

void MonsterMenuEvolutionFlow::OnEvolutionBaseMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionBaseMonsterSelectState>()) return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    // Cleared together with the pop; if it stayed true, CloseEvolutionPlayer would later count a
    // handler that is already gone.
    m_BackBtnEvolveBaseFlag = false;
    m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
}

void MonsterMenuEvolutionFlow::OnEvolutionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionBaseMonsterSelectState>()) return;
    ShowMonsterEvolutionTree(playerMonsterID);
}

// Common entry for the base list and the information screen. It refuses to run while the tree is
// already the current state, because the tree would then be stored as its own return target and
// back could not leave it.
void MonsterMenuEvolutionFlow::ShowMonsterEvolutionTree(int playerMonsterID) {
    if (m_Menu.IsChanging() || IsState<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>()) return;
    auto base = m_Menu.tmpPlayerInfo ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(playerMonsterID)
                                     : nullptr;
    // Nothing has been written up to here, so a failed lookup leaves the earlier target and base
    // as they were.
    if (!base) return;
    // The evolution window reads the base's master; a working copy may not carry it.
    if (!base->monsterMaster()) base->ResetMasterInfo();
    m_Menu.targetPlayerMonsterID = playerMonsterID;
    m_Menu.baseMonsterInfo = base;
    // Must be read before SetStateFunc: it remembers the screen the tree was opened from, which
    // OnEvolutionAfterMonsterSelectBackRequest goes back to.
    evolutionBaseMonsterSelectState = m_Menu.stateMachine.Curr();
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
}

// From the information screen: its header's sort button is the evolution button.
void MonsterMenuEvolutionFlow::OnDescriptionEvolutionInfoRequest() {
    if (!IsState<&MonsterMenuInfoFlow::MonsterDescriptionState>() ||
        !IsSubState<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>())
        return;
    // Called while the information screen is current, so that screen's state is what gets stored
    // and the tree's back leads there instead of to the base list.
    ShowMonsterEvolutionTree(m_Menu.targetPlayerMonsterID);
}

// ---- tree

void MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.RequestFullScreen(false);
        m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                          IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionAfterMonsterSelectBackRequest),
                          nullptr);
        // Coming back from the evolved form's screen runs Init again with this handler still on
        // the stack. Without the flag a second copy would be pushed, and one back would not remove
        // both.
        if (!m_BackBtnEvolveAfterStateFlag) {
            m_Menu.PushBack(IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionAfterMonsterSelectBackRequest));
            m_BackBtnEvolveAfterStateFlag = true;
        }
        auto* tree = m_Menu.Create<MonsterEvolutionMonsterSelectController>(
            m_Menu.evolutionMonsterSelectPrefab, m_Menu.FarRoot());
        evolutionMonsterSelectController = tree;
        if (!tree || !m_Menu.baseMonsterInfo) return;
        // The callback and the base ID are in place before Open. If there is no base, the tree
        // object is left unopened until Exit closes it.
        tree->onSelect =
            IfAlive([](MonsterMenuEvolutionFlow& s, int id) { s.OnEvolutionAfterMonsterSelect(id); });
        tree->SetBaseMonsterID(m_Menu.baseMonsterInfo->monsterID);
        tree->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseEvolutionTree();
    }
}

void MonsterMenuEvolutionFlow::CloseEvolutionTree() {
    CloseAndWait(&MonsterMenuEvolutionFlow::evolutionMonsterSelectController);
}

void MonsterMenuEvolutionFlow::OnEvolutionAfterMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>()) return;
    // The stored state decides where back leads; the base list is the fallback when nothing was
    // stored.
    m_Menu.SetStateFunc(evolutionBaseMonsterSelectState
                            ? evolutionBaseMonsterSelectState
                            : State<&MonsterMenuEvolutionFlow::EvolutionBaseMonsterSelectState>());
    BackBtnMgr::Pop();
    m_BackBtnEvolveAfterStateFlag = false;
    m_Menu.Cancel();
}

void MonsterMenuEvolutionFlow::OnEvolutionAfterMonsterSelect(int monsterEvolutionID) {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>()) return;
    InitEvolutionAfterMonsterInfo(monsterEvolutionID);
    if (!evolutionMast) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
}

// ---- the evolved monster

void MonsterMenuEvolutionFlow::InitEvolutionAfterMonsterInfo(int monsterEvolutionID) {
    // The list is filled with all evolutions that share the chosen entry's before form, so prev
    // and next step between alternatives and not along the tree. If form 10 can become 11 or 12,
    // choosing 12 puts both entries in the list.
    auto mast = MonsterLogic::GetMonsterEvolutionMasterInfo(monsterEvolutionID);
    if (!mast) return;
    evolutionMastList =
        MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(mast->beforeMonsterID);
    SetEvolutionMasterInfo(mast);
}

// Builds the draft of the evolved monster. Everything that can fail is looked up first, and a
// failure returns before any member is written, so evolutionMast and afterMonsterInfo keep
// describing the same evolution.
void MonsterMenuEvolutionFlow::SetEvolutionMasterInfo(MasterRef<MonsterEvolutionMasterInfo> mast) {
    if (!mast || !m_Menu.baseMonsterInfo) return;
    auto monsterMast = MonsterLogic::GetMonsterMasterInfo(mast->afterMonsterID);
    auto rarityMast =
        monsterMast ? MonsterLogic::GetMonsterRarityMasterInfo(monsterMast->rarity, monsterMast->subRarity)
                    : nullptr;
    if (!monsterMast || !rarityMast) return;
    // The draft keeps the base's user ID and playerMonsterID: the evolved form takes the place of
    // the same owned monster.
    auto made = PlayerLogic::CreatePlayerMonsterInfo(m_Menu.baseMonsterInfo->userID,
                                                     m_Menu.baseMonsterInfo->playerMonsterID, 1, *monsterMast,
                                                     *rarityMast);
    if (!made) return;
    evolutionMast = std::move(mast);
    // Reset before the copy so that nothing from the candidate shown before, chosen skills
    // included, can remain in the draft.
    afterMonsterInfo = PlayerMonsterInfo{};
    made->CopyTo(afterMonsterInfo);
    // Set explicitly because later steps read the master from the draft: the model load takes the
    // model name from it, and the active skill decision tests availability against it.
    afterMonsterInfo.monsterMaster(monsterMast);
    afterMonsterInfo.buddyExp = m_Menu.baseMonsterInfo->buddyExp;
    InheritSkillLevel();
    InheritFeedEffect();
    // Comes last, so that it works on a draft which already holds the inherited skill levels and
    // feed effects.
    PlayerLogic::UpdatePlayerMonsterInfo(afterMonsterInfo, *monsterMast, *rarityMast);
}

// A skill the base has keeps the base's level; any other starts at 1.
void MonsterMenuEvolutionFlow::InheritSkillLevel() {
    if (!m_Menu.baseMonsterInfo) return;
    // Levels are matched by skill ID and not by slot. With base IDs {5, 9} at levels {3, 7} and
    // draft IDs {9, 4, 0}, the draft's levels become {7, 1, 1}.
    auto inherit = [](const std::vector<int>& baseIDs, const std::vector<int>& baseLevels,
                      const std::vector<int>& ids, std::vector<int>& levels) {
        // Only ever grows the list, so that every index of ids can be written below; level entries
        // beyond the IDs are left as they are.
        levels.resize(std::max(levels.size(), ids.size()), 1);
        for (size_t i = 0; i < ids.size(); ++i) {
            // An ID of 0 is an empty slot. Without the test it would match an empty slot of the
            // base and take over the level stored there.
            auto at = ids[i] > 0 ? std::find(baseIDs.begin(), baseIDs.end(), ids[i]) : baseIDs.end();
            levels[i] =
                at != baseIDs.end() ? LevelAt(baseLevels, static_cast<size_t>(at - baseIDs.begin())) : 1;
        }
    };
    inherit(m_Menu.baseMonsterInfo->activeSkillIDList, m_Menu.baseMonsterInfo->activeSkillLevelList,
            afterMonsterInfo.activeSkillIDList, afterMonsterInfo.activeSkillLevelList);
    inherit(m_Menu.baseMonsterInfo->passiveSkillIDList, m_Menu.baseMonsterInfo->passiveSkillLevelList,
            afterMonsterInfo.passiveSkillIDList, afterMonsterInfo.passiveSkillLevelList);
}

// CreatePlayerMonsterInfo is given nothing of the base but its two IDs, so what feeding added has
// to be carried over field by field. A new feed field needs a line here, or the draft will not
// show it.
void MonsterMenuEvolutionFlow::InheritFeedEffect() {
    if (!m_Menu.baseMonsterInfo) return;
    const PlayerMonsterInfo& base = *m_Menu.baseMonsterInfo;
    afterMonsterInfo.feedEffectMaxHP = base.feedEffectMaxHP;
    afterMonsterInfo.feedEffectMaxAP = base.feedEffectMaxAP;
    afterMonsterInfo.feedEffectAtk = base.feedEffectAtk;
    afterMonsterInfo.feedEffectDef = base.feedEffectDef;
    afterMonsterInfo.feedEffectSpd = base.feedEffectSpd;
    afterMonsterInfo.feedEffectWis = base.feedEffectWis;
    afterMonsterInfo.feedEffectGut = base.feedEffectGut;
    afterMonsterInfo.feedEffectStatusAddCount = base.feedEffectStatusAddCount;
}

// The list contains the current candidate as well, so one entry means there is nothing to step to.
bool MonsterMenuEvolutionFlow::IsOtherEvolutionCandidateExist() const {
    return evolutionMastList.size() > 1;
}

namespace {
// Finds the current candidate by its evolved form and steps around the list as a ring. An empty
// list, a null current entry or one that is not in the list gives the current entry back.
MasterRef<MonsterEvolutionMasterInfo> CandidateAt(
    const std::vector<MasterRef<MonsterEvolutionMasterInfo>>& list,
    const MasterRef<MonsterEvolutionMasterInfo>& now, int step) {
    const int n = static_cast<int>(list.size());
    if (n == 0 || !now) return now;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& e) { return e && e->afterMonsterID == now->afterMonsterID; });
    if (it == list.end()) return now;
    const int i = static_cast<int>(it - list.begin());
    // Adding n keeps the dividend from going negative, since in C++ -1 % 3 is -1 and no valid
    // index. With three candidates, stepping back from index 0 gives (0 + 3 - 1) % 3 = 2, and
    // stepping on from index 2 gives (2 + 3 + 1) % 3 = 0.
    return list[static_cast<size_t>((i + n + step) % n)];
}
}  // namespace

MasterRef<MonsterEvolutionMasterInfo> MonsterMenuEvolutionFlow::GetPrevEvolutionCandidate() const {
    return CandidateAt(evolutionMastList, evolutionMast, -1);
}

MasterRef<MonsterEvolutionMasterInfo> MonsterMenuEvolutionFlow::GetNextEvolutionCandidate() const {
    return CandidateAt(evolutionMastList, evolutionMast, +1);
}

// ---- evolution information

void MonsterMenuEvolutionFlow::EvolutionInfoState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Each entry starts with the load, also when coming back from a skill select or the
            // confirmation, because Exit has given the model back.
            m_Menu.subStateMachine.ChangeStateImmediate(
                State<&MonsterMenuEvolutionFlow::EvolutionInfoLoadState>());
            break;
        case FSM::Case::Exec:
            m_Menu.subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            CloseEvolutionInfo();
            m_Menu.CloseDescription();
            // Returns the share that the load sub state took. The skill selects and the
            // confirmation each take a share of their own on Init and return it on Exit.
            m_Menu.ReleaseMonsterDescriptionModel();
            // The sub state machine is shared by the whole menu, so it is left idle and no
            // evolution sub state stays current under the next screen.
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
    }
}

// The evolved form's model, placed by the evolution view table; a step to another candidate
// gives back the share of the model shown before once the new one stands.
void MonsterMenuEvolutionFlow::EvolutionInfoLoadState(FSM::Case c) {
    // All the work happens on Init; after that the sub state just waits for the load callback to
    // move it on.
    if (c != FSM::Case::Init) return;
    const auto master = afterMonsterInfo.monsterMaster();
    // Without a master there is no model name to load, so the screen opens without waiting for a
    // model.
    if (!master) {
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuEvolutionFlow::EvolutionInfoDefaultState>());
        return;
    }
    const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
    // Read before the load starts, because the callback could no longer tell whether a model was
    // there beforehand. It is false on entry from another screen, when nothing is to be released,
    // and true on a step to another candidate.
    const bool held = m_Menu.IsMonsterDescriptionModelExist();
    m_Menu.LoadMonsterDescriptionModel(
        id,
        MonsterDataManager::Instance()->GetMonsterEvolutionViewMasterInfo(id.monsterModelCategory,
                                                                          id.generation),
        eHomeMapModelType::MonsterDescription, IfAlive([held](MonsterMenuEvolutionFlow& s) {
            if (!s.IsState<&MonsterMenuEvolutionFlow::EvolutionInfoState>() ||
                !s.IsSubState<&MonsterMenuEvolutionFlow::EvolutionInfoLoadState>())
                return;
            if (held) s.m_Menu.ReleaseMonsterDescriptionModel();
            s.m_Menu.subStateMachine.ChangeStateImmediate(
                s.State<&MonsterMenuEvolutionFlow::EvolutionInfoDefaultState>());
        }));
}

void MonsterMenuEvolutionFlow::EvolutionInfoDefaultState(FSM::Case c) {
    // Init runs again after each prev or next step, so everything below has to cope with a screen
    // that is already open.
    if (c != FSM::Case::Init) return;
    m_Menu.RequestFullScreen(true);
    m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                      IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionInfoBackRequest), nullptr);
    // One handler serves the whole visit, however many candidates are stepped through.
    if (!m_BackBtnEvolveInfoFlag) {
        m_Menu.PushBack(IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionInfoBackRequest));
        m_BackBtnEvolveInfoFlag = true;
    }
    // Both stay empty when there is a single candidate, so the description screen gets no action
    // for stepping.
    ButtonClickDelegate prev, next;
    if (IsOtherEvolutionCandidateExist()) {
        prev = IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionInfoSelectPrev);
        next = IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionInfoSelectNext);
    }
    m_Menu.OpenDescription(afterMonsterInfo, nullptr, nullptr, std::move(prev), std::move(next), nullptr);
    MonsterDescriptionController* d = m_Menu.descriptionController.Get();
    if (!d) return;
    d->SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode::Evolution);
    // A later stage of the tree is only a preview: no way forward from it.
    if (!m_Menu.baseMonsterInfo || !evolutionMast ||
        m_Menu.baseMonsterInfo->monsterID != evolutionMast->beforeMonsterID)
        return;
    // Reached when the evolution starts from the base's own form. In a chain 10, 11, 12 with base
    // 10, the entry from 10 to 11 gets here and the one from 11 to 12 does not. The window is
    // created once and refilled on each step; all candidates share one before form, so stepping
    // cannot turn it into a preview.
    if (!evolutionInfoController && d->evolveWindowRoot()) {
        evolutionInfoController =
            m_Menu.Create<MonsterEvolutionInfoController>(m_Menu.evolutionInfoPrefab, d->evolveWindowRoot());
        if (MonsterEvolutionInfoController* info = evolutionInfoController.Get())
            info->onDecide = IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionInfoDecide);
    }
    MonsterEvolutionInfoController* info = evolutionInfoController.Get();
    if (!info || !m_Menu.tmpPlayerInfo) return;
    info->SetEvolutionInfo(
        *m_Menu.tmpPlayerInfo, *m_Menu.baseMonsterInfo, *evolutionMast,
        MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolutionMast->monsterEvolutionID));
    info->Open(nullptr);
}

void MonsterMenuEvolutionFlow::CloseEvolutionInfo() {
    CloseAndWait(&MonsterMenuEvolutionFlow::evolutionInfoController);
}

// Takes off one handler, which leaves the tree's own on top for the screen that follows.
void MonsterMenuEvolutionFlow::OnEvolutionInfoBackRequest() {
    if (!InEvolutionInfoDefault(*this)) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_BackBtnEvolveInfoFlag = false;
}

// SetEvolutionMasterInfo rebuilds the whole draft, so skills chosen for the earlier candidate are
// dropped. The load sub state follows because the new form has its own model, and the gate keeps
// another step from starting before that load is done.
void MonsterMenuEvolutionFlow::OnEvolutionInfoSelectPrev() {
    if (!InEvolutionInfoDefault(*this) || !IsOtherEvolutionCandidateExist()) return;
    SetEvolutionMasterInfo(GetPrevEvolutionCandidate());
    m_Menu.subStateMachine.ChangeStateImmediate(State<&MonsterMenuEvolutionFlow::EvolutionInfoLoadState>());
}

void MonsterMenuEvolutionFlow::OnEvolutionInfoSelectNext() {
    if (!InEvolutionInfoDefault(*this) || !IsOtherEvolutionCandidateExist()) return;
    SetEvolutionMasterInfo(GetNextEvolutionCandidate());
    m_Menu.subStateMachine.ChangeStateImmediate(State<&MonsterMenuEvolutionFlow::EvolutionInfoLoadState>());
}

// The button is hooked up only in the window that previews do not get, so skill selection starts
// from an evolution the base itself can take.
void MonsterMenuEvolutionFlow::OnEvolutionInfoDecide() {
    if (!InEvolutionInfoDefault(*this)) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
}

// ---- skill selects

void MonsterMenuEvolutionFlow::OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode mode) {
    engine::GameObject* go = engine::GameObject::Create("EvolutionSkillSelect", m_Menu.FarRoot());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchors at the parent's corners with a zero size delta make the screen fill its parent at
    // any size.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* screen = go->AddComponent<MonsterEvolutionSkillSelectController>();
    evolutionSkillSelectController = screen;
    // Each mode has its own callback, and each callback checks for its own state, so a late
    // decision from the active select cannot be taken for a passive one.
    if (mode == eMonsterEvolutionSkillSelectMode::ActiveSkillSelect)
        screen->onDecide = IfAlive([](MonsterMenuEvolutionFlow& s, const std::vector<int>& ids) {
            s.OnEvolutionActiveSkillDecide(ids);
        });
    else
        screen->onDecide = IfAlive([](MonsterMenuEvolutionFlow& s, const std::vector<int>& ids) {
            s.OnEvolutionPassiveSkillDecide(ids);
        });
    // Handed over before Open. The draft already carries the active skills by the time the passive
    // select opens.
    if (m_Menu.baseMonsterInfo) screen->SetMonsterInfo(*m_Menu.baseMonsterInfo, afterMonsterInfo);
    screen->Open(mode, nullptr);
}

void MonsterMenuEvolutionFlow::CloseEvolutionSkillSelect() {
    CloseAndWait(&MonsterMenuEvolutionFlow::evolutionSkillSelectController);
}

void MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionSkillSelectTitle),
                          IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionActiveSkillSelectBackRequest),
                          nullptr);
        // Entered from the information screen; a return from the passive select finds it pushed.
        if (!m_BackBtnEvolveActiveFlag) {
            m_Menu.PushBack(IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionActiveSkillSelectBackRequest));
            m_BackBtnEvolveActiveFlag = true;
        }
        OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode::ActiveSkillSelect);
        // Keeps the evolved model while this screen is up. It must stay paired with the release on
        // Exit, or the model is held too long or given back too early.
        m_Menu.RetainMonsterDescriptionModel();
    } else if (c == FSM::Case::Exit) {
        m_Menu.ReleaseMonsterDescriptionModel();
        CloseEvolutionSkillSelect();
    }
}

void MonsterMenuEvolutionFlow::ShowSkillEatError(const std::string& skillName) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) return;
    // The button's callback can run after the window is gone, so it holds a Ref and closes the
    // window only if Get still finds it.
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        engine::Format(T(AllText::HomeMonsterFeed_SkillEatError), skillName),
        UICommonMessageWindow::Size::LINE2,
        [ref] {
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
        },
        "", UICommonMessageWindow::BGMode::Attention);
}

// All IDs are checked before the draft is touched: the first skill the evolved form cannot use is
// named in a message, and the select stays open with the draft unchanged. An ID without a skill
// entry is not rejected.
void MonsterMenuEvolutionFlow::OnEvolutionActiveSkillDecide(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>()) return;
    const auto master = afterMonsterInfo.monsterMaster();
    for (int id : ids) {
        const auto skill = MonsterLogic::GetActiveSkillMasterInfo(id);
        if (skill && master && !MonsterLogic::IsActiveSkillAvailableToMonster(*skill, *master)) {
            ShowSkillEatError(skill->name);
            return;
        }
    }
    // Padded or cut to six slots: {7, 3} becomes {7, 3, 0, 0, 0, 0}, and of eight IDs the first
    // six are kept.
    afterMonsterInfo.activeSkillIDList.assign(kSkillSlotNum, 0);
    std::copy_n(ids.begin(), std::min<size_t>(ids.size(), kSkillSlotNum),
                afterMonsterInfo.activeSkillIDList.begin());
    // Levels belong to IDs by position, so they must be worked out again whenever the ID list
    // changes.
    InheritSkillLevel();
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>());
}

void MonsterMenuEvolutionFlow::OnEvolutionActiveSkillSelectBackRequest() {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>()) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    BackBtnMgr::Pop();
    // Has to go with the pop; otherwise the next visit would skip its push and back would reach
    // the information screen's handler instead.
    m_BackBtnEvolveActiveFlag = false;
    m_Menu.Cancel();
}

void MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.RequestFullScreen(true);
        m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionSkillSelectTitle),
                          IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionPassiveSkillSelectBackRequest),
                          nullptr);
        // Pushed without a flag because this state is entered from the active select's decision
        // alone; back from the confirmation skips it and goes to the information screen.
        m_Menu.PushBack(IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionPassiveSkillSelectBackRequest));
        OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode::PassiveSkillSelect);
        m_Menu.RetainMonsterDescriptionModel();
    } else if (c == FSM::Case::Exit) {
        m_Menu.ReleaseMonsterDescriptionModel();
        CloseEvolutionSkillSelect();
    }
}

void MonsterMenuEvolutionFlow::OnEvolutionPassiveSkillDecide(const std::vector<int>& ids) {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>()) return;
    afterMonsterInfo.passiveSkillIDList.assign(kSkillSlotNum, 0);
    std::copy_n(ids.begin(), std::min<size_t>(ids.size(), kSkillSlotNum),
                afterMonsterInfo.passiveSkillIDList.begin());
    InheritSkillLevel();
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionConfirmState>());
}

// Takes off only its own handler. The active select's handler and flag stay, which is why that
// screen does not push again on its Init.
void MonsterMenuEvolutionFlow::OnEvolutionPassiveSkillSelectBackRequest() {
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>()) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
    BackBtnMgr::Pop();
    m_Menu.Cancel();
}

// ---- confirmation and request

void MonsterMenuEvolutionFlow::EvolutionConfirmState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            m_Menu.RequestFullScreen(true);
            m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterEvolutionTitle),
                              IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionConfirmBackRequest), nullptr);
            // The third handler above the information screen, after the two skill selects'.
            // kHandlersAboveInfo counts on all three being there.
            m_Menu.PushBack(IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionConfirmBackRequest));
            auto* confirm = m_Menu.Create<MonsterEvolutionConfirmController>(m_Menu.evolutionConfirmPrefab,
                                                                             m_Menu.FarRoot());
            evolutionConfirmController = confirm;
            if (confirm) {
                confirm->onOK = IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionConfirmOK);
                confirm->onCancel = IfAlive(&MonsterMenuEvolutionFlow::OnEvolutionConfirmCancel);
                confirm->SetAfterMonsterInfo(afterMonsterInfo);
                confirm->Open(nullptr);
            }
            m_Menu.RetainMonsterDescriptionModel();
            // This is the sub state InEvolutionConfirm asks for, so the buttons take effect from
            // here on.
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        }
        case FSM::Case::Exec:
            m_Menu.subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            m_Menu.ReleaseMonsterDescriptionModel();
            CloseEvolutionConfirm();
            break;
    }
}

void MonsterMenuEvolutionFlow::CloseEvolutionConfirm() {
    CloseAndWait(&MonsterMenuEvolutionFlow::evolutionConfirmController);
}

void MonsterMenuEvolutionFlow::OnEvolutionConfirmBackRequest() {
    if (!InEvolutionConfirm(*this)) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    // Goes past both skill selects in one step: with information, active, passive and confirmation
    // on the stack, three pops leave the information screen's handler on top.
    PopBack(kHandlersAboveInfo);
    // The active select's handler was among the three, so its flag must fall too, or the next
    // visit would not push one.
    m_BackBtnEvolveActiveFlag = false;
    m_Menu.Cancel();
}

// The draft is not rebuilt on the way back, so the chosen skills stay in afterMonsterInfo until a
// candidate is set again.
void MonsterMenuEvolutionFlow::OnEvolutionConfirmCancel() {
    if (!InEvolutionConfirm(*this)) return;
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    PopBack(kHandlersAboveInfo);
    m_BackBtnEvolveActiveFlag = false;
}

void MonsterMenuEvolutionFlow::OnEvolutionConfirmOK() {
    if (!InEvolutionConfirm(*this)) return;
    // Turned off for the time of the request. Each way on has to turn it back on: the error
    // message's callback does so after a failure, and CloseEvolutionPlayer after a success.
    BackBtnMgr::SetKeyEnable(false);
    m_Menu.subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuEvolutionFlow::EvolutionConfirmRequestState>());
}

void MonsterMenuEvolutionFlow::EvolutionConfirmRequestState(FSM::Case c) {
    if (c != FSM::Case::Init || !evolutionMast) return;
    // Only IDs are sent: the owned monster, the evolution and the two padded skill lists. The
    // levels and feed effects worked out in the draft serve the screens.
    MonsterTransactionManager::Instance().EvolveMonster(
        m_Menu.targetPlayerMonsterID, evolutionMast->monsterEvolutionID, afterMonsterInfo.activeSkillIDList,
        afterMonsterInfo.passiveSkillIDList,
        IfAlive([](MonsterMenuEvolutionFlow& s, const EvolveMonsterResponse& r) {
            s.OnEvolveMonsterResponse(r.Error);
        }));
}

void MonsterMenuEvolutionFlow::OnEvolveMonsterResponse(eNetworkError error) {
    // A response is taken only while the confirmation still waits for it.
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionConfirmState>() ||
        !IsSubState<&MonsterMenuEvolutionFlow::EvolutionConfirmRequestState>())
        return;
    if (error != eNetworkError::Success) {
        // Shown, then the confirmation answers again: OK retries, cancel and back lead out.
        m_Menu.ShowErrorMessage(IfAlive([](MonsterMenuEvolutionFlow& s) {
            // Stands before the state test so that the back key works again even if the
            // confirmation was left in the meantime.
            BackBtnMgr::SetKeyEnable(true);
            if (s.IsState<&MonsterMenuEvolutionFlow::EvolutionConfirmState>())
                s.m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
        }));
        return;
    }
    m_Menu.SetStateFunc(State<&MonsterMenuEvolutionFlow::EvolutionPlayerState>());
}

// ---- evolution player

void MonsterMenuEvolutionFlow::EvolutionPlayerState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            // The evolved monster is read from PlayerDataManager's record under the same
            // playerMonsterID, while the form before it comes from the base kept since the tree
            // was opened.
            const auto& record = PlayerDataManager::Instance()->GetPlayerInfo();
            auto evolved =
                record ? record->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID) : nullptr;
            m_Menu.RequestFullScreen(false);
            const auto beforeMast =
                m_Menu.baseMonsterInfo ? m_Menu.baseMonsterInfo->monsterMaster() : nullptr;
            const auto afterMast = evolved ? evolved->monsterMaster() : nullptr;
            if (!evolved || !m_Menu.baseMonsterInfo || !evolutionMast || !m_Menu.tmpPlayerInfo ||
                !beforeMast || !afterMast) {
                // Nothing to stage: the evolution is done, so leave as the player's end would.
                CloseEvolutionPlayer();
                return;
            }
            MonsterDataManager* data = MonsterDataManager::Instance();
            // Kept in members because the change to the evolved model happens later, in Exec, long
            // after these locals are gone.
            beforeModelIDMast = BattleTestParamLoader::DecodeModelName(beforeMast->modelName);
            afterModelIDMast = BattleTestParamLoader::DecodeModelName(afterMast->modelName);
            evolutionViewMast = data->GetMonsterDescriptionViewMasterInfo(
                afterModelIDMast.monsterModelCategory, afterModelIDMast.generation);
            // The form before evolution is loaded first, and the player opens from the callback,
            // so the animation does not start without its model. A player that is already open is
            // not opened again.
            m_Menu.LoadMonsterDescriptionModel(
                beforeModelIDMast,
                data->GetMonsterDescriptionViewMasterInfo(beforeModelIDMast.monsterModelCategory,
                                                          beforeModelIDMast.generation),
                eHomeMapModelType::Summon, IfAlive([evolved](MonsterMenuEvolutionFlow& s) {
                    if (!s.IsState<&MonsterMenuEvolutionFlow::EvolutionPlayerState>() || s.evolutionPlayer)
                        return;
                    s.OpenEvolutionPlayer(*evolved);
                }));
            break;
        }
        case FSM::Case::Exec:
            // No time is counted until the load callback has opened the player.
            if (MonsterEvolvePlayer* player = evolutionPlayer.Get()) {
                time += engine::Time::deltaTime();
                // The model turns into the evolved form once, while the player's flash covers it.
                if (time > kEvolvedModelAfterSec && count == 0) {
                    // The old share goes back before the new one is taken, so one share is held at
                    // any time and the single release on Exit balances it.
                    m_Menu.ReleaseMonsterDescriptionModel();
                    m_Menu.LoadMonsterDescriptionModel(afterModelIDMast, evolutionViewMast,
                                                       eHomeMapModelType::Summon, nullptr);
                    // Serves as a done mark: time stays above the limit from now on, and without
                    // it the model would be loaded again every frame.
                    count = 1;
                }
                if (player->Exit) CloseEvolutionPlayer();
            }
            break;
        case FSM::Case::Exit:
            // The cleanup sits here and not in CloseEvolutionPlayer, so it also covers the ways
            // out on which no player was ever created.
            if (m_Menu.requestMissionUpdate) m_Menu.requestMissionUpdate();
            if (MonsterEvolvePlayer* player = evolutionPlayer.Get())
                engine::Object::Destroy(player->gameObject());
            evolutionPlayer = nullptr;
            m_Menu.ReleaseMonsterDescriptionModel();
            // Home shows its bars and header again.
            if (m_Menu.requestAllScreen) m_Menu.requestAllScreen(false);
            break;
    }
}

void MonsterMenuEvolutionFlow::OpenEvolutionPlayer(const PlayerMonsterInfo& evolved) {
    if (m_Menu.requestAllScreen) m_Menu.requestAllScreen(true);
    auto* player = m_Menu.Create<MonsterEvolvePlayer>(m_Menu.evolutionPlayerPrefab, m_Menu.FarRoot());
    evolutionPlayer = player;
    // The evolution has already gone through at this point, so a missing player ends the flow in
    // the normal way.
    if (!player) {
        CloseEvolutionPlayer();
        return;
    }
    // Effects go under the menu's effect root if there is one, otherwise under the player itself.
    engine::Transform* effects =
        m_Menu.monsterEffectRoot ? m_Menu.monsterEffectRoot.Get() : player->transform();
    // The base, the evolution and the player info are used without a test here because
    // EvolutionPlayerState checked all three before it started the load.
    player->Open(*m_Menu.baseMonsterInfo, evolved, *evolutionMast,
                 MonsterLogic::CalcMonsterEvolveBonusGold(*m_Menu.baseMonsterInfo),
                 MonsterLogic::CalcMonsterEvolveBonusRing(*m_Menu.baseMonsterInfo),
                 MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(evolutionMast->monsterEvolutionID),
                 effects, false, *m_Menu.tmpPlayerInfo);
    // Both are reset for each run, so the model change is timed from this opening and can happen
    // once again.
    time = 0.0f;
    count = 0;
}

// Every handler the flow pushed goes, and those of the information screens when the tree was
// opened from there, so the home's handler is on top when the main menu shows.
void MonsterMenuEvolutionFlow::CloseEvolutionPlayer() {
    // Called when there is nothing to stage, when no player could be created and when the player
    // has ended.
    if (!IsState<&MonsterMenuEvolutionFlow::EvolutionPlayerState>()) return;
    m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
    BackBtnMgr::SetKeyEnable(true);
    // Starts with the two skill selects' and the confirmation's handlers, which are on the stack
    // whenever an evolution was requested; each set flag adds one. With the base list, tree and
    // information flags set that is 3 + 3 = 6 pops. Opened from the information screen, with both
    // description flags set in place of the base list's, it is 3 + 4 = 7.
    int pops = kHandlersAboveInfo;
    for (bool* flag :
         {&m_BackBtnEvolveBaseFlag, &m_BackBtnEvolveAfterStateFlag, &m_BackBtnEvolveInfoFlag,
          &m_Menu.m_InfoFlow.m_BackBtnDescriptionFlag, &m_Menu.m_InfoFlow.m_BackBtnDescriptionDefaultFlag}) {
        if (*flag) ++pops;
        *flag = false;
    }
    // Cleared but not counted, since its handler is already among the first three; counting it
    // would take one handler too many off the stack.
    m_BackBtnEvolveActiveFlag = false;
    PopBack(pops);
}
