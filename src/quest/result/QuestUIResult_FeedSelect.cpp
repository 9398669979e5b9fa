/*
 * Lets the player choose foods for the party monsters, plays the feeding on a stage, sends the
 * finish request and shows the manure dropped. Each serving starts in State_SelectFeed and passes
 * through loading, throwing, mixing, serving and eating; NextFeeding then begins another serving
 * or moves on to State_Request. Chosen foods leave the live player record at once and are counted
 * in m_Reserved until the finish answer settles them. FinishQuest turns that answer into manure
 * pages, a retry, a quit or an error message, and State_Exit closes the screen. Init must run
 * first, since it sets up the foods, counters and state machine.
 */
#include "quest/result/QuestUIResult_FeedSelect.h"

#include <algorithm>
#include <numeric>

#include "data/ItemIconController.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "ui/AllSE.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

using quest_result::kFeedSlotMax;

namespace {

// Asked for again at each use, so changes go to the record that is current at that moment. The
// callers here allow for null.
std::shared_ptr<PlayerInfo> Live() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// Starts at t itself and climbs through its parents, so the nearest canvas wins; null if there is
// none.
engine::Canvas* CanvasAbove(engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

// An item with no entry counts as zero held.
int HeldCount(const PlayerInfo& player, int itemID) {
    const auto item = player.GetItemInfoByItemID(itemID);
    return item ? item->num : 0;
}

}  // namespace

void QuestUIResult_FeedSelect::Awake() {
    RegisterQuestResultComponents();
    // The back key does nothing while the monsters are fed.
    BackBtnMgr::Push([] {});
    // Lets OnDestroy pop once for this push, and not at all if Awake never ran.
    m_BackPushed = true;
}

void QuestUIResult_FeedSelect::OnDestroy() {
    if (m_BackPushed) BackBtnMgr::Pop();
    m_BackPushed = false;
    m_Stage.RemoveModel();
    // The effect normally hangs under the shared UI canvas, not under this object, so it has to be
    // destroyed explicitly. State_Exit does the same on the normal way out; this covers a screen
    // destroyed earlier.
    if (engine::GameObject* effect = m_OkawariEffect.Get()) engine::Object::Destroy(effect);
}

// An empty or unknown name falls back to this object's own transform, so callers need no null
// check.
engine::Transform* QuestUIResult_FeedSelect::UIRoot(const std::string& name) {
    engine::Transform* t = name.empty() ? nullptr : transform()->Find(name);
    return t ? t : transform();
}

void QuestUIResult_FeedSelect::Init(const PlayerInfo& player_info,
                                    FinishQuestResponseDelegate responseDelegate) {
    m_PlayerInfo = PlayerDataManager::DuplicatePlayerInfo(player_info);
    // An empty record stands in if no copy was made, so later code can dereference m_PlayerInfo
    // without a check.
    if (!m_PlayerInfo) m_PlayerInfo = std::make_shared<PlayerInfo>();
    m_PlayerInfo->ResetMasterInfo();
    m_FinishQuestResponseDelegate = std::move(responseDelegate);
    // The index in this list is the monster's number in the stage calls and the manure pages.
    m_MonsterInfo = quest_result::FeedTargets(*m_PlayerInfo);
    if (engine::GameObject* go = engine::Template::Instantiate(prefUIPopupStacker, UIRoot(m_nearUIRoot)))
        m_PopupStacker = go->GetComponent<UIPopupWindowStacker>();
    m_FeedingCountNow = 1;
    m_FeedingCountMax = QuestTemporaryPlayerInfo::CalcFeedingCount();
    // One food slot per monster up to the cap: three monsters use slots 0 to 2, if the cap allows
    // that many.
    m_FeedItemNum = std::min(static_cast<int>(m_MonsterInfo.size()), kFeedSlotMax);
    m_FSM.Init(Of<&QuestUIResult_FeedSelect::State_LoadModel>());
}

void QuestUIResult_FeedSelect::Update() {
    // A negative time means that no popup is due.
    if (m_NextPopupTime >= 0.0f && GlobalMgr::GetTime() >= m_NextPopupTime) ShowManurePopup();
    m_FSM.Update();
}

std::string QuestUIResult_FeedSelect::StateName() const {
// Turns each state's name into the text returned. A state missing from the list below yields an
// empty string.
#define VANDREL_STATE_NAME(name) \
    if (Is<&QuestUIResult_FeedSelect::State_##name>()) return #name;
    VANDREL_STATE_NAME(LoadModel)
    VANDREL_STATE_NAME(InitMotion)
    VANDREL_STATE_NAME(SelectFeed)
    VANDREL_STATE_NAME(LoadFeedModel)
    VANDREL_STATE_NAME(ThrowFeed)
    VANDREL_STATE_NAME(MixFeed)
    VANDREL_STATE_NAME(ServeFeed)
    VANDREL_STATE_NAME(Feed)
    VANDREL_STATE_NAME(Request)
    VANDREL_STATE_NAME(ShowManure)
    VANDREL_STATE_NAME(Exit)
    VANDREL_STATE_NAME(End)
    VANDREL_STATE_NAME(FinishRetry)
    VANDREL_STATE_NAME(FinishRetryNext)
    VANDREL_STATE_NAME(FinishAppQuit)
    VANDREL_STATE_NAME(FinishError)
#undef VANDREL_STATE_NAME
    return "";
}

ItemIconController* QuestUIResult_FeedSelect::SlotIcon(int slot) const {
    if (slot < 0 || slot >= kFeedSlotMax) return nullptr;
    return m_FeedItemIcon[static_cast<size_t>(slot)].Get();
}

// ---- choices

void QuestUIResult_FeedSelect::SetFeedItemID(int slot, int item_id) {
    // Read before it is overwritten, because the piece it names goes back. Changing a slot from
    // item 5 to item 7 adds one 5 to the live record and takes one 7 out, and m_Reserved moves the
    // other way. Choosing the same item again leaves both as they were.
    const int prev = QuestTemporaryPlayerInfo::GetFeedItemID(m_FeedingCountNow, slot);
    QuestTemporaryPlayerInfo::SetFeedItemID(m_FeedingCountNow, slot, item_id);
    // Record and m_Reserved change together or not at all, which lets GiveBackReserved restore
    // exactly what was taken, over all servings so far.
    if (const auto live = Live()) {
        if (prev != -1) {
            live->AddItem(prev, 1);
            if (--m_Reserved[prev] <= 0) m_Reserved.erase(prev);
        }
        if (item_id != -1) {
            live->RemoveItem(item_id, 1);
            ++m_Reserved[item_id];
        }
    }
    if (ItemIconController* icon = SlotIcon(slot)) {
        icon->SetItemMast(item_id != -1 ? ItemLogic::GetItemMasterInfo(item_id) : MasterRef<ItemMasterInfo>(),
                          eObjectType::Item);
        icon->SetSelectButtonEnabled(true);
    }
    UpdateDecideLabel();
}

// The button names what a press will do: finish without feeding if this serving holds no food,
// otherwise serve the foods.
void QuestUIResult_FeedSelect::UpdateDecideLabel() {
    SetDecideLabel(TextManager::GetText(QuestTemporaryPlayerInfo::IsGoodJob(m_FeedingCountNow)
                                            ? AllText::QuestResultMonsterGoodJob
                                            : AllText::QuestResultDecideFoodButton));
}

void QuestUIResult_FeedSelect::SetDecideLabel(const std::string& text) {
    // Kept apart from the button, so the text is known even when the panel has no label object.
    m_DecideLabel = text;
    if (engine::Text* label = m_DecideButtonText.Get()) label->text = text;
}

void QuestUIResult_FeedSelect::ApplyRememberedChoices() {
    // -1 means no choice by the player. Slots left at -1, including all of them when nothing is
    // stored, are filled by FillAtRandom.
    m_ManualSelectFeedItemID.fill(-1);
    const auto live = Live();
    const int party = live ? live->partyIndex : 0;
    const auto stored = PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(party);
    if (!stored) return;
    for (int s = 0; s < m_FeedItemNum; ++s) {
        // A stored list shorter than the slots leaves the rest open. If two slots remember the
        // same item and one piece is held, slot 0 takes it, slot 1 then finds none and becomes -1.
        int id = s < static_cast<int>(stored->size()) ? (*stored)[static_cast<size_t>(s)] : -1;
        // Checked after the earlier slots took their pieces.
        if (id != -1 && (!live || HeldCount(*live, id) < 1)) id = -1;
        m_ManualSelectFeedItemID[static_cast<size_t>(s)] = id;
        SetFeedItemID(s, id);
    }
}

void QuestUIResult_FeedSelect::FillAtRandom() {
    // m_PlayerInfo is a copy that does not change when SetFeedItemID takes pieces from the live
    // record, so m_Reserved is passed along to account for them.
    const std::vector<int> list =
        quest_result::RandomFeedFill(*m_PlayerInfo, m_Reserved, m_MonsterInfo, m_FeedItemNum);
    // Random picks do not enter m_ManualSelectFeedItemID, so they are not stored and the next
    // serving draws afresh.
    for (int s = 0; s < m_FeedItemNum; ++s)
        if (m_ManualSelectFeedItemID[static_cast<size_t>(s)] == -1)
            SetFeedItemID(s, list[static_cast<size_t>(s)]);
}

void QuestUIResult_FeedSelect::GiveBackReserved() {
    if (const auto live = Live())
        for (const auto& [itemID, pieces] : m_Reserved)
            if (pieces > 0) live->AddItem(itemID, pieces);
    // Emptied so that a second call cannot add the same pieces again.
    m_Reserved.clear();
}

// ---- inputs

void QuestUIResult_FeedSelect::OnClick_FeedItemIcon(int idx) {
    // Panel icons beyond the slots in use are turned away here, as are taps outside the choosing
    // stage.
    if (!Is<&QuestUIResult_FeedSelect::State_SelectFeed>() || idx < 0 || idx >= m_FeedItemNum) return;
    // A tap on a filled slot empties it and drops the player's choice; the picker opens only for
    // an empty slot.
    if (QuestTemporaryPlayerInfo::GetFeedItemID(m_FeedingCountNow, idx) != -1) {
        m_ManualSelectFeedItemID[static_cast<size_t>(idx)] = -1;
        SetFeedItemID(idx, -1);
        return;
    }
    UIPopupWindowStacker* stack = m_PopupStacker.Get();
    if (!stack) return;
    engine::GameObject* go = stack->Push(prefUIItemListWindow);
    if (UIItemListWindow* picker = go ? go->GetComponent<UIItemListWindow>() : nullptr)
        picker->Init(UIItemListWindow::GetItemList_Feed(),
                     engine::IfAlive(this, &QuestUIResult_FeedSelect::OnClick_ItemList), nullptr, true);
    // The picker reports just an item ID, so the slot it was opened for is remembered here.
    m_FeedItemIdx = idx;
}

void QuestUIResult_FeedSelect::OnClick_ItemList(int item_id) {
    // A negative ID, or an answer that comes after State_SelectFeed, changes no slot. The picker
    // is closed in either case.
    if (item_id >= 0 && Is<&QuestUIResult_FeedSelect::State_SelectFeed>()) {
        m_ManualSelectFeedItemID[static_cast<size_t>(m_FeedItemIdx)] = item_id;
        SetFeedItemID(m_FeedItemIdx, item_id);
    }
    if (UIPopupWindowStacker* stack = m_PopupStacker.Get()) stack->Pop();
}

void QuestUIResult_FeedSelect::OnClick_Decide() {
    if (Is<&QuestUIResult_FeedSelect::State_SelectFeed>()) {
        // A serving without food goes straight to the finish request, so servings after it are not
        // offered: leaving serving 1 of 3 empty skips 2 and 3.
        if (QuestTemporaryPlayerInfo::IsGoodJob(m_FeedingCountNow))
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_Request>());
        else
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_LoadFeedModel>());
    } else if (Is<&QuestUIResult_FeedSelect::State_ThrowFeed>() ||
               Is<&QuestUIResult_FeedSelect::State_MixFeed>() ||
               Is<&QuestUIResult_FeedSelect::State_ServeFeed>()) {
        // Skipping from these states bypasses State_Feed, whose Exit would tidy the stage, so the
        // same tidying is done here. A press during State_Feed can rely on that Exit.
        m_Stage.SetOriginalFeedModelVisible(false);
        m_Stage.RemoveFeedMixEffect();
        m_Stage.SetMixFeedModelVisible(false);
        m_Stage.StopModelMotion();
        NextFeeding();
    } else if (Is<&QuestUIResult_FeedSelect::State_Feed>()) {
        NextFeeding();
    } else if (Is<&QuestUIResult_FeedSelect::State_ShowManure>()) {
        // The search begins one page after the current one; an index at or past the end means that
        // no page is left.
        m_DropManureCountNow = quest_result::NextShownPage(m_DropManureInfo, m_DropManureCountNow + 1);
        if (m_DropManureCountNow >= m_DropManureInfo.size())
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_Exit>());
        else
            StartManurePage();
    }
}

