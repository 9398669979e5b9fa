/*
 * Builds the skill list an evolved monster will keep and shows it next to the two lists it is
 * picked from. SetMonsterInfo has to run before Open, because Open fills the before and after
 * lists from the monsters stored there. A tick then goes through SetTicked to OnSkillToggleChange,
 * which edits the custom list, recounts it, works out which toggles may still be tapped and
 * refreshes the windows. Decide finally hands the custom list's skill IDs to onDecide.
 */
#include "monster/MonsterEvolutionSkillSelectController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace {

using Controller = MonsterEvolutionSkillSelectController;

// Compares entries by address, not by skillID, so the same skill in the before and after lists
// counts as two different entries. The entry must not be null, or the first empty place would
// match.
int IndexOf(const Controller::SkillList& list, const Controller::SkillInfo* entry) {
    for (int i = 0; i < Controller::kSlotNum; ++i)
        if (list[static_cast<size_t>(i)].get() == entry) return i;
    return -1;
}

// Removes the entry at index, closing the gap.
void RemoveAt(Controller::SkillList& list, int index) {
    // Each later entry moves one place forward, so removing index 0 from [A, B, C] leaves [B, C].
    // For the last index the loop does nothing and the reset below does the removal.
    for (size_t i = static_cast<size_t>(index); i + 1 < list.size(); ++i) list[i] = std::move(list[i + 1]);
    list.back().reset();
}

// Appends in effect, because RemoveAt leaves no gaps in the custom list. With all places taken the
// list stays as it is.
void PutFirstEmpty(Controller::SkillList& list, std::shared_ptr<Controller::SkillInfo> entry) {
    for (auto& place : list)
        if (!place) {
            place = std::move(entry);
            return;
        }
}

// Returns the fallback for an index outside the list, so level and lock lists may be shorter than
// the ID list.
template <class T>
T At(const std::vector<T>& list, int i, T fallback) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}

// The target shown for a skill is that of its first effect. A skill with no effects, or a null
// first one, counts as aimed at the enemy.
eActiveSkillTarget FirstTarget(int activeSkillID) {
    auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(activeSkillID);
    return !effects.empty() && effects.front() ? effects.front()->targetType : eActiveSkillTarget::Enemy;
}

}  // namespace

Controller::SkillInfo::SkillInfo(int skillID_, std::string name_, std::string description_,
                                 std::string growthValueText_, std::string targetTypeText_,
                                 engine::Color targetTypeTextColor_,
                                 std::shared_ptr<engine::Sprite> iconSprite_, int skillLevel_, bool isLocked_)
    : skillID(skillID_),
      name(std::move(name_)),
      description(std::move(description_)),
      growthValueText(std::move(growthValueText_)),
      targetTypeText(std::move(targetTypeText_)),
      targetTypeTextColor(targetTypeTextColor_),
      iconSprite(std::move(iconSprite_)),
      skillLevel(skillLevel_),
      isLocked(isLocked_) {}

// An entry without an AP cost shows empty text; ActiveSkillInfo overrides this and the colour
// below.
std::string Controller::SkillInfo::MakeAPCostText(eElement) const {
    return {};
}

engine::Color Controller::SkillInfo::GetAPCostTextColor(eElement) const {
    return engine::Color::white;
}

// mast must not be null, since the base part reads through it. The base is initialised before
// skillMast, so the reference is moved from only after its last use here.
Controller::ActiveSkillInfo::ActiveSkillInfo(MasterRef<ActiveSkillMasterInfo> mast, int level, bool locked,
                                             eActiveSkillTarget target)
    : SkillInfo(mast->activeSkillID, mast->name, mast->description,
                MonsterLogic::CreateActiveSkillGrowthValueText(*mast, 1),
                MonsterLogic::GetActiveSkillTargetText(target, true),
                UIFactory::Instance()->GetActiveSkillTargetTextColor(target),
                UIFactory::Instance()->GetSkillIconSprite(mast.get()), level, locked),
      skillMast(std::move(mast)) {}

// The call is qualified because this override hides the controller's static function of the same
// name.
std::string Controller::ActiveSkillInfo::MakeAPCostText(eElement monsterElement) const {
    return Controller::MakeAPCostText(*skillMast, monsterElement);
}

// The colour depends on whether the element lowers the cost: a base cost of 30 that comes out as
// 24 passes true, one that stays at 30 passes false.
engine::Color Controller::ActiveSkillInfo::GetAPCostTextColor(eElement monsterElement) const {
    const int cost = MonsterLogic::CalcActiveSkillAPCost(skillMast->apCost, skillMast->actionType,
                                                         skillMast->element, monsterElement);
    return UIFactory::Instance()->GetActiveSkillAPCostTextColor(cost < skillMast->apCost);
}

