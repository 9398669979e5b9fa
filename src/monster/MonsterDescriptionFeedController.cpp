/*
 * Runs the feeding of a monster: the chosen feed kind opens an item list, the chosen item leads to
 * a confirm, count or slot dialog, and ChangeMonsterStatus sends the request. After a good reply
 * the food bundle is loaded, and the mode machine goes through eating and the result popup back to
 * Default. The dialogs share one window stack with the item list at the bottom, and their back key
 * handlers are pushed and popped alongside, so the two must stay in step. Open has to supply the
 * monster before an item can be chosen.
 */
#include "monster/MonsterDescriptionFeedController.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/ItemDataManager.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/MonsterRequestRules.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/assets/BundleAssets.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeItemList.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterPartyComponents.h"
#include "net/AssetBundleMgr.h"
#include "net/FileLoadMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/SoundManager.h"
#include "ui/SoundUtil.h"
#include "ui/TouchPanel.h"
#include "ui/UICount.h"
#include "ui/UIFactory.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

using Act = ActModeBase::eActID;

// Doubles braces so that plain text passes through engine::Format unchanged: "a{b}" is stored as
// "a{{b}}".
void AppendLiteral(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '{' || c == '}') out += c;
        out += c;
    }
}

// Takes the object made by the window's UISetupObject, or the window itself if it has none. A null
// window gives null.
engine::GameObject* LayoutOf(engine::GameObject* window) {
    auto* setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    return setup ? setup->UIObject() : window;
}

int SkillIDOf(int itemID) {
    // The first effect alone decides the skill; an item without one gives 0.
    auto effects = ItemLogic::GetFeedEffectMasterInfoListWithItemID(itemID);
    return !effects.empty() && effects.front() ? effects.front()->GetSkillID() : 0;
}

// A slot outside the list, -1 included, reads as level 0, so a level list may be shorter than the
// slot count.
int LevelAt(const std::vector<int>& levels, int slot) {
    return slot >= 0 && static_cast<size_t>(slot) < levels.size() ? levels[static_cast<size_t>(slot)] : 0;
}

// The slot counts as the rules work them out, also for a record that never stored them.
int SlotCount(const PlayerMonsterInfo& monster, bool active) {
    // The update writes into a copy, leaving the monster itself alone. If it reports failure, the
    // stored counts are used.
    PlayerMonsterInfo work;
    monster.CopyTo(work);
    const PlayerMonsterInfo& counted = PlayerLogic::UpdatePlayerMonsterInfo(work) ? work : monster;
    return active ? counted.activeSkillSlotNum : counted.passiveSkillSlotNum;
}

// The monster's element, for the AP cost of an active skill row.
eElement ElementOf(const PlayerMonsterInfo& monster) {
    return monster.monsterMaster() ? monster.monsterMaster()->element : eElement::Void;
}

}  // namespace

void MonsterDescriptionFeedController::Awake() {
    // The component types are registered before the windows that use them are instantiated.
    RegisterMonsterEvolutionComponents();
    RegisterMonsterCompositionComponents();  // the slot picker
    RegisterMonsterPartyComponents();        // the result's announcement
    if (engine::GameObject* go = engine::Template::Instantiate(prefSelectFeedType, transform()))
        m_SelectList = go->GetComponent<UISetupObject>();
    HomeWindowUtil::SetActive(SelectList(), "btn_03", false);
    if (UISetupObject* list = m_SelectList.Get())
        list->SetOnClick_Button(engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_FeedType));
    m_ActMode = ActMode<Mode>(engine::IfAlive(this, &MonsterDescriptionFeedController::ActExec));
    // Two mode values work together: m_ActMode is the running machine, while m_Mode is the signal
    // Update sets to EatAnim and the check of the Default mode acts on.
    m_ActMode.Init(Mode::Default);
    m_Mode = Mode::Default;
}

void MonsterDescriptionFeedController::Start() {
    // Above the whole menu: under the topmost canvas of the screen's hierarchy.
    engine::Transform* top = transform();
    // Walks up to the root and keeps the last canvas met, so the outermost one wins. With no
    // canvas at all, this object's own transform is used.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) top = t;
    if (engine::GameObject* go = engine::Template::Instantiate(prefUIPopupStacker, top))
        m_UIPopupStacker = go->GetComponent<UIPopupWindowStacker>();
}

void MonsterDescriptionFeedController::Update() {
    // The machine runs before the loading check below, so a bundle found ready in this call starts
    // the eating mode in the next Update at the earliest.
    m_ActMode.Exec();
    FeedCountUpdate();
    if (m_FoodWaiting && AssetBundleMgr::isLoaded(m_LoadIDFeed)) {
        // Cleared first, so the food is made once per feed and not again on the next frame.
        m_FoodWaiting = false;
        auto feedMast = ItemLogic::GetFeedMasterInfo(m_ItemID);
        engine::GameObject* prefab =
            feedMast
                ? engine::BundleAssets::Prefab(FileLoadMgr::GetAssetBundle(m_LoadIDFeed, feedMast->modelName))
                : nullptr;
        if (prefab) m_ObjFeed = Util::InstantiateChild(transform(), *prefab);
        // Set even when no prefab was found: the feed has already been accepted, so the eating
        // motion and the result still have to be shown.
        m_Mode = Mode::EatAnim;
    }
}

void MonsterDescriptionFeedController::OnDestroy() {
    // The stacker was placed under the topmost canvas, which can lie outside this object, so it
    // has to be destroyed explicitly.
    if (UIPopupWindowStacker* stacker = m_UIPopupStacker.Get())
        engine::Object::Destroy(stacker->gameObject());
    // Covers an end that did not go through Close; after Close the ID is already -1 and nothing is
    // unloaded twice.
    if (m_LoadIDFeed >= 0) AssetBundleMgr::Unload(m_LoadIDFeed, false);
    m_LoadIDFeed = -1;
}

void MonsterDescriptionFeedController::Open(std::shared_ptr<PlayerMonsterInfo> monster_info,
                                            MonsterDescriptionModelViewController* monster_model,
                                            MonsterMenuBGController* menu_bg) {
    m_MonsterInfo = std::move(monster_info);
    m_MonsterModelController = monster_model;
    m_MenuBGController = menu_bg;
}