void QuestUIResult_FeedSelect::NextFeeding() {
    // With two servings, the first call raises the count from 1 to 2 and returns to choosing, the
    // second goes to State_Request. The count goes up before the state change so that the new
    // choices are stored under the new serving.
    if (m_FeedingCountNow < m_FeedingCountMax) {
        ShowOkawariEffect();
        ++m_FeedingCountNow;
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_SelectFeed>());
    } else {
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_Request>());
    }
}

void QuestUIResult_FeedSelect::ShowOkawariEffect() {
    // Created on first use and kept; later servings replay it from time 0.
    if (!m_OkawariEffect) {
        engine::GameObject* canvas = UIController::GetUICanvas();
        m_OkawariEffect =
            engine::Template::Instantiate(prefOkawariEffect, canvas ? canvas->GetTransform() : transform());
    }
    if (engine::GameObject* effect = m_OkawariEffect.Get())
        if (auto* animator = effect->GetComponent<engine::Animator>())
            animator->Play("battle_boost1_in", 0, 0.0f);
    SoundManager::PlaySE(AllSE::HOME_COMPOSITION_03_FLASH, false);
}

void QuestUIResult_FeedSelect::CreateFoodPanel() {
    engine::GameObject* go = engine::Template::Instantiate(prefUIFood, UIRoot(m_farUIRoot));
    if (!go) return;
    m_FoodUI = go->GetComponent<UISetupObject>();
    if (UISetupObject* setup = m_FoodUI.Get())
        setup->SetOnClick_Button(
            engine::IfAlive(this, [](QuestUIResult_FeedSelect& self, const std::string& value) {
                // Other button values from the panel are ignored.
                if (value == "decide") self.OnClick_Decide();
            }));
    engine::GameObject* ui = m_FoodUI ? m_FoodUI->UIObject() : nullptr;
    if (!ui) return;
    if (engine::GameObject* label = Util::FindChild(ui, "Text_btn"))
        m_DecideButtonText = label->GetComponent<engine::Text>();
    // Slots count from 0, the panel's places from link_item1. Icons are made for every place
    // found, even beyond m_FeedItemNum, and the manure pages use them again.
    for (int s = 0; s < kFeedSlotMax; ++s) {
        engine::GameObject* place = Util::FindChild(ui, "link_item" + std::to_string(s + 1));
        if (!place) continue;
        ItemIconController* icon = UIFactory::Instance()->MakeItemIcon();
        if (!icon) continue;
        icon->transform()->SetParent(place->GetTransform(), false);
        icon->SetItemNumVisible(false);
        icon->SetSelectButtonEnabled(true);
        // s is captured by value, so each icon keeps its own slot number. The item ID that the
        // icon passes is not needed.
        icon->selectDelegate =
            engine::IfAlive(this, [s](QuestUIResult_FeedSelect& self, int) { self.OnClick_FeedItemIcon(s); });
        m_FeedItemIcon[static_cast<size_t>(s)] = icon;
    }
}