// Passive skills carry no target text and no icon, so the colour given here has no text to paint.
Controller::PassiveSkillInfo::PassiveSkillInfo(const PassiveSkillMasterInfo& mast, int level, bool locked)
    : SkillInfo(mast.passiveSkillID, mast.name, mast.description,
                MonsterLogic::CreatePassiveSkillGrowthValueText(mast), "", engine::Color::black, nullptr,
                level, locked) {}

std::string Controller::MakeAPCostText(const ActiveSkillMasterInfo& skillMast, eElement monsterElement) {
    return engine::Format(TextManager::GetText("SkillInfo_APCostFormat"),
                          MonsterLogic::CalcActiveSkillAPCost(skillMast.apCost, skillMast.actionType,
                                                              skillMast.element, monsterElement));
}

// Keeps copies, so later changes to the caller's monsters do not reach this screen. The after
// monster's rarity matters most here: BuildLists takes the number of skill slots from it.
void Controller::SetMonsterInfo(const PlayerMonsterInfo& base, const PlayerMonsterInfo& after) {
    base.CopyTo(beforeMonsterInfo);
    after.CopyTo(afterMonsterInfo);
    if (auto m = beforeMonsterInfo.monsterMaster())
        beforeMonsterRarityMast = MonsterLogic::GetMonsterRarityMasterInfo(m->rarity, m->subRarity);
    if (auto m = afterMonsterInfo.monsterMaster())
        afterMonsterRarityMast = MonsterLogic::GetMonsterRarityMasterInfo(m->rarity, m->subRarity);
}

// Registers the component types before the first Instantiate, since the copies are then asked for
// those components. The windows are made once here and reused by each Open.
void Controller::Awake() {
    RegisterMonsterEvolutionComponents();
    RegisterMonsterCompositionComponents();  // the status windows
    engine::GameObject* copy =
        viewPrefab.empty() ? nullptr : engine::Template::Instantiate(viewPrefab, transform());
    view = copy ? copy->GetComponent<MonsterEvolve2View>() : nullptr;
    MonsterEvolve2View* v = view.Get();
    // Without the view no windows are made. The lists and ticks still work, as the refresh code
    // skips null windows.
    if (!v) return;
    UIUtil::SetButtonClickListener(v->decideButton.Get(), engine::IfAlive(this, &Controller::Decide));
    // Gives null when the root, the template path or the component is missing.
    auto make = [&](engine::Transform* root) -> MonsterCompositionWindowAController* {
        engine::GameObject* go =
            root && !windowAPrefab.empty() ? engine::Template::Instantiate(windowAPrefab, root) : nullptr;
        return go ? go->GetComponent<MonsterCompositionWindowAController>() : nullptr;
    };
    afterSkillWindow = make(v->afterSkillViewRoot.Get());
    beforeSkillWindow = make(v->beforeSkillViewRoot.Get());
    customSkillWindow = make(v->customSkillViewRoot.Get());
    // The custom window gets no listener, because it only displays the result of the other two.
    for (eWindow which : {eWindow::After, eWindow::Before})
        if (MonsterCompositionWindowAController* w = Window(which))
            w->onSkillToggleChange = engine::IfAlive(this, [which](Controller& self, int row, bool isOn) {
                // Passing on a report caused by RefreshWindows itself would re-enter SetTicked
                // and, through it, RefreshWindows.
                if (!self.m_SyncingToggles) self.SetTicked(which, row, isOn);
            });
    for (MonsterCompositionWindowAController* w :
         {afterSkillWindow.Get(), beforeSkillWindow.Get(), customSkillWindow.Get()})
        if (w) w->gameObject()->SetActive(false);
}

void Controller::RefreshView() {
    RefreshWindows();
    MonsterEvolve2View* v = view.Get();
    if (!v) return;
    if (engine::Text* t = v->guideText.Get()) t->text = m_GuideText;
    if (engine::Button* b = v->decideButton.Get()) b->interactable = IsDecideEnabled();
}

