/*
 * Runs one enemy's panel: HP bar, buff texts, thumbnail and turn effect. The constructor binds the
 * widgets, Init fills in a unit, and the UpdateHP calls then carry changes to the bar, with the
 * thumbnail reacting to a change of the single value. The last HP is kept because the reaction
 * depends on the old value as well as the new one.
 */
#include "battle/scene/BattleUIEnemyInfo.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleUIThumbnail.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "monster/MonsterThumbnailController.h"

namespace {

// A missing root, a missing child and a child of another transform type all give null.
engine::RectTransform* RectNamed(engine::GameObject* root, std::string_view name) {
    return root ? dynamic_cast<engine::RectTransform*>(Util::FindChild(root->transform(), name)) : nullptr;
}

engine::Text* TextNamed(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Util::FindChild(root, name);
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

BattleUIEnemyInfo::BattleUIEnemyInfo(engine::GameObject* info, engine::Transform* thum_parent,
                                     engine::GameObject* turn_effect)
    : m_Info(info), m_MyTurnEffect(turn_effect), m_MonsterThumParent(thum_parent) {
    m_UIBarHP.InitRect(nullptr, RectNamed(info, "HPbar_damage"), RectNamed(info, "HPbar_kaifuku"),
                       RectNamed(info, "HPbar"));
    if (engine::Ref<MonsterThumbnailController> thumb = BattleUIThumbnail::Make(thum_parent)) {
        MonsterThumbnailController* t = thumb.Get();
        m_MonsterThum = thumb;
        m_MonsterThumAnimator = BattleUIThumbnail::GetAnimator(t);
        if (m_MonsterThumAnimator) m_MonsterThumAnimator->SetEnabled(true);
        m_Btn = BattleUIThumbnail::GetButton(t);
    } else if (thum_parent) {
        // Without a thumbnail the button already under the parent is used. The thumbnail and
        // animator references stay empty, so PlayThumbnail does nothing.
        m_Btn = thum_parent->gameObject()->GetComponentInChildren<engine::Button>(true);
    }
    m_UIBuff.SetText(TextNamed(thum_parent, "Text_ijyou"), TextNamed(thum_parent, "Text_ijyou2"));
    if (turn_effect) turn_effect->SetActive(false);
}

// A null monster leaves the panel as it was.
void BattleUIEnemyInfo::Init(int index, const BattleMonsterInfo* p_monster) {
    if (!p_monster) return;
    Init(p_monster->m_CurrentStatus.m_HP, p_monster->m_CurrentStatus.m_HPMax);
    if (MonsterThumbnailController* thumb = m_MonsterThum.Get())
        thumb->SetBattleMonsterInfo(index, p_monster, false);
}

// Also resets the buff texts, which the two-value UpdateHP leaves alone.
void BattleUIEnemyInfo::Init(int hp, int hp_max) {
    m_HP = hp;
    m_HPMax = hp_max;
    m_UIBarHP.Init(hp, hp_max);
    m_UIBuff.Init();
}

// Sets the bar up afresh with a new maximum and plays no thumbnail reaction.
void BattleUIEnemyInfo::UpdateHP(int hp, int hp_max) {
    m_HP = hp;
    m_HPMax = hp_max;
    m_UIBarHP.Init(hp, hp_max);
}

void BattleUIEnemyInfo::UpdateHP(int hp) {
    // The order of the tests matters: 30 to 0 plays dead, 0 to 20 back to life, 30 to 20 damage,
    // 20 to 30 kaifuku. An unchanged value plays nothing.
    if (hp != m_HP) {
        if (hp < 1)
            PlayThumbnail("bt_monster_dead");
        else if (m_HP < 1)
            PlayThumbnail("bt_monster_back_to_life");
        else if (hp < m_HP)
            PlayThumbnail("bt_monster_damage");
        else
            PlayThumbnail("bt_monster_kaifuku");
    }
    m_UIBarHP.Set(hp);
    // Stored last, since the comparisons above need the old value.
    m_HP = hp;
}

void BattleUIEnemyInfo::PlayThumbnail(const char* state) {
    // Layer 0 from time 0, so a second hit restarts the state.
    if (m_MonsterThumAnimator) m_MonsterThumAnimator->Play(state, 0, 0.0f);
}

void BattleUIEnemyInfo::SetActionTurn(bool flg) {
    if (m_MyTurnEffect) m_MyTurnEffect->SetActive(flg);
}

void BattleUIEnemyInfo::SetActive(bool flg) {
    if (m_Info) m_Info->SetActive(flg);
}

void BattleUIEnemyInfo::Update() {
    m_UIBarHP.Update();
    m_UIBuff.Update();
}