// ---- the finish request

void QuestUIResult_FeedSelect::SendFinish() {
    // Used for the first request and for repeats, so every answer arrives in FinishQuest.
    QuestTransactionManager::Instance().FinishQuest(
        engine::IfAlive(this, [](QuestUIResult_FeedSelect& self, const FinishQuestResponse& response) {
            self.FinishQuest(response);
        }));
}

void QuestUIResult_FeedSelect::FinishQuest(const FinishQuestResponse& response) {
    using F = LocalBackupQuest::FinishErrorCode;
    // This answer is added before the decision, so the count handed on includes it. The counter is
    // a member because it has to outlast a single request.
    const int refusals = m_Refusals.Add(response.Error);
    switch (LocalBackupQuest::CheckFinishNetError(response.Error, refusals)) {
        case F::SUCCESS:
            // The answer's item list has replaced the counts; nothing is held back any more.
            m_Reserved.clear();
            if (m_FinishQuestResponseDelegate) m_FinishQuestResponseDelegate(response);
            // The number of monsters is passed so that the pages can be read by index in
            // m_MonsterInfo.
            m_DropManureInfo = quest_result::BuildManurePages(response.dropManureInfoListList,
                                                              static_cast<int>(m_MonsterInfo.size()));
            // Starts at the first page worth showing. If there is none, the manure stage is left
            // out.
            m_DropManureCountNow = quest_result::NextShownPage(m_DropManureInfo, 0);
            if (m_DropManureCountNow >= m_DropManureInfo.size())
                m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_Exit>());
            else
                m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_ShowManure>());
            break;
        case F::ERROR:
            // The server kept the foods: the record gets back what this screen took out.
            GiveBackReserved();
            if (m_FinishQuestResponseDelegate) m_FinishQuestResponseDelegate(response);
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_FinishError>());
            break;
        // Here and for RETRY the reserved foods stay taken and the delegate is not called, because
        // the request is not settled yet.
        case F::APPQUIT:
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_FinishAppQuit>());
            break;
        case F::RETRY:
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_FinishRetry>());
            break;
    }
}

