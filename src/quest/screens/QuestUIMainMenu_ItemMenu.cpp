/*
 * Runs the healing item menu of a quest as two windows on one popup stacker: the party window with
 * its item buttons, and above it the window that picks the monster to heal. Open builds the first,
 * a click on an item button leads through OnClick_ItemCommand to TargetMonster for the second, and
 * a click on a thumbnail there heals, saves the snapshot and refreshes both windows. Each window
 * adds one stacker entry and one back-key handler, and its close method removes both, so the two
 * stacks must stay in step. Party index, slot and list element share one numbering across both
 * windows.
 */
#include "quest/screens/QuestUIMainMenu_ItemMenu.h"

#include <algorithm>
#include <charconv>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "backup/LocalBackupQuestTemporary.h"
#include "data/ItemDataManager.h"
#include "data/ItemLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/TextManager.h"
#include "monster/MonsterThumbnailController.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/screens/QuestHudParts.h"
#include "quest/screens/QuestUIMainMenu_ItemButton.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

// Decides which items the menu offers: InitItemButton shows an item only if at least one of its
// effects passes this test.
bool IsHeal(const OthersItemEffectMasterInfo& e) {
    return e.effectType == eOthersItemEffectType::HPHeal || e.effectType == eOthersItemEffectType::APHeal;
}

// Resets "Open" and "Close" and fires one of them; "IsQuest" is on while the panel shows.
void Play(engine::Animator* a, const char* trigger, bool quest) {
    if (!a) return;
    // A trigger that has not been consumed stays set, so a leftover "Close" could otherwise play
    // right after "Open".
    a->ResetTrigger("Open");
    a->ResetTrigger("Close");
    if (quest) a->SetBool("IsQuest", true);
    a->SetTrigger(trigger);
}

// Gives null when the parent is missing, the template cannot be made or it carries no
// UISetupObject; the callers test the result before wiring clicks.
UISetupObject* MakeUnder(const std::string& pref, engine::GameObject* parent) {
    if (!parent) return nullptr;
    engine::GameObject* go = engine::Template::Instantiate(pref, parent->GetTransform());
    return go ? go->GetComponent<UISetupObject>() : nullptr;
}

engine::Animator* FirstAnimator(const engine::Ref<UISetupObject>& setup) {
    UISetupObject* s = setup.Get();
    return s ? s->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

}  // namespace

// A null slot is accepted: the element then only keeps the monster, so that its position in the
// list still matches the party index.
QuestUIMainMenu_ItemMenu::PlayerMonsterListElement::PlayerMonsterListElement(
    std::shared_ptr<PlayerMonsterInfo> monster, engine::Transform* slot)
    : m_MonsterInfo(std::move(monster)), m_Slot(slot ? slot->gameObject() : nullptr) {}

// Scales the bar horizontally by now / max, clamped to 0..1, while the text shows the plain
// current value. With 45 of 60 the scale is 0.75; a maximum of 0 gives an empty bar instead of a
// division by zero.
void QuestUIMainMenu_ItemMenu::PlayerMonsterListElement::SetBar(const char* bar, const char* number, int now,
                                                                int max) {
    engine::GameObject* slot = m_Slot.Get();
    if (engine::GameObject* b = quest_hud::Child(slot, bar)) {
        const float rate =
            max > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
        b->GetTransform()->SetLocalScale({rate, 1.0f, 1.0f});
    }
    if (auto* t = quest_hud::Part<engine::Text>(slot, number)) t->text = std::to_string(now);
}

void QuestUIMainMenu_ItemMenu::PlayerMonsterListElement::SetHP(int now, int max) {
    SetBar("HP/mask/HPbar", "Text_HPno", now, max);
}

void QuestUIMainMenu_ItemMenu::PlayerMonsterListElement::SetAP(int now, int max) {
    SetBar("AP/mask/APbar", "Text_APno", now, max);
}

// Copies the live values of the shared monster record, so calling it again after a heal is enough
// to refresh the slot.
void QuestUIMainMenu_ItemMenu::PlayerMonsterListElement::UpdateDisp() {
    if (!m_MonsterInfo) return;
    SetHP(m_MonsterInfo->hp, m_MonsterInfo->maxHP);
    SetAP(m_MonsterInfo->ap, m_MonsterInfo->maxAP);
}

// Must run before Open, which does nothing without the stacker. The item list is read once here
// and its order fixes the button numbering; the carried counts are read anew in InitItemButton.
void QuestUIMainMenu_ItemMenu::Init() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefUIPopupStacker, transform()))
        m_PopupStacker = go->GetComponent<UIPopupWindowStacker>();
    m_Item = ItemLogic::GetPortableOthersItemMasterInfoList();
}