void MonsterDescriptionFeedController::Close(std::function<void()> onAnimationEnd) {
    // Shared by both ways out: the caller's callback first, then the bundle, then this object.
    // IfAlive skips it if the object goes away during the animation, and OnDestroy then releases
    // the bundle.
    auto finish =
        engine::IfAlive(this, [end = std::move(onAnimationEnd)](MonsterDescriptionFeedController& self) {
            if (end) end();
            if (self.m_LoadIDFeed >= 0) AssetBundleMgr::Unload(self.m_LoadIDFeed, false);
            // Marks the bundle as released before the Destroy below leads to OnDestroy, which
            // tests the same ID.
            self.m_LoadIDFeed = -1;
            engine::Object::Destroy(self.gameObject());
        });
    engine::GameObject* list = SelectList();
    auto* animator = list ? list->GetComponent<engine::Animator>() : nullptr;
    // Without an animator there is no end of animation to wait for, so the closing steps run now.
    if (!animator) {
        finish();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, "monster_top_out", std::move(finish)));
}

engine::GameObject* MonsterDescriptionFeedController::SelectList() const {
    // Null while the selection list is missing, so callers have to allow for that.
    UISetupObject* list = m_SelectList.Get();
    return list ? list->UIObject() : nullptr;
}

engine::GameObject* MonsterDescriptionFeedController::LastWindowLayout() const {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    engine::GameObject* top = stacker ? stacker->Peek() : nullptr;
    auto* setup = top ? top->GetComponentInChildren<UISetupObject>(true) : nullptr;
    return setup ? setup->UIObject() : nullptr;
}

engine::GameObject* MonsterDescriptionFeedController::FeedWindowLayout() const {
    // m_Plus doubles as the sign that the count window is open. m_Setup is reused by other
    // dialogs, so it alone cannot tell which window is showing.
    return m_Plus ? LayoutOf(m_Setup.Get()) : nullptr;
}

void MonsterDescriptionFeedController::SetSelectListVisible(bool visible) {
    if (UISetupObject* list = m_SelectList.Get()) list->gameObject()->SetActive(visible);
}

void MonsterDescriptionFeedController::SetMenuBackVisible(bool visible) {
    if (MonsterMenuBGController* bg = m_MenuBGController.Get()) bg->SetBackButtonVisible(visible);
}

// --- Mode machine ---

void MonsterDescriptionFeedController::ActExec(Mode mode, Act act) {
    switch (mode) {
        case Mode::Default:
            ActExec_Default(act);
            break;
        case Mode::EatAnim:
            ActExec_EatAnim(act);
            break;
        case Mode::PopupAnim:
            ActExec_PopupAnim(act);
            break;
    }
}

void MonsterDescriptionFeedController::ActExec_Default(Act act) {
    if (act == Act::Init) {
        // Resets the signal on the way back from the popup; left at EatAnim, the next check would
        // start the eating again.
        m_Mode = Mode::Default;
        SetSelectListVisible(true);
    } else if (act == Act::Check && m_Mode != Mode::Default) {
        // The back key stays off through eating and result; PopupAnim switches it on once the
        // popup is gone.
        BackBtnMgr::SetKeyEnable(false);
        m_ActMode.ChangeReq(Mode::EatAnim);
    } else if (act == Act::Exit) {
        SetSelectListVisible(false);
    }
}

void MonsterDescriptionFeedController::ActExec_EatAnim(Act act) {
    MonsterDescriptionModelViewController* model = m_MonsterModelController.Get();
    if (act == Act::Init) {
        SetMenuBackVisible(false);
        if (model) {
            model->ChangeMotion_Eat(MonsterCharaModel::MotionSubState_Eat::Neutral);
            if (m_MonsterInfo && m_MonsterInfo->monsterMaster())
                SoundUtil::PlayMonsterVoiceWithMotionState(
                    m_MonsterInfo->monsterMaster()->monsterCategory, model->modelIDMast.monsterModelCategory,
                    model->modelIDMast.generation, static_cast<int>(MonsterCharaModel::MotionState::Eat),
                    static_cast<int>(MonsterCharaModel::MotionSubState_Eat::Like));
            // The food was created under this object. It moves to the model's "esa_anim" node when
            // food, model and node are all present; otherwise it stays where it is.
            if (engine::GameObject* food = m_ObjFeed.Get())
                if (MonsterCharaModel* chara = model->GetMonsterModel())
                    if (engine::Transform* hold = chara->transform()->Find("esa_anim"))
                        food->transform()->SetParent(hold, false);
        }
    } else if (act == Act::Check) {
        // Without a model there is no motion to wait for.
        if (!model || !model->IsModelExist() || model->IsMotionEnd()) m_ActMode.ChangeReq(Mode::PopupAnim);
    }
}

void MonsterDescriptionFeedController::ActExec_PopupAnim(Act act) {
    if (act == Act::Init) {
        engine::GameObject* go = engine::Template::Instantiate(prefSkillMaster, transform());
        m_Popup = go ? go->GetComponent<MonsterSkillMasterController>() : nullptr;
        // By now m_ItemDescription holds the finished result text, which OnFeedReply stored there
        // before the food was loaded.
        if (MonsterSkillMasterController* popup = m_Popup.Get()) popup->Open(m_PopupType, m_ItemDescription);
        if (MonsterDescriptionModelViewController* model = m_MonsterModelController.Get())
            model->ChangeMotion_Touch(MonsterCharaModel::MotionSubState_Touch::Good);
        if (TouchPanel* panel = UIFactory::Instance()->MakeTouchPanel()) {
            panel->transform()->SetParent(transform(), false);
            panel->onPointUp = engine::IfAlive(this, &MonsterDescriptionFeedController::CloseResultPopup);
            m_TouchPanel = panel->gameObject();
        }
        // With no popup there is nothing to tap away, so the touch panel is removed at once and
        // the next check returns to Default.
        if (!m_Popup) CloseResultPopup();
    } else if (act == Act::Check) {
        // The reference turns empty when the popup object is destroyed, and that is the signal
        // that the result is over. The key goes back on here, not at the tap, so it stays off
        // while the popup plays out.
        if (!m_Popup) {
            m_ActMode.ChangeReq(Mode::Default);
            BackBtnMgr::SetKeyEnable(true);
        }
    } else if (act == Act::Exit) {
        SetMenuBackVisible(true);
    }
}