// ---- manure pages

void QuestUIResult_FeedSelect::StartManurePage() {
    // Restarts the count and clears the icons of the foods or the previous page. The first popup
    // then comes at once; later ones follow by timer from Update.
    m_DropManureEffectCount = 0;
    for (auto& ref : m_FeedItemIcon)
        if (ItemIconController* icon = ref.Get()) {
            icon->SetItemMast(MasterRef<ItemMasterInfo>(), eObjectType::Item);
            icon->SetItemNumVisible(false);
            icon->SetSelectButtonEnabled(false);
        }
    ShowManurePopup();
}

void QuestUIResult_FeedSelect::ShowManurePopup() {
    // Cleared first, so an early return below ends the chain. Only the last line of this method
    // schedules another popup.
    m_NextPopupTime = -1.0f;
    // Also stops when a change to a different state is pending, so no popup appears once the
    // player has moved on.
    if (!Is<&QuestUIResult_FeedSelect::State_ShowManure>() ||
        (m_FSM.Next() && !(m_FSM.Next() == m_FSM.Curr())))
        return;
    if (m_DropManureCountNow >= m_DropManureInfo.size()) return;
    // Left to right on the stage.
    std::vector<int> order(m_MonsterInfo.size());
    std::iota(order.begin(), order.end(), 0);
    // Layout positions 2, 0, 1 for monsters 0, 1, 2 give the order 1, 2, 0, so monster 1 comes
    // first. From here on n counts popups and icon slots, while slot is the monster's index.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_Stage.CalcMonsterLayoutIndex(a) < m_Stage.CalcMonsterLayoutIndex(b);
    });
    const int n = m_DropManureEffectCount;
    // Every monster has had its turn; nothing more is scheduled for this page.
    if (n >= static_cast<int>(order.size())) return;
    const int slot = order[static_cast<size_t>(n)];
    const quest_result::ManurePage& page = m_DropManureInfo[m_DropManureCountNow];
    // A page with fewer entries than monsters gives a default drop instead of a read past its end.
    const FinishQuestResponse::DropManureInfo drop = slot < static_cast<int>(page.size())
                                                         ? page[static_cast<size_t>(slot)]
                                                         : FinishQuestResponse::DropManureInfo{};
    // A drop whose ID has no item shows nothing, yet its turn still counts and takes the usual
    // interval.
    if (const auto item = ItemLogic::GetItemMasterInfo(drop.itemID)) {
        if (ItemIconController* icon = SlotIcon(n)) {
            icon->SetItemMast(item, eObjectType::Item);
            icon->SetItemNum(drop.itemNum);
            icon->SetItemNumVisible(true);
            icon->SetSelectButtonEnabled(true);
            // The icon was built to choose food, so its tap is replaced by one that does nothing.
            // A long press describes the item.
            icon->selectDelegate = [](int) {};
            icon->SetLongPressDelegate(
                [](int id) { UIFactory::Instance()->ShowObjectDescription(eObjectType::Item, id); });
        }
        engine::Transform* far = UIRoot(m_farUIRoot);
        if (engine::GameObject* popup = engine::Template::Instantiate(prefDropManureEffect, far)) {
            const int skill = ItemLogic::GetSkillIDWithManureItemID(drop.itemID);
            // Skill 0 means an ordinary drop. Another ID is looked up among the passive skills and
            // counts as active if it is not found there.
            const eDropManureIconType type = skill == 0 ? eDropManureIconType::Normal
                                             : MonsterLogic::GetPassiveSkillMasterInfo(skill)
                                                 ? eDropManureIconType::PassiveSkill
                                                 : eDropManureIconType::ActiveSkill;
            if (auto* image = Util::GetComponentInChildrenII<engine::Image>(popup))
                image->sprite = UIFactory::Instance()->GetDropManureIconSprite(type);
            auto* rect = popup->GetComponent<engine::RectTransform>();
            auto* canvas = CanvasAbove(far);
            engine::Camera* camera = m_Stage.ModelCamera();
            const BattleMonsterMdl* mdl = m_Stage.MonsterModel(slot);
            // The popup is a UI element and the monster stands in the stage's world, so its point
            // goes through the camera's viewport to a canvas position. If one of the four is
            // missing, the popup stays where the template put it.
            if (rect && canvas && camera && mdl) {
                const engine::Vector3 viewport = camera->WorldToViewportPoint(mdl->GetEffectPos());
                rect->SetPosition(UIUtil::CanvasPositionFromViewportPoint(
                    canvas->gameObject()->GetComponent<engine::RectTransform>(), viewport));
            }
            // Switched off and on after sprite and position are set, so whatever starts on
            // activation starts with both in place.
            popup->SetActive(false);
            popup->SetActive(true);
            m_ManurePopups.emplace_back(popup);
        }
    }
    // Advances whether or not something was shown. With an interval of 0.5, a popup at time 10
    // puts the next at 10.5.
    ++m_DropManureEffectCount;
    m_NextPopupTime = GlobalMgr::GetTime() + m_manureDropEffectInterval;
}