// True while either window is up, since both live on the same stacker.
bool QuestUIMainMenu_ItemMenu::IsOpen() const {
    const UIPopupWindowStacker* s = m_PopupStacker.Get();
    return s && !s->IsEmpty();
}

// The party comes first and the supporter, if there is one with a user ID of at least 1, goes
// last. Both windows use this order, so an index taken in one addresses the same monster in the
// other. Entries can be null or have no monster ID, and the callers check for that.
std::vector<std::shared_ptr<PlayerMonsterInfo>> QuestUIMainMenu_ItemMenu::PartyList(
    const PlayerInfo& player_info) {
    std::vector<std::shared_ptr<PlayerMonsterInfo>> list;
    for (const auto& m : player_info.GetPartyMonsterInfoList(-1)) list.push_back(m);
    if (auto s = player_info.supporterInfo(); s && s->userID >= 1) list.push_back(s->monsterInfo);
    return list;
}

void QuestUIMainMenu_ItemMenu::Open() {
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    auto player = Player();
    if (!stacker || !player) return;
    // 1
    engine::GameObject* party = stacker->Push(prefMonster);
    // The new window's setup object replaces the earlier reference; if the push gave no window,
    // the steps below run with null parts and skip their work.
    m_Monster = party ? party->GetComponent<UISetupObject>() : nullptr;
    engine::GameObject* ui = m_Monster ? m_Monster->UIObject() : nullptr;
    if (auto* back = quest_hud::Part<engine::Image>(ui, "btn_back2")) back->SetEnabled(false);
    quest_hud::SetActive(ui, "battle2_anim/btn_02", false);
    quest_hud::SetActive(ui, "battle2_anim/btn_reset", false);
    // 2
    m_ItemButton = MakeUnder(prefItemButton, party);
    if (UISetupObject* s = m_ItemButton.Get())
        s->SetOnClick_Button(engine::IfAlive(this, &QuestUIMainMenu_ItemMenu::OnClick_ItemCommand));
    // The party window's bar is kept twice, because TargetMonster points m_BottomCommand at its
    // own bar and CloseTarget has to restore this one.
    m_BottomCommand1 = MakeUnder(prefBottomCommand1, party);
    m_BottomCommand = m_BottomCommand1;
    if (UISetupObject* s = m_BottomCommand.Get())
        s->SetOnClick_Button(engine::IfAlive(this, &QuestUIMainMenu_ItemMenu::OnClick_BottomItemMenu));
    // Taken off again by CloseParty, whether the menu is closed by the bar or by the back key.
    BackBtnMgr::Push(engine::IfAlive(this, &QuestUIMainMenu_ItemMenu::OnBackBottomItemMenu));
    // 3
    if (UISetupObject* s = m_BottomCommand.Get())
        if (auto* t = quest_hud::Part<engine::Text>(s->UIObject(), "bar/Text_01"))
            t->text = TextManager::GetText("QuestUIItemMenu_BottonButton_01");
    // 4
    m_Animator = {FirstAnimator(m_Monster), FirstAnimator(m_ItemButton), FirstAnimator(m_BottomCommand)};
    for (auto& a : m_Animator) Play(a.Get(), "Open", true);
    // 5
    m_PlayerMonster.clear();
    const auto list = PartyList(*player);
    for (size_t a = 0; a < list.size(); ++a) {
        // Slot names here count from 1, so index 0 is "monster01", whereas the slots of the target
        // window count from 0.
        engine::Transform* slot = ui ? ui->GetTransform()->Find(engine::Format("battle2_anim/monster{0:D2}",
                                                                               static_cast<int>(a) + 1))
                                     : nullptr;
        // Added even when the slot is missing, because OnClick_TargetMonster refreshes this list
        // by party index and a gap would shift the later monsters.
        m_PlayerMonster.emplace_back(list[a], slot);
        if (!slot) continue;
        const auto& m = list[a];
        if (m && m->monsterID > 0) {
            m_PlayerMonster.back().UpdateDisp();
            if (engine::Transform* link = slot->Find("link_monster"); link && UIFactory::Exists())
                if (MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail()) {
                    thumb->transform()->SetParent(link, false);
                    thumb->Init();
                    thumb->SetMonsterInfo(m.get());
                    m_Thumbnail = thumb;
                }
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
    // 6
    InitItemButton();
    m_Flag = false;
}

// Fills the item buttons from m_Item and also serves as the refresh after an item is used. Button
// i stands for m_Item[i]; an item that does not heal leaves its button hidden and the rest do not
// move up, so the numbering stays valid for OnClick_ItemCommand.
void QuestUIMainMenu_ItemMenu::InitItemButton() {
    engine::GameObject* panel = m_ItemButton ? m_ItemButton->UIObject() : nullptr;
    for (int i = 0; i < kButtonNum; ++i) {
        engine::GameObject* go = quest_hud::Child(panel, engine::Format("panel/btn_command{0:D2}", i + 1));
        if (!go) {
            // Clears a reference from an earlier opening, so the description switch does not reach
            // an old button.
            m_Button[static_cast<size_t>(i)] = nullptr;
            continue;
        }
        auto* button = go->GetComponent<QuestUIMainMenu_ItemButton>();
        // The component is added and bound only on the first pass after the panel is made; later
        // refreshes reuse it.
        if (!button) {
            button = go->AddComponent<QuestUIMainMenu_ItemButton>();
            button->Bind();
        }
        m_Button[static_cast<size_t>(i)] = button;
        bool shown = false;
        if (static_cast<size_t>(i) < m_Item.size()) {
            const int itemID = m_Item[static_cast<size_t>(i)]->itemID;
            auto master = ItemDataManager::Instance()->GetItemMasterInfo(itemID);
            const auto effects = ItemDataManager::Instance()->GetOthersItemEffectMasterInfoList(itemID);
            // One healing effect is enough, even if the item has other effects as well.
            const bool heals =
                std::any_of(effects.begin(), effects.end(), [](const auto& e) { return e && IsHeal(*e); });
            if (master && heals) {
                const int n = QuestTemporaryPlayerInfo::GetItemNum(itemID);
                if (engine::Text* t = button->itemText.Get()) t->text = master->name;
                if (engine::Text* t = button->costText.Get())
                    t->text = engine::Format(TextManager::GetText("CommonItemNumFormat"), n);
                if (engine::Text* t = button->descriptionText.Get()) t->text = master->description;
                if (engine::Image* icon = button->iconImage.Get(); icon && UIFactory::Exists())
                    icon->sprite = UIFactory::Instance()->GetSkillIconSprite(eSkillIconType::VoidHeal);
                button->ChangeDescription(m_Flag);
                // An item that has run out stays visible with its count but cannot be clicked.
                if (auto* b = go->GetComponent<engine::Button>()) b->interactable = n > 0;
                shown = true;
            }
        }
        go->SetActive(shown);
    }
}

// Undoes what Open put up: one stacker entry and one back handler. The party window must therefore
// be on top; with the target window still open, the pops would take that window's entries instead.
void QuestUIMainMenu_ItemMenu::CloseParty() {
    for (auto& a : m_Animator) {
        Play(a.Get(), "Close", true);
        // Play has just switched "IsQuest" on for the closing motion, so it is switched off only
        // afterwards.
        if (engine::Animator* an = a.Get()) an->SetBool("IsQuest", false);
    }
    if (UIPopupWindowStacker* s = m_PopupStacker.Get()) s->Pop();
    BackBtnMgr::Pop();
    m_Monster = m_ItemButton = m_BottomCommand = m_BottomCommand1 = nullptr;
    m_PlayerMonster.clear();
}

// The bar either flips the item buttons between count and description or closes the menu. The
// chosen mode is kept in m_Flag, so a refresh by InitItemButton does not lose it.
void QuestUIMainMenu_ItemMenu::OnClick_BottomItemMenu(const std::string& value) {
    if (value == "description") {
        m_Flag = !m_Flag;
        for (size_t i = 0; i < m_Button.size() && i < m_Item.size(); ++i)
            if (QuestUIMainMenu_ItemButton* b = m_Button[i].Get()) b->ChangeDescription(m_Flag);
    } else if (value == "close") {
        CloseParty();
    }
}

void QuestUIMainMenu_ItemMenu::OnBackBottomItemMenu() {
    CloseParty();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// The button value must be a whole decimal index into m_Item. With three items, "2" picks the last
// one, while "3", "-1", "2a" and an empty value are ignored.
void QuestUIMainMenu_ItemMenu::OnClick_ItemCommand(const std::string& value) {
    int k = -1;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), k);
    if (ec != std::errc() || end != value.data() + value.size() || k < 0 ||
        static_cast<size_t>(k) >= m_Item.size())
        return;
    TargetMonster(m_Item[static_cast<size_t>(k)]->itemID, k);
}

// Opens the target window above the party window for the item at position idx of m_Item. It pushes
// one stacker entry and one back handler, which CloseTarget removes.
void QuestUIMainMenu_ItemMenu::TargetMonster(int item_id, int idx) {
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    auto player = Player();
    if (!stacker || !player) return;
    m_PlayerMonsterTarget.clear();
    engine::GameObject* win = stacker->Push(prefMonsterTarget);
    m_HealTarget = win ? win->GetComponent<UISetupObject>() : nullptr;
    // From here until CloseTarget, m_BottomCommand means this window's bar.
    m_BottomCommand = MakeUnder(prefBottomCommand2, win);
    if (UISetupObject* s = m_BottomCommand.Get())
        s->SetOnClick_Button(engine::IfAlive(this, &QuestUIMainMenu_ItemMenu::OnClick_Close));
    BackBtnMgr::Push(engine::IfAlive(this, &QuestUIMainMenu_ItemMenu::OnBackClose));
    m_TargetAnimator = {FirstAnimator(m_HealTarget), FirstAnimator(m_BottomCommand)};
    // Passing false leaves "IsQuest" untouched, as only the party window's animators use that flag
    // here.
    for (auto& a : m_TargetAnimator) Play(a.Get(), "Open", false);
    engine::GameObject* ui = m_HealTarget ? m_HealTarget->UIObject() : nullptr;
    const auto list = PartyList(*player);
    for (int i = 0; i < kSlotNum; ++i) {
        engine::Transform* slot =
            ui ? ui->GetTransform()->Find(engine::Format("win/link_monster{0:D2}", i)) : nullptr;
        // Slots beyond the end of the party get a null monster and are hidden below.
        std::shared_ptr<PlayerMonsterInfo> m =
            static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
        // One element for each slot, filled or not, so that the index captured by a thumbnail also
        // addresses this list.
        m_PlayerMonsterTarget.emplace_back(m, slot);
        quest_hud::SetActive(ui, "win/base_E", false);
        quest_hud::SetActive(ui, "win/base_P", true);
        if (!slot) continue;
        if (m && m->monsterID > 0) {
            m_PlayerMonsterTarget.back().UpdateDisp();
            monsterSelectDelegate = engine::IfAlive(this, &QuestUIMainMenu_ItemMenu::OnClick_TargetMonster);
            if (UIFactory::Exists())
                if (MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail()) {
                    thumb->transform()->SetParent(slot, false);
                    thumb->Init();
                    thumb->SetMonsterInfo(m.get());
                    thumb->selectDelegate =
                        engine::IfAlive(this, [i, item_id, idx](QuestUIMainMenu_ItemMenu& self, int) {
                            if (self.monsterSelectDelegate) self.monsterSelectDelegate(i, item_id, idx);
                        });
                    thumb->Open();
                    m_Thumbnail = thumb;
                }
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
}

// Uses one of the item on the chosen monster. The window stays open afterwards, so the player can
// go on using the item until it runs out or no longer has an effect.
void QuestUIMainMenu_ItemMenu::OnClick_TargetMonster(int monster_index, int item_id, int idx) {
    if (!monsterSelectDelegate) return;
    if (monster_index < 0 || static_cast<size_t>(monster_index) >= m_PlayerMonsterTarget.size()) return;
    auto player = Player();
    const auto& m = m_PlayerMonsterTarget[static_cast<size_t>(monster_index)].Monster();
    // The order of these tests matters: UpdatePlayerMonsterInfoByOthersItem changes the monster
    // and the item count, so it must come last, once the player, the monster and the remaining
    // count are known to be there.
    if (player && m && QuestTemporaryPlayerInfo::GetItemNum(item_id) != 0 &&
        UpdatePlayerMonsterInfoByOthersItem(*player, *m, item_id, idx)) {
        QuestTemporaryPlayerInfo::UseItem(item_id, 1);
        SoundManager::PlaySE("BATTLE_HIT_RECOVERY", false);
        // The snapshot keeps the healed party, the used count and the carried counts should the
        // app stop now: the player and temporary sections are taken again from the live records,
        // the turn record and the map stay as the turn start left them.
        if (m_MainInfo) LocalBackup::QuestFile.SetQuestSupportOrgLv(m_MainInfo->questSupportOrgLv);
        // Both records have to be taken after the heal and the count update and before Save, or
        // the stored state would miss this use.
        quest_player_bk::Record() = quest_player_bk::Take(*player);
        quest_temporary_bk::Record() = quest_temporary_bk::Take();
        LocalBackup::Save();
        // What the snapshot now holds, to compare with the finish after a kill.
        engine::Log::Info("quest item " + std::to_string(item_id) + " used on monster " +
                          std::to_string(m->playerMonsterID) + ": hit points " + std::to_string(m->hp) +
                          ", ability points " + std::to_string(m->ap));
    }
    m_PlayerMonsterTarget[static_cast<size_t>(monster_index)].UpdateDisp();
    // The party window lies underneath and shows the same monster at the same index, so it is
    // brought up to date as well.
    if (static_cast<size_t>(monster_index) < m_PlayerMonster.size())
        m_PlayerMonster[static_cast<size_t>(monster_index)].UpdateDisp();
    // Shows the new count and disables the button when the last one has been used.
    InitItemButton();
}

// Returns to the party window, which stays open below. Like CloseParty it pops one window and one
// back handler, so the target window must be on top when it is called.
void QuestUIMainMenu_ItemMenu::CloseTarget() {
    for (auto& a : m_TargetAnimator) Play(a.Get(), "Close", false);
    if (UIPopupWindowStacker* s = m_PopupStacker.Get()) s->Pop();
    BackBtnMgr::Pop();
    m_HealTarget = nullptr;
    // Hands the bar reference back to the party window, so BottomBar and the next CloseParty deal
    // with the right one.
    m_BottomCommand = m_BottomCommand1;
    m_PlayerMonsterTarget.clear();
    monsterSelectDelegate = nullptr;
}

void QuestUIMainMenu_ItemMenu::OnClick_Close(const std::string& value) {
    if (value == "close") CloseTarget();
}

void QuestUIMainMenu_ItemMenu::OnBackClose() {
    CloseTarget();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// Applies the item's healing effects and reports whether anything changed. A missing item, a count
// of 0 or an unknown item returns false before the monster is touched, and the caller then neither
// records a use nor saves.
bool QuestUIMainMenu_ItemMenu::UpdatePlayerMonsterInfoByOthersItem(PlayerInfo& player_info,
                                                                   PlayerMonsterInfo& m, int item_id,
                                                                   int /*index*/) {
    auto item = player_info.GetItemInfoByItemID(item_id);
    if (!item || item->num <= 0 || !ItemDataManager::Instance()->GetOthersItemMasterInfo(item_id))
        return false;
    const int hp = m.hp;
    const int ap = m.ap;
    for (const auto& e : ItemDataManager::Instance()->GetOthersItemEffectMasterInfoList(item_id)) {
        if (!e) continue;
        // The parameter is a percentage of the maximum, not of the current value, and the result
        // is capped at the maximum. With maxHP 250 and a parameter of 30 the heal is 75, so 100
        // becomes 175 and 200 stops at 250. Multiplying before the integer division matters: 30 /
        // 100 on its own would be 0.
        if (e->effectType == eOthersItemEffectType::HPHeal && m.hp < m.maxHP)
            m.hp = std::min(m.hp + m.maxHP * e->effectParam_1 / 100, m.maxHP);
        else if (e->effectType == eOthersItemEffectType::APHeal && m.ap < m.maxAP)
            m.ap = std::min(m.ap + m.maxAP * e->effectParam_1 / 100, m.maxAP);
    }
    // A monster that is already full costs no item. Otherwise exactly one is taken, however many
    // effects were applied.
    if (m.hp == hp && m.ap == ap) return false;
    --item->num;
    return true;
}

// Gives null for an index out of range as well as for a button the panel does not have.
QuestUIMainMenu_ItemButton* QuestUIMainMenu_ItemMenu::Button(int i) const {
    return i >= 0 && i < kButtonNum ? m_Button[static_cast<size_t>(i)].Get() : nullptr;
}

engine::GameObject* QuestUIMainMenu_ItemMenu::PartyWindow() const {
    return m_Monster ? m_Monster->gameObject() : nullptr;
}

engine::GameObject* QuestUIMainMenu_ItemMenu::ItemPanel() const {
    return m_ItemButton ? m_ItemButton->gameObject() : nullptr;
}

// The bar of the topmost window: the target window's while that is open, otherwise the party
// window's.
engine::GameObject* QuestUIMainMenu_ItemMenu::BottomBar() const {
    return m_BottomCommand ? m_BottomCommand->gameObject() : nullptr;
}

// Null unless a target window is open, since CloseTarget clears the reference.
engine::GameObject* QuestUIMainMenu_ItemMenu::TargetWindow() const {
    return m_HealTarget ? m_HealTarget->gameObject() : nullptr;
}
