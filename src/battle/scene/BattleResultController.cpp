/*
 * Plays a battle's result in four states: opening the window, counting up experience, paging
 * through stat gains and listing rewards. Open stores the record, Start enters the first state and
 * Update drives the outer machine. Taps only raise isSkipRequested; the later three states read it
 * on Exec and clear it, so one tap moves one step. The experience and status states share the
 * monster rows, which RemoveMonsterRows closes before the item rows are made. isFinished marks the
 * end.
 */
#include "battle/scene/BattleResultController.h"

#include <algorithm>

#include "battle/scene/ResultItemListController.h"
#include "battle/scene/ResultMonsterListController.h"
#include "battle/scene/ResultSkillBoostExpBonusController.h"
#include "battle/scene/ResultWindowOpening.h"
#include "data/ItemIconController.h"
#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/CommonUIController.h"
#include "ui/SoundManager.h"
#include "ui/TouchPanel.h"
#include "ui/UIFactory.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

// Joins a level and the experience inside it into one running total, so a gauge can cross several
// levels in one sweep. If level 5 begins at 400, level 5 with 30 gives 430. Without a rarity
// record, exp comes back alone.
int TotalExp(const BattleMonsterResultInfo& e, int level, int exp) {
    return e.rarityMast ? exp + MonsterLogic::CalcMonsterTotalExpForLevel(level, *e.rarityMast) : exp;
}

int TotalForLevel(const BattleMonsterResultInfo& e, int level) {
    return e.rarityMast ? MonsterLogic::CalcMonsterTotalExpForLevel(level, *e.rarityMast) : 0;
}

}  // namespace

BattleResultController* BattleResultController::Create(engine::Transform* parent) {
    engine::GameObject* obj = engine::GameObject::Create("BattleResult", parent);
    auto* rt = obj->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return obj->AddComponent<BattleResultController>();
}

void BattleResultController::Open(BattleResultInfo info) {
    resultInfo = std::move(info);
}

// Roots set from outside are kept; otherwise the screen's own transform serves. This precedes the
// state machines because WindowRoot falls back to farUIRoot when there is no window.
void BattleResultController::Start() {
    if (!farUIRoot) farUIRoot = transform();
    if (!nearUIRoot) nearUIRoot = transform();
    InitStateMachines(State<&BattleResultController::State_Open>());
}

void BattleResultController::Update() {
    superStateMachine.Update();
}

std::string BattleResultController::GetStateName() const {
    if (IsState<&BattleResultController::State_Open>()) return "Open";
    if (IsState<&BattleResultController::State_MonsterExp>()) return "MonsterExp";
    if (IsState<&BattleResultController::State_MonsterStatus>()) return "MonsterStatus";
    if (IsState<&BattleResultController::State_Item>()) return "Item";
    return "Changing";
}

// ---- Screen states ----

engine::Transform* BattleResultController::WindowRoot() const {
    return windowController ? windowController->transform() : farUIRoot.Get();
}

// Acts only on Init: ToMonsterExp is passed along as the callback, and the screen stays in this
// state until that is called.
void BattleResultController::State_Open(FSM::Case c) {
    if (c == FSM::Case::Init) OpenResultWindow(*this, &BattleResultController::ToMonsterExp);
}

void BattleResultController::ToMonsterExp() {
    SetStateFunc(State<&BattleResultController::State_MonsterExp>());
}

// Init builds the rows; Exec then advances the clock, redraws and only afterwards looks at the
// tap. With the 2 second run, a tap at 0.8 sets the clock to 2.0 and the next Exec draws full
// gauges, so leaving takes another tap.
void BattleResultController::State_MonsterExp(FSM::Case c) {
    if (isFinished) return;
    if (c == FSM::Case::Init) {
        for (size_t i = 0; i < resultInfo.monsterResultList.size(); ++i) {
            const auto& e = resultInfo.monsterResultList[i];
            const engine::Vector2 p = monsterListTopOffset + monsterListInterval * static_cast<float>(i);
            auto* row = ResultRowController::Create<ResultMonsterListController>(
                monsterListTemplate, WindowRoot(), engine::Vector3(p.x, p.y, 0));
            row->SetInfoType(eResultMonsterListInfoType::BattleInfo);
            row->SetBattleInfoType(eResultBattleInfoType::Exp);
            row->InitBattleMonsterInfo(e);
            monsterListList.push_back(row);
            // Kept in step with monsterListList by index: the last level seen for each row, so
            // DrawGauges can spot a rise.
            monsterLevelList.push_back(e.beforeLevel);
        }
        const engine::Vector2 b = skillBoostExpBonusTopOffset;
        skillBoostExpBonusController = ResultRowController::Create<ResultSkillBoostExpBonusController>(
            skillBoostExpBonusTemplate, WindowRoot(), engine::Vector3(b.x, b.y, 0));
        skillBoostExpBonusController->SetSkillBoostExpBonus(resultInfo.skillBoostExpBonus);
        isSkipRequested = false;
        gaugeTime = deltaTime = levelUpSETime = 0;
        DrawGauges(0);
        return;
    }
    if (c != FSM::Case::Exec) return;
    deltaTime += GlobalMgr::GetDeltaTime();
    DrawGauges(deltaTime / MonsterExpAnimationTime);
    if (!isSkipRequested) return;
    if (deltaTime < MonsterExpAnimationTime) {
        deltaTime = MonsterExpAnimationTime;  // the gauges reach their end on the next frame
    } else if (AnyLevelUp()) {
        SetStateFunc(State<&BattleResultController::State_MonsterStatus>());
    } else if (!resultInfo.rewardInfoList.empty()) {
        // Called here and not on Exit, because the move to the status state keeps the same rows.
        RemoveMonsterRows();
        SetStateFunc(State<&BattleResultController::State_Item>());
    } else {
        isFinished = true;
    }
    isSkipRequested = false;
}