// ---- states

void QuestUIResult_FeedSelect::State_LoadModel(Case c) {
    // Init starts the work and Exec asks each frame whether it is done. The states up to
    // State_ServeFeed follow the same pattern.
    if (c == Case::Init) m_Stage.InitModel();
    if (c == Case::Exec && m_Stage.IsModelLoad())
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_InitMotion>());
}

void QuestUIResult_FeedSelect::State_InitMotion(Case c) {
    if (c == Case::Init) m_Stage.InitModelMotion();
    if (c == Case::Exec && m_Stage.IsModelMotionInitialize()) {
        m_Stage.ShowModel();
        // The panel must exist before State_SelectFeed fills the slots, because SetFeedItemID
        // skips slots without an icon. This state is not entered again for later servings, so the
        // panel is built once.
        CreateFoodPanel();
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_SelectFeed>());
    }
}

void QuestUIResult_FeedSelect::State_SelectFeed(Case c) {
    if (c == Case::Init) {
        // Remembered choices come first, as they decide which slots are left to chance and which
        // pieces are already taken.
        ApplyRememberedChoices();
        FillAtRandom();
        UpdateDecideLabel();
    } else if (c == Case::Exit) {
        const auto live = Live();
        // Stored under the party index that ApplyRememberedChoices reads. Slots filled at random
        // are saved as -1 and stay open next time.
        PlayerDataStoreAccessor::SaveManualSelectFeedItemIDList(
            live ? live->partyIndex : 0,
            std::vector<int>(m_ManualSelectFeedItemID.begin(), m_ManualSelectFeedItemID.end()));
    }
}