void MonsterDescriptionFeedController::CloseResultPopup() {
    // The popup plays out and removes itself; one that never made its picture goes at once.
    if (MonsterSkillMasterController* popup = m_Popup.Get()) {
        if (popup->Popup())
            popup->Close();
        else
            engine::Object::Destroy(popup->gameObject());
    }
    // The panel goes with the first tap, so further taps cannot ask the popup to close again while
    // it plays out.
    if (engine::GameObject* panel = m_TouchPanel.Get()) engine::Object::Destroy(panel);
    m_TouchPanel = {};
}

// --- Feed kind and item list ---

void MonsterDescriptionFeedController::OnClick_FeedType(const std::string& value) {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    // A kind is accepted only with no window open, no request running and both mode values at
    // Default, so a second tap cannot put another list on the stack.
    if (!stacker || !stacker->IsEmpty() || m_Requesting || GetMode() != Mode::Default ||
        m_Mode != Mode::Default)
        return;
    std::vector<UIItemListWindow::Element> tabs;
    bool skill = false;
    if (value == "ActiveSkill") {
        // The popup type starts as the chosen kind. A confirmed level-up or MakeResultText can
        // still change it before the result popup reads it.
        m_PopupType = PopupType::ActiveSkill;
        tabs = UIItemListWindow::GetItemList_NutsActiveSkill();
        skill = true;
    } else if (value == "PassiveSkill") {
        m_PopupType = PopupType::PassiveSkill;
        tabs = UIItemListWindow::GetItemList_NutsPassiveSkill();
        skill = true;
    } else if (value == "Status") {
        m_PopupType = PopupType::StatusUp;
        tabs = UIItemListWindow::GetItemList_NutsStatus();
    } else if (value == "Parsonality") {
        m_PopupType = PopupType::Personality;
        tabs = UIItemListWindow::GetItemList_NutsPersonality();
    } else {
        return;
    }
    // The first tab alone decides whether there is anything to feed; an empty one gives a message
    // instead of an empty list.
    if (tabs.empty() || tabs.front().itemList.empty()) {
        PushOK(TextManager::GetText("HomeMonsterFeed_ItemEmpty"));
        return;
    }
    // Skill items get a long press that shows their description; status and personality items do
    // not.
    if (skill)
        for (auto& tab : tabs) tab.delegateButtonCustom = &HomeItemList::SetDescriptionOnLongPress;
    engine::GameObject* window = stacker->Push(prefUIItemListWindow);
    auto* list = window ? window->GetComponentInChildren<UIItemListWindow>(true) : nullptr;
    if (!list) return;
    list->Init(std::move(tabs),
               engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_ItemListButton), nullptr,
               false);
    // The flag and the back handler are set together, and OnItemListClose takes both down again.
    // Setting one without the other would upset the handler count.
    m_ItemListOpen = true;
    BackBtnMgr::Push(engine::IfAlive(this, &MonsterDescriptionFeedController::OnItemListClose));
}

void MonsterDescriptionFeedController::OnItemListClose() {
    // The list's close choice and the back key both end here, so a second call must not pop a
    // window or handler that belongs to something else.
    if (!m_ItemListOpen) return;
    m_ItemListOpen = false;
    PopWindows(1);
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void MonsterDescriptionFeedController::OnClick_ItemListButton(int idx) {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    // Only the list itself, with nothing over it, takes a choice.
    if (!m_ItemListOpen || !stacker || stacker->Count() != 1 || !m_MonsterInfo) return;
    // Despite its name, idx is an item ID, or negative for the list's close choice.
    m_ItemID = idx;
    // Starts again at one, so the count of an earlier status feed does not carry over.
    m_ItemNum = 1;
    if (idx < 0) {
        OnItemListClose();
        return;
    }
    auto feedMast = ItemLogic::GetFeedMasterInfo(idx);
    auto itemMast = ItemLogic::GetItemMasterInfo(idx);
    if (!feedMast || !itemMast) return;
    PlayerMonsterInfo& m = *m_MonsterInfo;
    switch (feedMast->subCategory) {
        case eFeedCategory::ActiveSkill:
        case eFeedCategory::PassiveSkill: {
            const bool active = feedMast->subCategory == eFeedCategory::ActiveSkill;
            // A skill the monster already has in a usable slot is levelled up in that slot.
            // Otherwise the result is -1, which the picker also uses for nothing chosen yet, so it
            // opens without a selection.
            m_SkillSlotIdx = GetContainSkillIndex(idx, active ? m.activeSkillIDList : m.passiveSkillIDList,
                                                  SlotCount(m, active));
            if (m_SkillSlotIdx >= 0)
                PopupSkillLevelUp(*itemMast, m_SkillSlotIdx,
                                  active ? m.activeSkillLevelList : m.passiveSkillLevelList);
            else
                OpenSkillSlotPicker(active);
            break;
        }
        case eFeedCategory::Status:
            OpenStatusFeed(*itemMast);
            break;
        case eFeedCategory::Personality:
            // Personality items need neither a count nor a slot, so a plain confirm window is
            // enough; its OK goes to the same handler as the status window.
            m_Setup = PushWindow(prefYesNoWindow,
                                 engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_YesNo));
            HomeWindowUtil::SetText(HomeWindowUtil::FindDeep(LayoutOf(m_Setup.Get()), "Text_02"), "",
                                    engine::Format(TextManager::GetText("HomeMonsterFeed_GiveText"),
                                                   itemMast->name, itemMast->description));
            BackBtnMgr::Push(engine::IfAlive(this, &MonsterDescriptionFeedController::OnBack_No));
            break;
        default:
            break;
    }
}

// --- Dialog helpers ---