// Fills one window's rows from a list, row i from place i. An empty place only hides its row. The
// monster supplies the element used for the AP cost, or Void when it has no master data.
void Controller::SetSkillInfo(MonsterCompositionWindowAController* window, const SkillList& list,
                              const PlayerMonsterInfo& monster) {
    if (!window) return;
    const auto master = monster.monsterMaster();
    const eElement element = master ? master->element : eElement::Void;
    for (int i = 0; i < kSlotNum; ++i) {
        const auto& entry = list[static_cast<size_t>(i)];
        window->SetActiveSkillInfoVisible(i, static_cast<bool>(entry));
        if (!entry) continue;
        window->SetActiveSkillInfo(i, entry->iconSprite, entry->name, entry->description,
                                   entry->growthValueText, entry->skillLevel, entry->targetTypeText,
                                   entry->targetTypeTextColor, entry->MakeAPCostText(element),
                                   entry->GetAPCostTextColor(element));
        window->SetActiveSkillLockIconVisible(i, entry->isLocked);
    }
}

void Controller::RefreshWindows() {
    SetSkillInfo(beforeSkillWindow.Get(), beforeSkillInfoList, beforeMonsterInfo);
    SetSkillInfo(afterSkillWindow.Get(), afterSkillInfoList, afterMonsterInfo);
    // Custom rows use the evolved monster's element, so a skill carried over from the base monster
    // can show a different cost here than in the before window.
    SetSkillInfo(customSkillWindow.Get(), customSkillInfoList, afterMonsterInfo);
    m_SyncingToggles = true;
    for (eWindow which : {eWindow::After, eWindow::Before}) {
        MonsterCompositionWindowAController* w = Window(which);
        if (!w) continue;
        for (int i = 0; i < kSlotNum; ++i) {
            // Writes a toggle only when it differs from its tick, which keeps change reports to
            // the rows that really changed.
            if (w->IsActiveSkillToggleOn(i) != IsTicked(which, i))
                w->SetIsActiveSkillToggleOn(i, IsTicked(which, i));
            w->SetActiveSkillToggleEnable(i, IsToggleEnabled(which, i));
        }
    }
    m_SyncingToggles = false;
    if (MonsterCompositionWindowAController* w = customSkillWindow.Get()) {
        w->SetActiveSkillToggleEnable(false);
        w->SetGuideTextVisible(IsGuideVisible());
        w->SetGuideText(GuideText());
    }
}

void Controller::ShowWindows(const char* afterTitle, const char* beforeTitle, const char* customTitle) {
    const std::pair<MonsterCompositionWindowAController*, const char*> windows[] = {
        {afterSkillWindow.Get(), afterTitle},
        {beforeSkillWindow.Get(), beforeTitle},
        {customSkillWindow.Get(), customTitle}};
    for (const auto& [w, titleKey] : windows) {
        if (!w) continue;
        // Passive skills are shown in this mode too, because SetSkillInfo fills only the active
        // skill rows.
        w->SetInfoMode(eMonsterCompositionWindowAInfoMode::ActiveSkill, false);
        w->SetTitle(TextManager::GetText(titleKey));
        // A hidden window shows; a shown one plays its opening again.
        w->gameObject()->SetActive(true);
        w->Open(nullptr);
    }
}

// Starts a fresh selection in the given mode. With own skills A, L (locked) and C, active mode
// opens with the custom list [L], while passive mode ticks the unlocked ones first and opens with
// [A, C, L]. onOpen runs before this returns and does not wait for the windows' opening.
void Controller::Open(eMonsterEvolutionSkillSelectMode mode, std::function<void()> onOpen) {
    m_Mode = mode;
    // Ticks are stored by row, so those of an earlier list would point at the wrong skills in the
    // new one.
    m_BeforeTicked = {};
    m_AfterTicked = {};
    if (mode == eMonsterEvolutionSkillSelectMode::ActiveSkillSelect) {
        BuildLists(true);
        // With nothing ticked yet, this puts just the locked skills into the custom list and sets
        // the count and the toggle states.
        OnSkillToggleChange();
        ShowWindows("HomeMonsterEvolutionAfterActiveSkillInfoTitle",
                    "HomeMonsterEvolutionBeforeActiveSkillInfoTitle",
                    "HomeMonsterEvolutionCustomActiveSkillInfoTitle");
        m_GuideText = TextManager::GetText("HomeMonsterEvolutionActiveSkillSelectGuideText");
    } else {
        BuildLists(false);
        Preselect();
        ShowWindows("HomeMonsterEvolutionAfterPassiveSkillInfoTitle",
                    "HomeMonsterEvolutionBeforePassiveSkillInfoTitle",
                    "HomeMonsterEvolutionCustomPassiveSkillInfoTitle");
        m_GuideText = TextManager::GetText("HomeMonsterEvolutionPassiveSkillSelectGuideText");
    }
    // The refresh inside OnSkillToggleChange ran before m_GuideText was set, so the new guide text
    // needs this second one.
    RefreshView();
    if (onOpen) onOpen();
}

