/*
 * Shows one player unit: HP and AP as numbers and bars, buffs, thumbnail, turn marker and the
 * chosen command. The constructor looks up the parts, Init fills them, and UpdateHPAP then applies
 * changes. The animator's flags are derived from the stored HP, so the order in which HP is
 * compared, stored and evaluated matters. The owner has to call Update to advance the bars and the
 * buff line.
 */
#include "battle/scene/BattleUIPlayerInfo.h"

#include <string>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleUICommandButton.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUIThumbnail.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "monster/MonsterThumbnailController.h"

namespace {

// The root must not be null. The result is null if the name is missing or the object has no
// RectTransform.
engine::RectTransform* RectNamed(engine::GameObject* root, std::string_view name) {
    return dynamic_cast<engine::RectTransform*>(Util::FindChild(root->transform(), name));
}

engine::Text* TextIn(engine::GameObject* root, std::string_view name) {
    engine::Transform* t = root ? Util::FindChild(root->transform(), name) : nullptr;
    return t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Depth first, and the starting transform itself can match.
engine::Transform* FindPrefix(engine::Transform* t, std::string_view prefix) {
    if (!t) return nullptr;
    if (t->GetName().starts_with(prefix)) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* f = FindPrefix(t->GetChild(i), prefix)) return f;
    return nullptr;
}

}  // namespace

BattleUIPlayerInfo::BattleUIPlayerInfo(engine::GameObject* p_obj) : m_Obj(p_obj) {
    // Leaves every part empty; the methods below test the parts they use.
    if (!p_obj) return;
    m_TextHP = TextIn(p_obj, "Text_HPno");
    m_TextAP = TextIn(p_obj, "Text_APno");
    m_Animator = p_obj->GetComponentInChildren<engine::Animator>(true);
    if (m_Animator) m_Animator->SetEnabled(true);
    m_UIBarHP.InitRect(RectNamed(p_obj, "HPbar_basered"), RectNamed(p_obj, "HPbar_damage"),
                       RectNamed(p_obj, "HPbar_kaifuku"), RectNamed(p_obj, "HPbar"));
    // The AP bar has no counterpart to the HP bar's red base, hence the null.
    m_UIBarAP.InitRect(nullptr, RectNamed(p_obj, "APbar_damage"), RectNamed(p_obj, "APbar_kaifuku"),
                       RectNamed(p_obj, "APbar"));
    m_UIBuff = BattleUIBuff();
    engine::Transform* thumbParent = Util::FindChild(p_obj->transform(), "link_monster");
    if (engine::Ref<MonsterThumbnailController> thumb = BattleUIThumbnail::Make(thumbParent)) {
        MonsterThumbnailController* t = thumb.Get();
        m_MonsterThum = thumb;
        m_MonsterThumAnimator = BattleUIThumbnail::GetAnimator(t);
        if (m_MonsterThumAnimator) m_MonsterThumAnimator->SetEnabled(true);
        m_Btn = BattleUIThumbnail::GetButton(t);
    } else if (thumbParent) {
        // Without a thumbnail the anchor's own button (if any) stands in.
        m_Btn = thumbParent->gameObject()->GetComponentInChildren<engine::Button>(true);
    }
    // The command button is made once and stays hidden until UpdateCommand brings a skill.
    if (engine::Transform* cmdParent = Util::FindChild(p_obj->transform(), "link_battle_commandbtn")) {
        if (BattleUICommandButton* cmd = BattleUICommandSelect::MakeCommandBtn()) {
            cmd->transform()->SetParent(cmdParent, false);
            cmd->gameObject()->SetActive(false);
            m_CommandBtn = cmd;
        }
    }
    if (engine::Transform* a = Util::FindChild(p_obj->transform(), "arrow")) {
        m_SelectArrow = a->gameObject();
        a->gameObject()->SetActive(false);
    }
    if (engine::Transform* t = Util::FindChild(p_obj->transform(), "turn")) {
        m_MyTurnEffect = t->gameObject();
        t->gameObject()->SetActive(false);
    }
    // Searched after the thumbnail has been made, so texts that came with it under the anchor can
    // be found. Without an anchor, TextIn gets null and returns null.
    m_UIBuff.SetText(TextIn(thumbParent ? thumbParent->gameObject() : nullptr, "Text_ijyou"),
                     TextIn(thumbParent ? thumbParent->gameObject() : nullptr, "Text_ijyou2"));
    if (engine::Transform* d = FindPrefix(p_obj->transform(), "link_battle_damage"))
        m_DamageUIRoot = dynamic_cast<engine::RectTransform*>(d);
}

void BattleUIPlayerInfo::Init(int index, const BattleMonsterInfo* p_monster) {
    // Without a monster the widget keeps what it showed before.
    if (!p_monster) return;
    const auto& st = p_monster->m_BaseStatus;
    Init(st.m_HP, st.m_HPMax, st.m_AP, st.m_APMax);
    if (MonsterThumbnailController* thumb = m_MonsterThum.Get())
        thumb->SetBattleMonsterInfo(index, p_monster, true);
    BattleUIThumbnail::SetSelectButtonEnabled(m_MonsterThum.Get(), true);
    // A command left from earlier use must not show for the newly set unit.
    if (m_CommandBtn) m_CommandBtn->gameObject()->SetActive(false);
}

void BattleUIPlayerInfo::Init(int hp, int hp_max, int ap, int ap_max) {
    UpdateHPAP(hp, hp_max, ap, ap_max);
    m_UIBuff.Init();
}