engine::GameObject* MonsterDescriptionFeedController::PushWindow(
    const std::string& path, std::function<void(const std::string&)> onClick) {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(path) : nullptr;
    // The window is returned even without a UISetupObject, but then its buttons have no handler.
    if (auto* setup = window ? window->GetComponent<UISetupObject>() : nullptr)
        setup->SetOnClick_Button(std::move(onClick));
    return window;
}

void MonsterDescriptionFeedController::PushOK(const std::string& text) {
    m_Setup = PushWindow(prefOKWindow, engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_OK));
    HomeWindowUtil::SetText(HomeWindowUtil::FindDeep(LayoutOf(m_Setup.Get()), "Text_02"), "", text);
    // An OK window pushes no back handler. The key is switched off instead, and OnClick_OK must
    // switch it on again.
    BackBtnMgr::SetKeyEnable(false);
}

void MonsterDescriptionFeedController::PopWindows(int n) {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    // Stops early when the stack runs empty, so asking for more windows than are open does no
    // harm.
    for (int i = 0; i < n && stacker && !stacker->IsEmpty(); ++i) {
        // The item list is the bottom window, so popping the last one is what closes it.
        if (stacker->Count() == 1) m_ItemListOpen = false;
        stacker->Pop();
    }
    // Dropping the counters makes FeedCountUpdate stop, so it no longer writes to a window that
    // has been popped.
    m_Plus = {};
    m_Minus = {};
}

// --- Skill feeds ---

void MonsterDescriptionFeedController::OpenSkillSlotPicker(bool active) {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    engine::GameObject* go = stacker ? stacker->Push(prefMonsterCompositionWindowAController) : nullptr;
    auto* picker = go ? go->GetComponentInChildren<MonsterCompositionWindowAController>(true) : nullptr;
    if (!picker) return;
    m_SkillSlotPicker = picker;
    // One group for every toggle, inactive ones too: at most one slot, and none allowed.
    auto* group = go->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    std::vector<engine::Toggle*> toggles;
    go->GetComponentsInChildren(toggles, true);
    for (engine::Toggle* toggle : toggles) {
        // Cleared without notification and before joining the group, so the reset is not taken for
        // a choice by the player.
        toggle->SetIsOnWithoutNotify(false);
        toggle->group = group;
    }
    if (auto* closer = Util::AddComponentOnce<UIPopupWindowCloser>(go))
        closer->stateNameClose = "monster_partyplateA_out";
    // Enables the whole list first; the loop below then disables the locked rows one by one.
    picker->SetActiveSkillToggleEnable(true);
    picker->SetInfoMode(eMonsterCompositionWindowAInfoMode::ActiveSkill, false);
    picker->SetTitle(TextManager::GetText("HomeMonsterFeed_SelectSkillSlot"));
    picker->onSkillToggleChange = engine::IfAlive(
        this, [](MonsterDescriptionFeedController& s, int i, bool on) { s.OnClick_SkillSlotToggle(i, on); });
    const PlayerMonsterInfo& m = *m_MonsterInfo;
    const auto& ids = active ? m.activeSkillIDList : m.passiveSkillIDList;
    const auto& levels = active ? m.activeSkillLevelList : m.passiveSkillLevelList;
    // Uses the worked-out slot count and not the list length, so free slots are offered as well.
    const int slots = SlotCount(m, active);
    UIFactory* factory = UIFactory::Instance();
    const engine::Color white = engine::Color::white;
    for (int i = 0; i < kSkillRowNum; ++i) {
        // Rows past the slot count are hidden and not filled: with three slots, rows 0 to 2 are
        // shown.
        picker->SetActiveSkillInfoVisible(i, i < slots);
        if (i >= slots) continue;
        // The ID list may be shorter than the slot count. A missing entry counts as ID 0, and a
        // row whose skill is not found shows the "nothing" text.
        const int id = i < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(i)] : 0;
        const int level = LevelAt(levels, i);
        if (active) {
            if (auto skill = MonsterLogic::GetActiveSkillMasterInfo(id)) {
                const auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(skill->activeSkillID);
                // The target comes from the first effect; a skill without one is shown as aimed at
                // the enemy.
                const eActiveSkillTarget target = effects.empty() || !effects.front()
                                                      ? eActiveSkillTarget::Enemy
                                                      : effects.front()->targetType;
                // The cost for this monster's element is compared with the base cost to pick the
                // text colour: 8 against a base of 10 counts as reduced, 10 against 10 does not.
                const int cost = MonsterLogic::CalcActiveSkillAPCost(skill->apCost, skill->actionType,
                                                                     skill->element, ElementOf(m));
                picker->SetActiveSkillInfo(
                    i, factory->GetSkillIconSprite(skill.get()), skill->name, skill->description,
                    MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1), level,
                    MonsterLogic::GetActiveSkillTargetText(target, true),
                    factory->GetActiveSkillTargetTextColor(target),
                    MonsterEvolutionSkillSelectController::MakeAPCostText(*skill, ElementOf(m)),
                    factory->GetActiveSkillAPCostTextColor(cost < skill->apCost));
            } else {
                picker->SetActiveSkillInfo(i, nullptr, TextManager::GetText("CommonNothing"), "", "", 0, "",
                                           white, "", white);
            }
        } else if (auto skill = MonsterLogic::GetPassiveSkillMasterInfo(id)) {
            picker->SetActiveSkillInfo(i, nullptr, skill->name, skill->description,
                                       MonsterLogic::CreatePassiveSkillGrowthValueText(*skill), level, "",
                                       white, "", white);
        } else {
            picker->SetActiveSkillInfo(i, nullptr, TextManager::GetText("CommonNothing"), "", "", 0, "",
                                       white, "", white);
        }
        // A locked slot stays visible with its icon, but its toggle is disabled so it cannot be
        // picked for the new skill.
        const bool locked = active ? IsMonsterActiveSkillLocked(i) : IsMonsterPassiveSkillLocked(i);
        picker->SetActiveSkillToggleEnable(i, !locked);
        picker->SetActiveSkillLockIconVisible(i, locked);
    }
    // The button bar is created next to the pushed windows and not on the stack, so PopWindows
    // does not remove it. Both ways out of the picker have to destroy it through m_Setup.
    m_Setup = engine::Template::Instantiate(prefSkillSlotYesNo, stacker->transform());
    if (auto* setup = m_Setup ? m_Setup->GetComponent<UISetupObject>() : nullptr)
        setup->SetOnClick_Button(
            active ? engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_ActiveSkillSlotOK)
                   : engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_PassiveSkillSlotOK));
    BackBtnMgr::Push(engine::IfAlive(this, &MonsterDescriptionFeedController::OnSkill_Cancel));
}