// The count starts at 1 for this method itself, and the last call to one() gives that up. If two
// windows both finish at once, it goes 2, 1, 2, 1 and reaches 0 only at the end. With no window
// shown, onClose runs immediately.
void Controller::Close(std::function<void()> onClose) {
    // onClose runs once every window's closing has ended.
    auto pending = std::make_shared<int>(1);
    auto done = std::make_shared<std::function<void()>>(std::move(onClose));
    // Counter and callback are shared because the windows may call this after Close has returned.
    auto one = [pending, done] {
        if (--*pending == 0 && *done) (*done)();
    };
    for (MonsterCompositionWindowAController* w :
         {afterSkillWindow.Get(), beforeSkillWindow.Get(), customSkillWindow.Get()})
        if (w && w->gameObject()->activeInHierarchy()) {
            ++*pending;
            w->Close(one);
        }
    one();
}

// Rebuilds the before and after lists and empties the custom one. The before IDs are the skills
// the base monster actually has, while the after IDs come from the evolved form's master data;
// both take their levels from the player's monster info.
void Controller::BuildLists(bool active) {
    beforeSkillInfoList = {};
    afterSkillInfoList = {};
    customSkillInfoList = {};
    const auto& beforeIDs =
        active ? beforeMonsterInfo.activeSkillIDList : beforeMonsterInfo.passiveSkillIDList;
    const auto& beforeLevels =
        active ? beforeMonsterInfo.activeSkillLevelList : beforeMonsterInfo.passiveSkillLevelList;
    const auto& afterLevels =
        active ? afterMonsterInfo.activeSkillLevelList : afterMonsterInfo.passiveSkillLevelList;
    // A static empty list lets afterIDs stay a plain reference when there is no master data.
    static const std::vector<int> s_None;
    const auto afterMast = afterMonsterInfo.monsterMaster();
    const auto& afterIDs =
        afterMast ? (active ? afterMast->activeSkillIDList : afterMast->passiveSkillIDList) : s_None;
    // The lock list is optional. Without it every lookup below falls back to unlocked.
    std::vector<bool> locks;
    if (afterMast) {
        const auto& l = active ? afterMast->activeSkillLockList : afterMast->passiveSkillLockList;
        if (l) locks = *l;
    }
    // An unknown ID gives null, which leaves its place empty instead of shifting the later skills
    // to other rows.
    auto make = [&](int id, int level, bool locked) -> std::shared_ptr<SkillInfo> {
        if (active) {
            auto mast = MonsterLogic::GetActiveSkillMasterInfo(id);
            if (!mast) return nullptr;
            return std::make_shared<ActiveSkillInfo>(mast, level, locked, FirstTarget(id));
        }
        auto mast = MonsterLogic::GetPassiveSkillMasterInfo(id);
        if (!mast) return nullptr;
        return std::make_shared<PassiveSkillInfo>(*mast, level, locked);
    };
    for (int i = 0; i < kSlotNum; ++i) {
        const auto at = static_cast<size_t>(i);
        // Before skills are never locked. A missing level counts as 1, and IDs beyond kSlotNum are
        // ignored.
        if (at < beforeIDs.size())
            beforeSkillInfoList[at] = make(beforeIDs[at], At(beforeLevels, i, 1), false);
        if (at < afterIDs.size())
            afterSkillInfoList[at] = make(afterIDs[at], At(afterLevels, i, 1), At(locks, i, false));
    }
    // Stays 0 without rarity data, and then no unticked toggle is enabled.
    customizableSkillSlotNum = 0;
    if (afterMonsterRarityMast)
        customizableSkillSlotNum =
            active ? afterMonsterRarityMast->activeSkillSlotNum : afterMonsterRarityMast->passiveSkillSlotNum;
    minSkillNum = 1;
}

// Ticks the evolved form's own unlocked skills. Locked ones need no tick, as OnSkillToggleChange
// adds them itself.
void Controller::Preselect() {
    for (size_t i = 0; i < m_AfterTicked.size(); ++i)
        m_AfterTicked[i] = afterSkillInfoList[i] && !afterSkillInfoList[i]->isLocked;
    customSkillInfoList = {};
    customSkillNum = 0;
    OnSkillToggleChange();
}

// Ignores rows outside the list. The slot limit is not checked here; it is kept by the enabled
// flags on the toggles.
void Controller::SetTicked(eWindow window, int row, bool isOn) {
    if (row < 0 || row >= kSlotNum) return;
    auto& ticks = window == eWindow::Before ? m_BeforeTicked : m_AfterTicked;
    ticks[static_cast<size_t>(row)] = isOn;
    OnSkillToggleChange();
}