// Sets values and maxima outright, without the damage, heal, death or revival reaction that the
// two-argument overload plays.
void BattleUIPlayerInfo::UpdateHPAP(int hp, int hp_max, int ap, int ap_max) {
    m_HP = hp;
    m_HPMax = hp_max;
    m_AP = ap;
    m_APMax = ap_max;
    if (m_TextHP) m_TextHP->text = std::to_string(hp);
    if (m_TextAP) m_TextAP->text = std::to_string(ap);
    m_UIBarHP.Init(hp, hp_max);
    m_UIBarAP.Init(ap, ap_max);
    // Reads m_HP and m_HPMax, so it has to come after they are stored.
    SetStateFlags();
}

void BattleUIPlayerInfo::UpdateHPAP(int hp, int ap) {
    if (hp != m_HP) {
        // Must run before m_HP is overwritten, because PlayChangeReaction reads the old value from
        // it to recognise a revival. SetStateFlags needs the new value and so comes after. For 30
        // to 10 of 100, the damage clip plays first, then DyingFlag is set.
        PlayChangeReaction(m_HP, hp);
        m_HP = hp;
        SetStateFlags();
        m_UIBarHP.Set(hp);
        if (m_TextHP) m_TextHP->text = std::to_string(hp);
    }
    m_AP = ap;
    m_UIBarAP.Set(ap);
    if (m_TextAP) m_TextAP->text = std::to_string(ap);
}

// The order of the tests decides: a drop to 0 is a death and not damage, and a rise from 0 to 50
// is a revival and not a heal. Death and revival go to the widget's animator, the other two to the
// thumbnail's.
void BattleUIPlayerInfo::PlayChangeReaction(int a, int b) {
    if (b < 1) {
        if (m_Animator) m_Animator->SetTrigger("DeadTrigger");
    } else if (m_HP < 1) {
        if (m_Animator) m_Animator->SetTrigger("BackToLifeTrigger");
    } else if (b < a) {
        if (m_MonsterThumAnimator) m_MonsterThumAnimator->Play("bt_monster_damage", 0, 0.0f);
    } else if (b > a) {
        if (m_MonsterThumAnimator) m_MonsterThumAnimator->Play("bt_monster_kaifuku", 0, 0.0f);
    }
}

void BattleUIPlayerInfo::SetStateFlags() {
    if (m_HP < 1) {
        SetFlag("DeadFlag", true);
        SetFlag("DyingFlag", false);
    } else {
        SetFlag("DeadFlag", false);
        // A maximum of zero or less is replaced by 1 to avoid dividing by zero. Below a fifth
        // counts as dying: 19 of 100 sets the flag, 20 of 100 doesn't.
        const float rate = static_cast<float>(m_HP) / static_cast<float>(m_HPMax > 0 ? m_HPMax : 1);
        SetFlag("DyingFlag", rate < 0.2f);
    }
}

void BattleUIPlayerInfo::SetFlag(const char* name, bool value) {
    // Sets off the transition only when the flag really changes, so repeated updates with the same
    // state don't restart it.
    if (!m_Animator || m_Animator->GetBool(name) == value) return;
    m_Animator->SetBool(name, value);
    m_Animator->SetTrigger("ChangeTrigger");
}

void BattleUIPlayerInfo::UpdateCommand(const BattleMonsterInfo* p_monster_info,
                                       const BattleSkillInfo* p_skill, const BattleMonsterInfo* p_target_info,
                                       int target_idx, bool is_update_animation_play) {
    if (!m_CommandBtn) return;
    // No skill means no command has been chosen, so the button is hidden rather than left with old
    // contents.
    if (!p_skill) {
        m_CommandBtn->gameObject()->SetActive(false);
        return;
    }
    // Shown before it is filled, since Init and a call without a skill both leave it inactive.
    m_CommandBtn->gameObject()->SetActive(true);
    m_CommandBtn->UpdateInfo(p_monster_info, p_skill, p_target_info, target_idx, is_update_animation_play);
}

void BattleUIPlayerInfo::UpdateSkillBoostInfo(const BattleMonsterInfo* p_monster_info) {
    if (m_CommandBtn) m_CommandBtn->UpdateSkillBoostInfo(p_monster_info, true);
}

void BattleUIPlayerInfo::SetActive(bool flg) {
    if (m_Obj) m_Obj->SetActive(flg);
}

void BattleUIPlayerInfo::SetFocus(bool flg) {
    // Going through SetFlag means that focusing an already focused unit triggers nothing, while
    // the arrow is simply set each time.
    SetFlag("SelectFlag", flg);
    if (m_SelectArrow) m_SelectArrow->SetActive(flg);
}

void BattleUIPlayerInfo::SetActionTurn(bool flg) {
    if (m_MyTurnEffect) m_MyTurnEffect->SetActive(flg);
}

void BattleUIPlayerInfo::Update() {
    m_UIBarHP.Update();
    m_UIBarAP.Update();
    m_UIBuff.Update();
}

// Null when no command button could be made, so callers have to check before attaching a listener;
// the same goes for the enemy button.
engine::Button* BattleUIPlayerInfo::GetCommandPlayerButton() const {
    return m_CommandBtn ? m_CommandBtn->GetPlayerButton() : nullptr;
}
engine::Button* BattleUIPlayerInfo::GetCommandEnemyButton() const {
    return m_CommandBtn ? m_CommandBtn->GetEnemyButton() : nullptr;
}