void MonsterDescriptionFeedController::OnClick_SkillSlotToggle(int idx, bool) {
    // The on state is not used: a repeat of the chosen index clears the choice, another index
    // replaces it. Starting from -1, index 2 gives 2, and index 2 again gives -1.
    m_SkillSlotIdx = idx == m_SkillSlotIdx ? -1 : idx;
}

void MonsterDescriptionFeedController::OnClick_SkillSlotOK(const std::string& value, bool active) {
    if (!m_Setup) return;
    if (value == "cancel") {
        OnSkill_Cancel();
        return;
    }
    // OK without a chosen slot is ignored and the picker stays open.
    if (value != "ok" || m_SkillSlotIdx < 0) return;
    const int skillID = SkillIDOf(m_ItemID);
    std::string name;
    if (active) {
        if (auto s = MonsterLogic::GetActiveSkillMasterInfo(skillID)) name = s->name;
    } else if (auto s = MonsterLogic::GetPassiveSkillMasterInfo(skillID)) {
        name = s->name;
    }
    // The picker and its handler go before the confirm window comes. That leaves the item list
    // plus one dialog, exactly the two windows and two handlers OnClick_YesNo takes down.
    PopWindows(1);
    BackBtnMgr::Pop();
    // Has to happen before m_Setup is reused below, or the reference to the button bar would be
    // lost and the bar would stay on screen.
    engine::Object::Destroy(m_Setup.Get());
    m_Setup =
        PushWindow(prefYesNoWindow, engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_YesNo));
    // Slots count from 0 in code and from 1 on screen, so index 2 is shown as 3. The index itself
    // is kept for the request.
    HomeWindowUtil::SetText(
        HomeWindowUtil::FindDeep(LayoutOf(m_Setup.Get()), "Text_02"), "",
        engine::Format(TextManager::GetText("HomeMonsterFeed_SetSkillText"), m_SkillSlotIdx + 1, name));
    BackBtnMgr::Push(engine::IfAlive(this, &MonsterDescriptionFeedController::OnBack_No));
}

void MonsterDescriptionFeedController::OnSkill_Cancel() {
    // m_Setup is cleared at the end, so a second cancel from the button or the back key finds it
    // empty and pops nothing more.
    if (!m_Setup) return;
    PopWindows(1);
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    engine::Object::Destroy(m_Setup.Get());
    m_Setup = {};
}

void MonsterDescriptionFeedController::PopupSkillLevelUp(const ItemMasterInfo& item_mast, int skill_idx,
                                                         const std::vector<int>& skill_level_list) {
    // A skill at the top level is refused before any confirm window opens, so the item is not
    // spent on it.
    if (LevelAt(skill_level_list, skill_idx) >= kSkillLevelMax) {
        PushOK(engine::Format(TextManager::GetText("HomeMonsterFeed_SkillLevelMax"), item_mast.name));
        return;
    }
    // Uses its own handler, which marks the feed as a level-up before sending; m_SkillSlotIdx
    // already names the slot that holds the skill.
    m_Setup = PushWindow(prefYesNoWindow,
                         engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_YesNoSkillLevelUp));
    HomeWindowUtil::SetText(
        HomeWindowUtil::FindDeep(LayoutOf(m_Setup.Get()), "Text_02"), "",
        engine::Format(TextManager::GetText("HomeMonsterFeed_SkillLevelUp"), item_mast.name));
    BackBtnMgr::Push(engine::IfAlive(this, &MonsterDescriptionFeedController::OnBack_No));
}

bool MonsterDescriptionFeedController::IsMonsterActiveSkillLocked(int idx) const {
    // Without a monster or its master data no slot counts as locked. A master with no lock list
    // passes an empty one to the rule.
    if (!m_MonsterInfo || !m_MonsterInfo->monsterMaster()) return false;
    const auto& mast = *m_MonsterInfo->monsterMaster();
    return IsMonsterSkillLocked_(idx, m_MonsterInfo->activeSkillIDList, mast.activeSkillIDList,
                                 mast.activeSkillLockList.value_or(std::vector<bool>{}));
}

bool MonsterDescriptionFeedController::IsMonsterPassiveSkillLocked(int idx) const {
    // Same rule as for active slots, fed from the passive lists.
    if (!m_MonsterInfo || !m_MonsterInfo->monsterMaster()) return false;
    const auto& mast = *m_MonsterInfo->monsterMaster();
    return IsMonsterSkillLocked_(idx, m_MonsterInfo->passiveSkillIDList, mast.passiveSkillIDList,
                                 mast.passiveSkillLockList.value_or(std::vector<bool>{}));
}

// --- Status feeds ---

int MonsterDescriptionFeedController::FeedUpper() const {
    // Depends on m_ItemID and m_FeedHasNum, so both have to be set for the current item before the
    // call.
    return m_MonsterInfo ? StatusFeedUpper(m_ItemID, m_FeedHasNum, m_MonsterInfo->feedEffectStatusAddCount)
                         : 0;
}