// Runs through four pages, one per tap. Init shows page 0 and sets counter to 1, so three taps
// show pages 1 to 3 and the fourth leaves for the rewards or finishes. Exit passes the finished
// check because it closes the rows.
void BattleResultController::State_MonsterStatus(FSM::Case c) {
    if (isFinished && c != FSM::Case::Exit) return;
    switch (c) {
        case FSM::Case::Init: {
            if (windowController) {
                windowController->onOK =
                    engine::IfAlive(this, &BattleResultController::OnMonsterStatusInfoSkipRequest);
            }
            for (auto& row : monsterListList) {
                if (!row) continue;
                row->SetInfoType(eResultMonsterListInfoType::BattleInfo);
                row->SetBattleInfoType(eResultBattleInfoType::Status);
            }
            isSkipRequested = false;
            counter = 1;
            ShowStatusPage(0);
            break;
        }
        case FSM::Case::Exec:
            if (!isSkipRequested) return;
            if (counter <= 3)
                ShowStatusPage(counter++);
            else if (!resultInfo.rewardInfoList.empty())
                SetStateFunc(State<&BattleResultController::State_Item>());
            else
                isFinished = true;
            isSkipRequested = false;
            break;
        case FSM::Case::Exit:
            RemoveMonsterRows();
            break;
    }
}

// Builds one row per reward entry, then waits for a single tap to finish. A null entry still gets
// a row, with a count but no icon or name.
void BattleResultController::State_Item(FSM::Case c) {
    if (isFinished) return;
    if (c == FSM::Case::Init) {
        UIFactory* factory = UIFactory::Instance();
        for (size_t i = 0; i < resultInfo.rewardInfoList.size(); ++i) {
            const auto& reward = resultInfo.rewardInfoList[i];
            const engine::Vector2 p = itemListTopOffset + itemListInterval * static_cast<float>(i);
            auto* row = ResultRowController::Create<ResultItemListController>(itemListTemplate, WindowRoot(),
                                                                              engine::Vector3(p.x, p.y, 0));
            row->SetBGType(eResultItemListBGType::Quest);
            row->SetTitleVisible(false);
            row->SetHousakuMessageVisible(false);
            row->SetItemCategoryName("");
            if (reward) {
                if (ItemIconController* icon = factory->MakeItemIcon()) {
                    icon->SetItemIconSprite(
                        factory->GetTreasureIconSpriteWithCategory(reward->category, reward->subCategory));
                    if (engine::Transform* root = row->itemIconRoot())
                        icon->transform()->SetParent(root, false);
                }
                // The first text is a format that category and subcategory turn into a key; the
                // second lookup turns that key into the name shown.
                const std::string key =
                    engine::Format(TextManager::GetText(AllText::RandomRewardCategoryNameFormat),
                                   static_cast<int>(reward->category), reward->subCategory);
                row->SetItemName(TextManager::GetText(key));
            }
            // The count is 1 on each row because rewards are not merged: the same reward twice
            // makes two rows.
            row->SetItemNumText(engine::Format(TextManager::GetText(AllText::CommonItemNumFormat), 1));
            itemListList.push_back(row);
        }
        isSkipRequested = false;
        return;
    }
    if (c == FSM::Case::Exec && isSkipRequested) {
        isFinished = true;
        isSkipRequested = false;
    }
}

// ---- Gauges, pages and rows ----

