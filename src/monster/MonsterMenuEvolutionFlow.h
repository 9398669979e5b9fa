/*
 * Declares the part of the monster menu that takes a monster through evolution, as states run by
 * the menu's own machines rather than by a machine of its own. A state function receives an FSM
 * case, the On... handlers take what the player chose on a screen, and the screens themselves are
 * held in Ref fields. The selected evolution and the resulting monster are kept in fields, so that
 * successive screens work on the same data. The object lives as long as the menu, so these fields
 * outlast a single evolution.
 */
#pragma once

#include <string>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/MonsterModelMasterInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "monster/MonsterMenuFlow.h"
#include "net/eNetworkError.h"
#include "ui/MonsterModelIDMasterInfo.h"

// Names alone are enough here, as the class holds these screens through Ref and hands them out as
// pointers; code that calls into a screen needs its full header.
class MonsterEvolutionConfirmController;
class MonsterEvolutionInfoController;
class MonsterEvolutionMonsterSelectController;
class MonsterEvolutionSkillSelectController;
// The fixed underlying type lets the mode be passed by value without its enumerators. The full
// definition has to name int as well.
enum class eMonsterEvolutionSkillSelectMode : int;
class MonsterEvolvePlayer;

// The evolution menu of the monster menu: the base select with its shortage marks, the evolution
// tree, the evolution information with its candidates, the two skill selects, the confirmation,
// the request and the evolution player.
class MonsterMenuEvolutionFlow : public MonsterMenuFlow<MonsterMenuEvolutionFlow> {
    // The menu can reach the private fields and close helpers directly, so look for uses there too
    // before changing one.
    friend class MonsterMenuController;

public:
    using MonsterMenuFlow::MonsterMenuFlow;

    void OnEvolutionMenuOpenRequest();
    void OnEvolutionBaseMonsterSelectBackRequest();
    void OnEvolutionBaseMonsterSelect(int playerMonsterID);
    void ShowMonsterEvolutionTree(int playerMonsterID);
    void OnEvolutionAfterMonsterSelectBackRequest();
    void OnEvolutionAfterMonsterSelect(int monsterEvolutionID);
    void OnEvolutionInfoBackRequest();
    void OnEvolutionInfoSelectPrev();
    void OnEvolutionInfoSelectNext();
    void OnEvolutionInfoDecide();
    void OnEvolutionActiveSkillSelectBackRequest();
    void OnEvolutionActiveSkillDecide(const std::vector<int>& activeSkillIDList);
    void OnEvolutionPassiveSkillSelectBackRequest();
    void OnEvolutionPassiveSkillDecide(const std::vector<int>& passiveSkillIDList);
    void OnEvolutionConfirmBackRequest();
    void OnEvolutionConfirmOK();
    void OnEvolutionConfirmCancel();
    void CloseEvolutionPlayer();
    void OnDescriptionEvolutionInfoRequest();
    void InitEvolutionAfterMonsterInfo(int monsterEvolutionID);
    void SetEvolutionMasterInfo(MasterRef<MonsterEvolutionMasterInfo> evolutionMast);
    void InheritSkillLevel();
    void InheritFeedEffect();
    bool IsOtherEvolutionCandidateExist() const;
    MasterRef<MonsterEvolutionMasterInfo> GetPrevEvolutionCandidate() const;
    MasterRef<MonsterEvolutionMasterInfo> GetNextEvolutionCandidate() const;
    void UpdateEvolutionBaseMonsterSelectMonsterListPanel();

    // These run on the menu's main machine. They are public because
    // State<&MonsterMenuEvolutionFlow::...>() needs an accessible member pointer wherever one is
    // named.
    void EvolutionBaseMonsterSelectState(FSM::Case c);
    void EvolutionAfterMonsterSelectState(FSM::Case c);
    void EvolutionInfoState(FSM::Case c);
    void EvolutionActiveSkillSelectState(FSM::Case c);
    void EvolutionPassiveSkillSelectState(FSM::Case c);
    void EvolutionConfirmState(FSM::Case c);
    void EvolutionPlayerState(FSM::Case c);
    // Sub states.
    void EvolutionInfoLoadState(FSM::Case c);
    // Sub states run on the menu's second machine while a main state stays current, so test for
    // them with IsSubState and not with IsState.
    void EvolutionInfoDefaultState(FSM::Case c);
    void EvolutionConfirmRequestState(FSM::Case c);

    // What the screens show, for tests and benches.
    MonsterEvolutionMonsterSelectController* EvolutionTree() const {
        // Null while no such screen is held; the same goes for the other screen getters, so check
        // before use.
        return evolutionMonsterSelectController.Get();
    }
    MonsterEvolutionInfoController* EvolutionInfo() const { return evolutionInfoController.Get(); }
    MonsterEvolutionSkillSelectController* EvolutionSkillSelect() const {
        return evolutionSkillSelectController.Get();
    }
    MonsterEvolutionConfirmController* EvolutionConfirm() const { return evolutionConfirmController.Get(); }
    MonsterEvolvePlayer* EvolutionPlayer() const { return evolutionPlayer.Get(); }
    // A reference to the flow's own record, which changes as the flow works. Copy it to compare
    // two moments.
    const PlayerMonsterInfo& AfterMonsterInfo() const { return afterMonsterInfo; }
    const MasterRef<MonsterEvolutionMasterInfo>& EvolutionMast() const { return evolutionMast; }

private:
    void CloseEvolutionTree();
    void CloseEvolutionInfo();
    void CloseEvolutionSkillSelect();
    void CloseEvolutionConfirm();
    void OpenEvolutionSkillSelect(eMonsterEvolutionSkillSelectMode mode);
    void OnEvolveMonsterResponse(eNetworkError error);
    void OpenEvolutionPlayer(const PlayerMonsterInfo& evolved);
    void ShowSkillEatError(const std::string& skillName);

    engine::Ref<MonsterEvolutionMonsterSelectController> evolutionMonsterSelectController;
    engine::Ref<MonsterEvolutionInfoController> evolutionInfoController;
    engine::Ref<MonsterEvolutionSkillSelectController> evolutionSkillSelectController;
    engine::Ref<MonsterEvolutionConfirmController> evolutionConfirmController;
    engine::Ref<MonsterEvolvePlayer> evolutionPlayer;

    // A stored state value, distinct from the member function EvolutionBaseMonsterSelectState,
    // whose name differs only in its first letter.
    FSM::StateFunc evolutionBaseMonsterSelectState;
    MasterRef<MonsterEvolutionMasterInfo> evolutionMast;
    std::vector<MasterRef<MonsterEvolutionMasterInfo>> evolutionMastList;
    PlayerMonsterInfo afterMonsterInfo;
    bool m_BackBtnEvolveBaseFlag = false;
    bool m_BackBtnEvolveAfterStateFlag = false;
    bool m_BackBtnEvolveInfoFlag = false;
    // The active select's handler is on the stack (the passive select returns to it).
    bool m_BackBtnEvolveActiveFlag = false;
    // The evolution player: the models before and after, and the switch to the latter.
    MonsterModelIDMasterInfo beforeModelIDMast, afterModelIDMast;
    MasterRef<MonsterDescriptionViewMasterInfo> evolutionViewMast;
    // The initial zeros hold for the first run only; a later evolution finds what the last one
    // left unless both are set again.
    float time = 0.0f;
    int count = 0;
};