void MonsterDescriptionFeedController::OpenStatusFeed(const ItemMasterInfo& item_mast) {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // Read before the limit check, which uses the held count. An unknown player counts as holding
    // none and is refused below.
    m_FeedHasNum = player ? PlayerLogic::GetObjectNum(*player, eObjectType::Item, m_ItemID) : 0;
    // An empty range (the limit reached) is refused before any window opens.
    if (FeedUpper() < 1) {
        PushOK(TextManager::GetText("HomeMonsterFeed_ErrorFeedStatusMax"));
        return;
    }
    m_ItemName = item_mast.name;
    m_Setup = PushWindow(prefMonsterFeedWindow,
                         engine::IfAlive(this, &MonsterDescriptionFeedController::OnClick_YesNo));
    engine::GameObject* layout = LayoutOf(m_Setup.Get());
    // The counters are attached to the two buttons once; m_Plus being set is also what turns on
    // the per-frame update.
    if (engine::GameObject* plus = HomeWindowUtil::Child(layout, "btn_plus/btn"))
        m_Plus = Util::AddComponentOnce<UICount>(plus);
    if (engine::GameObject* minus = HomeWindowUtil::Child(layout, "btn_minus/btn"))
        m_Minus = Util::AddComponentOnce<UICount>(minus);
    HomeWindowUtil::SetText(layout, "title", m_ItemName);
    // The allowance from which the window subtracts the chosen count. For the oblivion item it is
    // the number held; for other items it is the limit less what has already been added.
    m_MonsterFeedAddNumMax =
        m_ItemID == ConstData::MonsterFeedEffectStatusOblivionItemID
            ? FeedUpper()
            : ConstData::MonsterFeedEffectStatusAddNum - m_MonsterInfo->feedEffectStatusAddCount;
    // The description is split once, and the pattern is then filled again whenever the count
    // changes.
    FeedEffectText effect = MakeFeedEffectText(item_mast.description);
    m_Description = std::move(effect.pattern);
    m_DescriptionValArray = std::move(effect.values);
    UpdateMonsterFeedWindowDisp();
    BackBtnMgr::Push(engine::IfAlive(this, &MonsterDescriptionFeedController::OnBack_No));
}

void MonsterDescriptionFeedController::UpdateMonsterFeedWindowDisp() {
    const int upper = FeedUpper();
    // The upper bound is raised to at least 1, because std::clamp needs a low bound that is not
    // above the high one. With an upper limit of 5, a count of 7 becomes 5 and 0 becomes 1.
    m_ItemNum = std::clamp(m_ItemNum, 1, std::max(1, upper));
    const float num = static_cast<float>(m_ItemNum);
    const float top = static_cast<float>(upper);
    UICount* plus = m_Plus.Get();
    UICount* minus = m_Minus.Get();
    // The counters get new start values only while neither is held; doing it during a press would
    // reset the running count. Minus gets the same bounds the other way round.
    if (plus && !plus->Pressed && !(minus && minus->Pressed)) {
        plus->Init(num, 1.0f, top, 1.0f, true);
        if (minus) minus->Init(num, top, 1.0f, 1.0f, true);
    }
    engine::GameObject* layout = FeedWindowLayout();
    const std::string& format = TextManager::GetText("CommonItemNumFormat");
    HomeWindowUtil::SetText(layout, "useNum", engine::Format(format, m_ItemNum));
    // Shows what will be left after the feed: with 5 held and 2 chosen it reads 3.
    HomeWindowUtil::SetText(layout, "hasNum", engine::Format(format, m_FeedHasNum - m_ItemNum));
    HomeWindowUtil::SetText(layout, "useLimitNum",
                            engine::Format(format, m_MonsterFeedAddNumMax - m_ItemNum));
    // Kept beyond the window: MakeResultText returns this string as the result of a status feed,
    // with the values already multiplied by the count.
    m_ItemDescription = GetText_FeedEffect(m_Description, m_DescriptionValArray, m_ItemNum);
    HomeWindowUtil::SetText(
        layout, "description",
        engine::Format(TextManager::GetText("HomeMonsterFeed_GiveText"), m_ItemName, m_ItemDescription));
}

void MonsterDescriptionFeedController::FeedCountUpdate() {
    UICount* plus = m_Plus.Get();
    // No plus counter means no count window is open, so there is nothing to update.
    if (!plus) return;
    UICount* minus = m_Minus.Get();
    // Plus wins when both are held. The counter's value is cut to a whole number, and the update
    // below brings it back into range.
    if (plus->Pressed)
        m_ItemNum = static_cast<int>(plus->Count);
    else if (minus && minus->Pressed)
        m_ItemNum = static_cast<int>(minus->Count);
    // Also runs with no button held, which is how the counters pick up the limited count again
    // after a release.
    UpdateMonsterFeedWindowDisp();
}

// --- Dialog handlers ---

void MonsterDescriptionFeedController::OnClick_YesNo(const std::string& value) {
    if (value == "cancel") {
        OnBack_No();
        return;
    }
    if (value != "ok") return;
    // Takes down the confirm or count window and the item list beneath it, and then their two back
    // handlers. The request starts with the stack empty, so a message that follows is the only
    // window.
    PopWindows(2);
    BackBtnMgr::Pop();
    BackBtnMgr::Pop();
    ChangeMonsterStatus(m_ItemID, m_ItemNum);
}

void MonsterDescriptionFeedController::OnClick_YesNoSkillLevelUp(const std::string& value) {
    if (value == "cancel") {
        OnBack_No();
        return;
    }
    if (value != "ok") return;
    PopWindows(2);
    BackBtnMgr::Pop();
    BackBtnMgr::Pop();
    // Changed only after the OK, so a cancel leaves the learning type in place. It must come
    // before ChangeMonsterStatus, which picks the level and the result text by this type.
    if (m_PopupType == PopupType::ActiveSkill) m_PopupType = PopupType::ActiveSkill_LevelUp;
    if (m_PopupType == PopupType::PassiveSkill) m_PopupType = PopupType::PassiveSkill_LevelUp;
    ChangeMonsterStatus(m_ItemID, m_ItemNum);
}

void MonsterDescriptionFeedController::OnClick_OK(const std::string& value) {
    if (value != "ok") return;
    // OK windows have no back handler to pop; the key that PushOK switched off is switched on
    // instead.
    PopWindows(1);
    BackBtnMgr::SetKeyEnable(true);
}