void QuestUIResult_FeedSelect::State_LoadFeedModel(Case c) {
    if (c == Case::Init) {
        m_Stage.LoadFeedModel();
        // The food models stay hidden until State_ThrowFeed shows the originals and
        // State_ServeFeed the mixed one.
        m_Stage.SetOriginalFeedModelVisible(false);
        m_Stage.SetMixFeedModelVisible(false);
    }
    if (c == Case::Exec && m_Stage.IsFeedModelLoad())
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_ThrowFeed>());
}

void QuestUIResult_FeedSelect::State_ThrowFeed(Case c) {
    if (c == Case::Init) {
        m_Stage.SetOriginalFeedModelVisible(true);
        m_Stage.PlayFeedModelMotion();
    }
    if (c == Case::Exec && m_Stage.IsFeedModelThrowMotionFinish())
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_MixFeed>());
}

void QuestUIResult_FeedSelect::State_MixFeed(Case c) {
    if (c == Case::Init) {
        m_Stage.SetOriginalFeedModelVisible(false);
        m_Stage.PlayFeedMixEffect();
    }
    if (c == Case::Exec && m_Stage.IsFeedMixEffectFinish())
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_ServeFeed>());
}

void QuestUIResult_FeedSelect::State_ServeFeed(Case c) {
    if (c == Case::Init) {
        m_Stage.RemoveOriginalFeedModel();
        m_Stage.SetMixFeedModelVisible(true);
    }
    if (c == Case::Exec && m_Stage.IsFeedModelMotionFinish())
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_Feed>());
}