void BattleResultController::DrawGauges(float progress) {
    // The clock runs on while the screen waits for a tap, so progress is capped. At 2.5 seconds it
    // would be 1.25 and overshoot the after total.
    const float p = std::min(progress, 1.0f);
    for (size_t i = 0; i < monsterListList.size() && i < resultInfo.monsterResultList.size(); ++i) {
        const auto& e = resultInfo.monsterResultList[i];
        ResultMonsterListController* row = monsterListList[i].Get();
        if (!row) continue;
        const int before = TotalExp(e, e.beforeLevel, e.beforeExp);
        const int after = TotalExp(e, e.afterLevel, e.afterExp);
        const float now = static_cast<float>(before) + static_cast<float>(after - before) * p;
        // The running total is cut to its whole part, so 199.9 still counts as 199. Without a
        // rarity record the after level shows from the first draw.
        const int level =
            e.rarityMast ? MonsterLogic::CalcMonsterLevel(*e.rarityMast, static_cast<int>(now), e.maxLevel)
                         : e.afterLevel;
        const int nowLevelExp = TotalForLevel(e, level);
        // At the maximum level both thresholds are the same total, so the row gets a range of zero
        // width.
        const int nextLevelExp = TotalForLevel(e, std::min(level + 1, e.maxLevel));
        row->SetBattleMonsterLevelInfo(e.beforeLevel, level);
        row->SetBattleMonsterExpInfo(now, before, after, nowLevelExp, nextLevelExp);
        if (level > monsterLevelList[i]) {
            // The interval is shared by all rows. A level-up at 0.5 seconds sets the limit to
            // 0.75; another at 0.6 stays silent, yet its level is recorded below, so it does not
            // sound later.
            if (levelUpSETime - deltaTime < 0) {
                SoundManager::PlaySE("COMMON_LVUP", false);
                levelUpSETime = deltaTime + LevelUpSEInterval;
            }
            monsterLevelList[i] = level;
        }
        // The first row alone decides when the gauge sound ends.
        if (i == 0 && now == static_cast<float>(after)) {
            // At progress 1 the sum equals the after total, for totals a float holds exactly. A
            // first monster that gained nothing gets here on the first draw.
            m_GaugeSEFlag = true;
            SoundManager::StopSE();
        }
        if (!m_GaugeSEFlag && gaugeTime - deltaTime < 0) {
            SoundManager::PlaySE("COMMON_GAUGECOUNT", false);
            gaugeTime = deltaTime + GaugeSEInterval;
        }
    }
}

bool BattleResultController::AnyLevelUp() const {
    return std::any_of(resultInfo.monsterResultList.begin(), resultInfo.monsterResultList.end(),
                       [](const BattleMonsterResultInfo& e) { return e.beforeLevel < e.afterLevel; });
}

// A page starts at stat 2 * page, and values must keep the order of kNames. Page 3 starts at 6,
// the last stat; index 1 there gives 7, past the end, so that view is hidden and blanked. Monsters
// that gained no level show nothing.
void BattleResultController::ShowStatusPage(int page) {
    static constexpr std::array<const char*, 7> kNames = {
        AllText::CommonMonsterMaxHP, AllText::CommonMonsterMaxAP, AllText::CommonMonsterAtk,
        AllText::CommonMonsterDef,   AllText::CommonMonsterWis,   AllText::CommonMonsterGut,
        AllText::CommonMonsterSpd};
    for (size_t i = 0; i < monsterListList.size() && i < resultInfo.monsterResultList.size(); ++i) {
        const auto& e = resultInfo.monsterResultList[i];
        ResultMonsterListController* row = monsterListList[i].Get();
        if (!row) continue;
        const std::array<std::pair<int, int>, 7> values = {
            std::pair{e.beforeMaxHP, e.afterMaxHP}, std::pair{e.beforeMaxAP, e.afterMaxAP},
            std::pair{e.beforeAtk, e.afterAtk},     std::pair{e.beforeDef, e.afterDef},
            std::pair{e.beforeWis, e.afterWis},     std::pair{e.beforeGut, e.afterGut},
            std::pair{e.beforeSpd, e.afterSpd}};
        for (int index = 0; index < ResultMonsterListController::statusInfoViewNum; ++index) {
            const int s = 2 * page + index;
            if (e.beforeLevel == e.afterLevel) {
                row->SetBattleMonsterStatusInfoVisible(index, false);
            } else if (s < 7) {
                row->SetBattleMonsterStatusInfoVisible(index, true);
                row->SetBattleMonsterStatusInfo(index, TextManager::GetText(kNames[static_cast<size_t>(s)]),
                                                values[static_cast<size_t>(s)].first,
                                                values[static_cast<size_t>(s)].second);
            } else {
                row->SetBattleMonsterStatusInfoVisible(index, false);
                row->SetBattleMonsterStatusInfo(index, "", 0, 0);
            }
        }
    }
}

// Starts closing the rows and adds a condition that holds the state change until monsterListList
// is empty. Each row is destroyed and erased in its own Close callback. Callbacks and condition
// hold Refs, so once this screen is gone the condition counts as met.
void BattleResultController::RemoveMonsterRows() {
    engine::Ref<BattleResultController> self = this;
    changeStateTask.push_back([self] { return !self || self->monsterListList.empty(); });
    // Loops over a copy, since entries are erased from the list during the loop and by the
    // callbacks.
    for (auto& ref : std::vector<engine::Ref<ResultMonsterListController>>(monsterListList)) {
        ResultMonsterListController* row = ref.Get();
        if (!row) {
            // No Close is requested for a dead row, so no callback would erase it; left in the
            // list, it would hold the state change for good.
            std::erase(monsterListList, ref);
            continue;
        }
        row->Close([self, ref] {
            if (ref) engine::Object::Destroy(ref->gameObject());
            if (self) std::erase(self->monsterListList, ref);
        });
    }
    CloseAndWait(&BattleResultController::skillBoostExpBonusController);
}