void MonsterDescriptionFeedController::OnBack_No() {
    // Closes just the top dialog. The item list below keeps its window and handler, so another
    // item can be chosen.
    PopWindows(1);
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// --- The request ---

std::string MonsterDescriptionFeedController::MakeResultText(int itemID, int levelBefore) {
    const int skillID = SkillIDOf(itemID);
    if (m_PopupType == PopupType::PassiveSkill_LevelUp) {
        auto skill = MonsterLogic::GetPassiveSkillMasterInfo(skillID);
        if (!skill) return {};
        // The new level is taken as one above the old: level 3 gives a text with 3 and 4. The
        // caller must therefore pass the level from before the feed.
        return engine::Format(TextManager::GetText("HomeMonsterFeed_SkillLevelUpResult"), skill->name,
                              levelBefore, levelBefore + 1) +
               "\n" + MonsterLogic::CreatePassiveSkillGrowthValueText(*skill);
    }
    if (m_PopupType == PopupType::ActiveSkill_LevelUp) {
        auto skill = MonsterLogic::GetActiveSkillMasterInfo(skillID);
        if (!skill) return {};
        return engine::Format(TextManager::GetText("HomeMonsterFeed_SkillLevelUpResult"), skill->name,
                              levelBefore, levelBefore + 1) +
               "\n" + MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1);
    }
    // A skill learned into a slot: the popup names the skill and what it does, not the seed.
    if (m_PopupType == PopupType::ActiveSkill)
        if (auto skill = MonsterLogic::GetActiveSkillMasterInfo(skillID))
            return skill->name + "\n" + skill->description;
    if (m_PopupType == PopupType::PassiveSkill)
        if (auto skill = MonsterLogic::GetPassiveSkillMasterInfo(skillID))
            return skill->name + "\n" + skill->description;
    auto feedMast = ItemLogic::GetFeedMasterInfo(itemID);
    if (feedMast && feedMast->subCategory == eFeedCategory::Status) {
        auto status = ItemDataManager::Instance()->GetFeedStatusMasterInfo(itemID);
        const auto& rows = ItemDataManager::Instance()->GetFeedStatusMasterInfoList();
        // Besides making the text, this can change the popup type: a status item whose textID
        // equals the number of status rows is shown as None. With 12 rows, that is textID 12.
        if (status && rows && status->textID == static_cast<int>(rows->size())) m_PopupType = PopupType::None;
        return m_ItemDescription;
    }
    // Reached by personality items, and by learned skills whose master data was not found; they
    // show the item's own description.
    auto itemMast = ItemLogic::GetItemMasterInfo(itemID);
    return itemMast ? itemMast->description : std::string();
}

void MonsterDescriptionFeedController::ChangeMonsterStatus(int item_id, int item_num) {
    auto feedMast = ItemLogic::GetFeedMasterInfo(item_id);
    auto itemMast = ItemLogic::GetItemMasterInfo(item_id);
    // While a request is running a second one is refused, so one confirm cannot feed twice.
    if (!feedMast || !itemMast || !m_MonsterInfo || m_Requesting) return;
    PlayerMonsterInfo& m = *m_MonsterInfo;
    // The count is checked against the limit once more before it is sent, using the held number
    // read when the count window opened.
    if (feedMast->subCategory == eFeedCategory::Status && (item_num < 1 || item_num > FeedUpper())) return;
    if (feedMast->subCategory == eFeedCategory::ActiveSkill) {
        auto skill = MonsterLogic::GetActiveSkillMasterInfo(SkillIDOf(item_id));
        const auto& aptitude =
            m.monsterMaster() ? m.monsterMaster()->techniqueAptitudeIDList : std::vector<bool>{};
        // A missing skill gets an index equal to the list size, so the test below refuses it in
        // the same way as a technique the list does not cover.
        const auto technique = skill ? static_cast<size_t>(skill->techniqueType) : aptitude.size();
        if (technique >= aptitude.size() || !aptitude[technique]) {
            // The selection list is hidden behind the warning; the warning's close callback shows
            // it again.
            SetSelectListVisible(false);
            OpenWarningWindow(itemMast->name);
            return;
        }
    }
    // The text is made from the level before the feed, before the request: the on-device back
    // end applies the feed within the call.
    const bool active = m_PopupType == PopupType::ActiveSkill_LevelUp;
    // Only the level-up texts use this value. For other feeds the slot may be unrelated, and
    // LevelAt gives 0 if it lies outside the list.
    const int levelBefore =
        LevelAt(active ? m.activeSkillLevelList : m.passiveSkillLevelList, m_SkillSlotIdx);
    std::string resultText = MakeResultText(item_id, levelBefore);
    // Set before the call, because the reply can arrive within it; set afterwards, the flag would
    // stay on and block later feeds.
    m_Requesting = true;
    BackBtnMgr::SetKeyEnable(false);
    // The item ID and text are captured by value because this call may be over when the reply
    // comes. IfAlive drops the reply if the controller is gone by then.
    auto reply = engine::IfAlive(this, [item_id, text = std::move(resultText)](
                                           MonsterDescriptionFeedController& s, const BaseResponse& r) {
        s.OnFeedReply(static_cast<int>(r.Error), item_id, text);
    });
    auto& manager = MonsterTransactionManager::Instance();
    switch (feedMast->subCategory) {
        case eFeedCategory::ActiveSkill:
            manager.FeedActiveSkillMonster(m.playerMonsterID, item_id, m_SkillSlotIdx, reply);
            break;
        case eFeedCategory::PassiveSkill:
            manager.FeedPassiveSkillMonster(m.playerMonsterID, item_id, m_SkillSlotIdx, reply);
            break;
        case eFeedCategory::Status:
            manager.FeedStatusMonster(m.playerMonsterID, item_id, item_num, reply);
            break;
        case eFeedCategory::Personality:
            manager.FeedPersonalityMonster(m.playerMonsterID, item_id, reply);
            break;
        default:
            // No request was sent, so no reply will come to clear the flag or lead to the key
            // being switched on again.
            m_Requesting = false;
            BackBtnMgr::SetKeyEnable(true);
            break;
    }
}