void QuestUIResult_FeedSelect::State_Feed(Case c) {
    if (c == Case::Init) {
        SetDecideLabel(TextManager::GetText(AllText::QuestResultNextFoodButton));
        m_Stage.PlayModelEatMotion();
    } else if (c == Case::Exec) {
        m_Stage.UpdateModelMotion();
        // The end of the motion and a press of the button both go through NextFeeding, so servings
        // are counted in one place.
        if (m_Stage.IsModelMotionFinish()) NextFeeding();
    } else {
        // Done on leaving, so the stage is tidied whether the meal ended by itself or was cut
        // short.
        m_Stage.RemoveFeedMixEffect();
        m_Stage.SetMixFeedModelVisible(false);
        m_Stage.StopModelMotion();
    }
}

void QuestUIResult_FeedSelect::State_Request(Case c) {
    // Nothing is polled here; the state lasts until the answer reaches FinishQuest, which picks
    // the next one.
    if (c == Case::Init) SendFinish();
}

void QuestUIResult_FeedSelect::State_ShowManure(Case c) {
    if (c != Case::Init) return;
    // Pages do not turn by themselves; OnClick_Decide moves to the next one.
    SetDecideLabel(TextManager::GetText(AllText::QuestResultNextFoodButton));
    StartManurePage();
}