// Brings the custom list in line with the ticks by adding and removing single entries instead of
// rebuilding it, which is what keeps the order of ticking. From [A, X], unticking A and ticking it
// again gives [X, A]. A call with unchanged ticks leaves the same list.
void Controller::OnSkillToggleChange() {
    auto follow = [&](const SkillList& source, const std::array<bool, kSlotNum>& ticks) {
        for (size_t i = 0; i < source.size(); ++i) {
            const auto& entry = source[i];
            if (!entry) continue;
            const int at = IndexOf(customSkillInfoList, entry.get());
            if (ticks[i] && at < 0)
                PutFirstEmpty(customSkillInfoList, entry);
            else if (!ticks[i] && at >= 0)
                RemoveAt(customSkillInfoList, at);
        }
    };
    follow(afterSkillInfoList, m_AfterTicked);
    follow(beforeSkillInfoList, m_BeforeTicked);
    // Puts the locked skills back at the end, in row order. They normally have no tick, so follow
    // has already taken them out: with [A, L] and a new tick on B in the before list, the list
    // becomes [A], [A, B] and then [A, B, L].
    for (const auto& entry : afterSkillInfoList) {
        if (!entry || !entry->isLocked) continue;
        if (int at = IndexOf(customSkillInfoList, entry.get()); at >= 0) RemoveAt(customSkillInfoList, at);
        PutFirstEmpty(customSkillInfoList, entry);
    }
    // Locked skills are counted as well, so they use up slots.
    customSkillNum = static_cast<int>(std::count_if(customSkillInfoList.begin(), customSkillInfoList.end(),
                                                    [](const auto& e) { return e; }));
    // The flags depend on the new count, and the refresh reads both, so this order must stay.
    UpdateSkillToggleEnable();
    RefreshView();
}

// A ticked row stays enabled so it can be unticked even when the slots are full. An unticked row
// needs a free slot: with 4 slots and 4 skills chosen it is off, and unticking one skill opens it
// again.
void Controller::UpdateSkillToggleEnable() {
    auto update = [&](const SkillList& source, const std::array<bool, kSlotNum>& ticks,
                      std::array<bool, kSlotNum>& enabled) {
        for (size_t i = 0; i < source.size(); ++i) {
            const auto& entry = source[i];
            if (!entry || entry->isLocked) {
                enabled[i] = false;
                continue;
            }
            // Compares by skillID, unlike IndexOf, so a skill present in both lists cannot be
            // ticked in the second once it is chosen in the first.
            const bool twin = std::any_of(customSkillInfoList.begin(), customSkillInfoList.end(),
                                          [&](const auto& e) { return e && e->skillID == entry->skillID; });
            enabled[i] = ticks[i] || (customSkillNum < customizableSkillSlotNum && !twin);
        }
    };
    update(afterSkillInfoList, m_AfterTicked, m_AfterEnabled);
    update(beforeSkillInfoList, m_BeforeTicked, m_BeforeEnabled);
}

bool Controller::IsTicked(eWindow window, int row) const {
    if (row < 0 || row >= kSlotNum) return false;
    return (window == eWindow::Before ? m_BeforeTicked : m_AfterTicked)[static_cast<size_t>(row)];
}

// Answers from the flags of the last UpdateSkillToggleEnable; a row out of range counts as
// disabled.
bool Controller::IsToggleEnabled(eWindow window, int row) const {
    if (row < 0 || row >= kSlotNum) return false;
    return (window == eWindow::Before ? m_BeforeEnabled : m_AfterEnabled)[static_cast<size_t>(row)];
}

// Names the slots still free, so 4 slots with 3 skills chosen gives 1. The text is empty once none
// is left.
std::string Controller::GuideText() const {
    if (!IsGuideVisible()) return {};
    return engine::Format(TextManager::GetText("HomeMonsterEvolutionFreeSkillSlotNumMessageFormat"),
                          customizableSkillSlotNum - customSkillNum);
}

// Passes kSlotNum IDs, with 0 for each empty place: skills 11 and 12 give 11, 12, 0, 0, 0, 0. The
// minimum count is not checked here; RefreshView keeps the button from being pressed below it.
void Controller::Decide() {
    if (!onDecide) return;
    std::vector<int> ids;
    for (const auto& entry : customSkillInfoList) ids.push_back(entry ? entry->skillID : 0);
    onDecide(ids);
}