void MonsterDescriptionFeedController::OnFeedReply(int error, int itemID, std::string resultText) {
    m_Requesting = false;
    if (error != 0) {
        // Refused: nothing was eaten, so no animation; say so and stay at the kind selection.
        PushOK(TextManager::GetText("CommonError_Network"));
        return;
    }
    // The opener is told before the animation starts, so its display need not wait for the food to
    // load.
    if (onMonsterInfoUpdate && m_MonsterInfo) onMonsterInfoUpdate(*m_MonsterInfo);
    // Replaces the item text, since the result popup reads its message from this member. It is
    // stored before loading starts, ahead of the popup.
    m_ItemDescription = std::move(resultText);
    LoadFoodAssetBundle(itemID);
}

void MonsterDescriptionFeedController::LoadFoodAssetBundle(int item_id) {
    m_ItemID = item_id;
    // The bundle is requested once and kept for later feeds; Close or OnDestroy releases it.
    if (m_LoadIDFeed < 0) m_LoadIDFeed = AssetBundleMgr::LoadReq(kFoodBundle);
    // Update takes over from here. It also handles a bundle that is loaded already, so a repeat
    // feed follows the same path.
    m_FoodWaiting = true;
}

void MonsterDescriptionFeedController::OpenWarningWindow(const std::string& text) {
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefMsgWindowC) : nullptr;
    auto* dialog = window ? window->GetComponentInChildren<MonsterMessageDialogCController>(true) : nullptr;
    if (!dialog) return;
    dialog->SetAttentionBGVisible(true);
    dialog->SetDecideButtonCaption(TextManager::GetText("CommonOK"));
    dialog->Open(engine::Format(TextManager::GetText("HomeMonsterFeed_SkillEatError"), text),
                 engine::IfAlive(this,
                                 [](MonsterDescriptionFeedController& s) {
                                     // No back handler was pushed for this warning, so the stack
                                     // alone is popped.
                                     if (UIPopupWindowStacker* st = s.m_UIPopupStacker.Get()) st->Pop();
                                     s.SetSelectListVisible(true);
                                 }),
                 nullptr);
}

MonsterDescriptionFeedController::FeedEffectText MonsterDescriptionFeedController::MakeFeedEffectText(
    const std::string& description) {
    FeedEffectText out;
    // Turns bracketed numbers into numbered placeholders and collects their values. "HP+[3]"
    // becomes the pattern "HP+[{0}]" with the value 3, and a second number would become {1}. The
    // brackets stay in the text.
    std::string_view rest(description);
    size_t open = rest.find('[');
    AppendLiteral(out.pattern, rest.substr(0, open));
    while (open != std::string_view::npos) {
        rest.remove_prefix(open + 1);
        open = rest.find('[');
        // A piece runs up to the next opening bracket, so an unclosed one cannot swallow the
        // number that follows: in "[a[5]" the "[a" stays text and 5 is still found.
        std::string_view piece = rest.substr(0, open);
        const size_t close = piece.find(']');
        int value = 0;
        const std::string_view number = piece.substr(0, close);
        // The whole text between the brackets must be a number. from_chars takes a minus sign but
        // no plus or leading space, so "[-5]" becomes a value, while "[+5]" and "[5%]" stay text.
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (close == std::string_view::npos || number.empty() || ec != std::errc() ||
            end != number.data() + number.size()) {
            // Puts back the bracket that was cut off above, so text that is not a number comes out
            // as it was written.
            out.pattern += '[';
            AppendLiteral(out.pattern, piece);
            continue;
        }
        // The doubled braces come out as single ones around the index: with no values collected
        // yet this adds "[{0}]". The index is read before the value is added, so it matches its
        // place in the list.
        out.pattern += engine::Format("[{{{0}}}]", out.values.size());
        out.values.push_back(value);
        AppendLiteral(out.pattern, piece.substr(close + 1));
    }
    return out;
}

std::string MonsterDescriptionFeedController::GetText_FeedEffect(const std::string& descriptionBaseText,
                                                                 const std::vector<int>& valArray,
                                                                 int feedNum) {
    std::vector<engine::FormatArg> args;
    args.reserve(valArray.size());
    // Widened before multiplying, so a large value times the count does not overflow int. A value
    // of 3 with a count of 4 fills the placeholder with 12, giving "HP+[12]".
    for (int v : valArray) args.emplace_back(static_cast<long long>(v) * feedNum);
    return engine::FormatList(descriptionBaseText, args);
}

int MonsterDescriptionFeedController::GetContainSkillIndex(int item_id, const std::vector<int>& skill_list,
                                                           int skill_slot_num) {
    auto effects = ItemLogic::GetFeedEffectMasterInfoListWithItemID(item_id);
    const int skillID = !effects.empty() && effects.front() ? effects.front()->effectParam_1 : 0;
    // Searches only slots that are both usable and present in the list: with 2 slots and 4 stored
    // skills, entries 0 and 1 are looked at.
    const int n = std::min(skill_slot_num, static_cast<int>(skill_list.size()));
    for (int i = 0; i < n; ++i)
        if (skill_list[static_cast<size_t>(i)] == skillID) return i;
    // Callers rely on -1 here to open the slot picker instead of the level-up window.
    return -1;
}

bool MonsterDescriptionFeedController::IsMonsterSkillLocked_(int idx, const std::vector<int>& currSkillIDList,
                                                             const std::vector<int>& baseSkillIDList,
                                                             const std::vector<bool>& skillLockList) {
    // The rule itself is shared with the request code, so the picker locks a slot by the same
    // test.
    return monster_request::IsSkillSlotLocked(idx, currSkillIDList, baseSkillIDList, skillLockList);
}

int MonsterDescriptionFeedController::StatusFeedUpper(int itemID, int hasNum, int feedEffectStatusAddCount) {
    // This item is not bound by the limit on added status, so the number held is the only bound.
    if (itemID == ConstData::MonsterFeedEffectStatusOblivionItemID) return hasNum;
    // The smaller of the number held and the room left. If the limit were 50, with 48 added and 10
    // held, the result would be 2. At or past the limit it is zero or negative, which
    // OpenStatusFeed refuses as below 1.
    return std::min(hasNum, ConstData::MonsterFeedEffectStatusAddNum - feedEffectStatusAddCount);
}