void QuestUIResult_FeedSelect::State_Exit(Case c) {
    if (c == Case::Init) {
        engine::GameObject* ui = m_FoodUI ? m_FoodUI->UIObject() : nullptr;
        if (auto* animator = ui ? ui->GetComponent<engine::Animator>() : nullptr)
            animator->Play("result_food_out", 0, 0.0f);
    } else if (c == Case::Exec) {
        engine::GameObject* ui = m_FoodUI ? m_FoodUI->UIObject() : nullptr;
        auto* animator = ui ? ui->GetComponent<engine::Animator>() : nullptr;
        // Without a panel or animator there is nothing to wait for, so the state ends on its first
        // Exec.
        if (!animator || UIUtil::IsAnimationEnd(animator, "result_food_out"))
            m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_End>());
    } else {
        // Removed on leaving, so the stage stays up while the panel plays its closing animation.
        m_Stage.RemoveModel();
        if (engine::GameObject* effect = m_OkawariEffect.Get()) engine::Object::Destroy(effect);
    }
}

void QuestUIResult_FeedSelect::State_End(Case) {}

void QuestUIResult_FeedSelect::State_FinishRetry(Case c) {
    if (c == Case::Init) {
        // Reset on entry so that a press from an earlier round cannot trigger a new request. The
        // button only sets the flag to 1, and Exec then makes the state change.
        retrystate = 0;
        if (UICommonMessageWindow* msg = MessageWindow())
            msg->Open_OK(TextManager::GetText(AllText::NetError_Retry), UICommonMessageWindow::Size::LINE2,
                         engine::IfAlive(this,
                                         [](QuestUIResult_FeedSelect& self) {
                                             if (UICommonMessageWindow* m = MessageWindow()) m->Close();
                                             self.retrystate = 1;
                                         }),
                         TextManager::GetText(AllText::NetError_RetryBtn));
    } else if (c == Case::Exec && retrystate == 1) {
        retrystate = 0;
        m_FSM.ChangeState(Of<&QuestUIResult_FeedSelect::State_FinishRetryNext>());
    }
}

void QuestUIResult_FeedSelect::State_FinishRetryNext(Case c) {
    // Waits for FinishQuest like State_Request. If the answer is RETRY again, State_FinishRetry is
    // entered anew and opens its message once more.
    if (c == Case::Init) SendFinish();
}

void QuestUIResult_FeedSelect::State_FinishAppQuit(Case c) {
    if (c != Case::Init) return;
    // No state follows; pressing OK closes the message and quits the application.
    if (UICommonMessageWindow* msg = MessageWindow())
        msg->Open_OK(TextManager::GetText(AllText::NetError_Maintenance), UICommonMessageWindow::Size::LINE2,
                     [] {
                         if (UICommonMessageWindow* m = MessageWindow()) m->Close();
                         GlobalMgr::QuitApplication();
                     });
}

void QuestUIResult_FeedSelect::State_FinishError(Case c) {
    if (c != Case::Init) return;
    // A refusal by the quest feature is no failed transfer: the run is over with nothing gained,
    // and the player goes Home after the result.
    const bool refused = m_Refusals.Last() >= eNetworkError::ConcreteTop;
    // Only the text depends on refused. OK leads to State_Exit in both cases, so no manure pages
    // are shown after an error.
    if (UICommonMessageWindow* msg = MessageWindow())
        msg->Open_OK(TextManager::GetText(refused ? AllText::NetError_QuestFinishRefused
                                                  : AllText::NetError_QuestFinishError),
                     UICommonMessageWindow::Size::LINE2,
                     engine::IfAlive(this, [](QuestUIResult_FeedSelect& self) {
                         if (UICommonMessageWindow* m = MessageWindow()) m->Close();
                         self.m_FSM.ChangeState(self.Of<&QuestUIResult_FeedSelect::State_Exit>());
                     }));
}
