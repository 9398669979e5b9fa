/*
 * Drives the HUD's short-lived displays over ten unit slots, 0 to 4 for the player's side and 5 to
 * 9 for the enemy's. Construct looks up named objects, puts components on them and hides those
 * that wait for a call. The calls for damage, misses and buffs only build hidden pop-ups and queue
 * them by slot; UpdateDamageQueues later stacks and shows a slot's queue, or destroys it when the
 * follow widget is not active. Guides and the boost, encounter and result effects bypass the
 * queues and are switched on directly. An object missing from the layout leaves a null reference,
 * and its display is skipped.
 */
#include "battle/scene/BattleUIDisplays.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/engine/PassiveSkillData.h"
#include "battle/scene/BattleContinueController.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUIDamage.h"
#include "battle/scene/BattleUIEffects.h"
#include "battle/scene/BattleUIEnemyInfo.h"
#include "battle/scene/BattleUIHeatGauge.h"
#include "battle/scene/BattleUIMonsterFollow.h"
#include "battle/scene/BattleUIParts.h"
#include "battle/scene/BattleUIPassiveSkillGuide.h"
#include "battle/scene/BattleUIPlayerInfo.h"
#include "battle/scene/BattleUISkillBoostEffect.h"
#include "battle/scene/BattleUISkillGuide.h"
#include "battle/scene/BattleUIUnitPanels.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "ui/UIController.h"
#include "ui/UIUtil.h"

using engine::GameObject;

using battle_ui_parts::FindIn;

namespace {

// Guards the ten-element slot arrays. The private queue methods index without it, so whoever calls
// them has to check the slot first.
bool ValidSlot(int slot) {
    return slot >= 0 && slot < 10;
}

// Null both for a missing object and for one whose transform is not a RectTransform, so a failed
// lookup can be passed straight in.
engine::RectTransform* RectOf(GameObject* obj) {
    return obj ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr;
}

// Works out to 1 / (attack_count + 1): one attack gives 0.5, three give 0.25, so pop-ups of an
// action with many hits get less time each.
float DisplayTimeFor(int attack_count) {
    return 2.0f / (static_cast<float>(attack_count - 1) + 2.0f) * 0.5f;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

void BattleUIDisplays::Construct(GameObject* root, GameObject* panelMonsterFollow, GameObject* panelEneEx) {
    // The component is added while the object is still active, and the object is hidden
    // afterwards; MakePopup keeps the same order so that a component wakes and finds its parts.
    if (GameObject* enc = FindIn(root, "encount_out")) {
        m_UIEncounterEffect = enc->AddComponent<BattleUIEncounterEffect>();
        enc->SetActive(false);
    }
    for (int slot = 0; slot < 10; ++slot) {
        const size_t k = static_cast<size_t>(slot);
        // Object names count from 1: slot 0 is monster01, slot 9 is monster10.
        if (GameObject* f = FindIn(panelMonsterFollow, engine::Format("monster{0:D2}", slot + 1))) {
            m_UIMonsterFollowBuf[k] = f->AddComponent<BattleUIMonsterFollow>();
            m_UIMonsterFollowBuf[k]->Bind();
        }
        // The flashes made by DispChangeHP hang on this root, while the numbers and marks hang on
        // the follow widget. A player slot takes it from its unit panel, so the panels have to
        // exist before this runs. An enemy slot looks in panelEneEx, where slot 5 gives
        // link_battle_damage01 and slot 9 gives link_battle_damage05.
        if (slot < 5) {
            if (auto* p = m_Hud.Units().GetPlayerInfo(slot)) m_UIDamageRootBuf[k] = p->GetDamageUIRoot();
        } else {
            m_UIDamageRootBuf[k] =
                RectOf(FindIn(panelEneEx, engine::Format("link_battle_damage{0:D2}", slot - 4)));
        }
        m_UIDamageBuf[k].clear();
        m_UIDamageEffectBuf[k].clear();
    }
    // Index 0 serves slots 0 to 4 and index 1 slots 5 to 9; DispSkillGuide chooses by the same
    // order, so the two names can't be swapped.
    static constexpr std::array<const char*, 2> kGuideNames = {"battle_skill_guide_pc", "battle_skill_guide"};
    for (size_t i = 0; i < 2; ++i) {
        if (GameObject* g = FindIn(root, kGuideNames[i])) {
            m_UISkillGuideBuf[i] = g->AddComponent<BattleUISkillGuide>();
            g->SetActive(false);
        }
        if (GameObject* b = FindIn(root, engine::Format("battle_boost{0}", static_cast<int>(i) + 1))) {
            m_UISkillBoostEffectBuf[i] = b->AddComponent<BattleUISkillBoostEffect>();
            b->SetActive(false);
        }
    }
    // Side 0 is the player's and side 1 the enemy's. Anchor names count from 1 and the buffer from
    // 0, so link_battle_specialE01 ends up at [1][0].
    for (int side = 0; side < 2; ++side) {
        const std::string& pref =
            side == 0 ? m_Hud.m_UIPlayerPassiveSkillEffectPref : m_Hud.m_UIEnemyPassiveSkillEffectPref;
        GameObject* prefab = engine::Template::Load(pref);
        for (int pos = 1; pos <= BattleUICommandSelect::PASSIVESKILL_GUIDE_NUM; ++pos) {
            GameObject* anchor =
                FindIn(root, engine::Format("link_battle_special{0}{1:D2}", side == 0 ? "P" : "E", pos));
            if (!anchor) continue;
            // Filled before the component is added, so the prefab's children are already under the
            // anchor by then. Without a prefab the anchor still gets its component.
            if (prefab) Util::InstantiateChild(anchor->transform(), *prefab);
            m_UIPassiveSkillGuideBuf[static_cast<size_t>(side)][static_cast<size_t>(pos - 1)] =
                anchor->AddComponent<BattleUIPassiveSkillGuide>();
            anchor->SetActive(false);
        }
    }
}

// Index 0 is the win effect and index 1 the other one, as ShowResultEffect and HideResultEffect
// expect. RESULT_EFFECT_NUM must not exceed the two elements of m_UIResultEffectBuf.
void BattleUIDisplays::ConstructResultEffects(GameObject* root) {
    for (size_t i = 0; i < BattleUICommandSelect::RESULT_EFFECT_NUM; ++i) {
        if (GameObject* e = FindIn(root, BattleUICommandSelect::RESULT_EFFECT_NAME_BUF[i])) {
            m_UIResultEffectBuf[i] = e->AddComponent<BattleUIResultEffect>();
            e->SetActive(false);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Per frame

void BattleUIDisplays::UpdateDamageQueues() {
    for (int slot = 0; slot < 10; ++slot) {
        BattleUIMonsterFollow* f = m_UIMonsterFollowBuf[static_cast<size_t>(slot)].Get();
        // A widget hidden through one of its parents counts as hidden too. Its pop-ups are
        // destroyed rather than kept until it comes back.
        if (f && f->gameObject()->activeInHierarchy())
            ShowDamageQueue(slot);
        else
            RemoveDamageQueue(slot);
    }
}

// Stacks the slot's waiting pop-ups by their heights, lifts what is already on display above them,
// then parents, activates and plays the new ones. The queue is empty afterwards, so each pop-up
// starts once.
void BattleUIDisplays::ShowDamageQueue(int slot) {
    const size_t k = static_cast<size_t>(slot);
    auto& queue = m_UIDamageBuf[k];
    // Pop-ups destroyed while waiting leave null references. The loops below use the entries
    // unchecked and rely on this step.
    std::erase_if(queue, [](const engine::Ref<BattleUIDamage>& d) { return !d; });
    // The flashes are played further down, so they too wait until the slot has at least one pop-up
    // to show.
    if (queue.empty()) return;
    BattleUIMonsterFollow* follow = m_UIMonsterFollowBuf[k].Get();
    engine::RectTransform* dmgRoot = follow ? follow->GetDamageUIRoot() : nullptr;

    // Newest at the bottom: each earlier pop-up moves up by the half heights between neighbours.
    float total = queue[0]->height() / 2.0f;
    // With three pop-ups of height 40, the first pass lifts the first by 40 and the second lifts
    // the first two by 40, which leaves offsets of 80, 40 and 0. Half heights are used because
    // neighbours may differ in size: 40 above 60 needs a step of 50.
    for (size_t i = 1; i < queue.size(); ++i) {
        const float step = (queue[i - 1]->height() + queue[i]->height()) / 2.0f;
        for (size_t j = 0; j < i; ++j) {
            engine::Transform* t = queue[j]->transform();
            engine::Vector3 p = t->localPosition();
            p.y += step;
            t->SetLocalPosition(p);
        }
        // Grows from half the oldest height to the top edge of the new stack, measured from the
        // newest pop-up's centre: 20 + 40 + 40 = 100 for the three above.
        total += step;
    }
    // Pop-ups of earlier batches move above the new one.
    if (dmgRoot && dmgRoot->childCount() > 0) {
        // The lowest pop-up of the earlier batches decides how much extra room is needed. Children
        // without a BattleUIDamage are passed over here but still move with the rest.
        BattleUIDamage* lowest = nullptr;
        float lowestY = 0;
        for (int c = 0; c < dmgRoot->childCount(); ++c) {
            engine::Transform* t = dmgRoot->GetChild(c);
            float y = t->localPosition().y;
            if (!lowest || y < lowestY) {
                if (auto* d = t->gameObject()->GetComponent<BattleUIDamage>()) {
                    lowest = d;
                    lowestY = y;
                }
            }
        }
        // Half of this height is added so that the lowest old pop-up clears the new stack with its
        // bottom edge, not its centre. At height 40 and y 0, above a stack of 100, it moves to 120
        // and its edge rests at 100. With no pop-up among the children, 50 stands in for the
        // height.
        const float h = lowest ? lowest->height() : 50.0f;
        // Has to run before the new pop-ups are parented below, or they would be children already
        // and move up as well.
        for (int c = 0; c < dmgRoot->childCount(); ++c) {
            engine::Transform* t = dmgRoot->GetChild(c);
            engine::Vector3 p = t->localPosition();
            p.y += total + h / 2.0f;
            t->SetLocalPosition(p);
        }
    }
    for (auto& d : queue) {
        if (dmgRoot) d->transform()->SetParent(dmgRoot, false);
        d->gameObject()->SetActive(true);
        d->PlayInAnimation();
    }
    // Only the references go. The objects live on under the damage root, where
    // IsDamageEffectFinished and RemoveDamageQueue find them.
    queue.clear();
    auto& flashes = m_UIDamageEffectBuf[k];
    for (auto& e : flashes) {
        if (!e) continue;
        // A slot without a damage root still plays its flash, just without a parent.
        if (auto* r = m_UIDamageRootBuf[k].Get()) e->transform()->SetParent(r, false);
        e->gameObject()->SetActive(true);
        e->PlayInAnimation();
    }
    flashes.clear();
}

// Clears both stages of a slot's pop-ups: those still waiting and those already shown under the
// follow widget.
void BattleUIDisplays::RemoveDamageQueue(int slot) {
    const size_t k = static_cast<size_t>(slot);
    // Waiting pop-ups have no parent, so removing the root's children would not reach them; they
    // have to be destroyed one by one before the references are cleared.
    for (auto& d : m_UIDamageBuf[k])
        if (d) engine::Object::Destroy(d->gameObject());
    m_UIDamageBuf[k].clear();
    BattleUIMonsterFollow* follow = m_UIMonsterFollowBuf[k].Get();
    if (engine::RectTransform* root = follow ? follow->GetDamageUIRoot() : nullptr)
        Util::RemoveAllChildren(root);
}

// ---------------------------------------------------------------------------------------------
// Pop-ups

template <class T>
T* BattleUIDisplays::MakePopup(const std::string& pref) {
    // A prefab that can't be loaded gives null, and callers then leave that pop-up out while the
    // others still appear.
    GameObject* prefab = engine::Template::Load(pref);
    if (!prefab) return nullptr;
    // Created under the HUD for the moment, so that the component below is added inside a live
    // hierarchy.
    GameObject* obj = engine::GameObject::Instantiate(*prefab, m_Hud.transform(), false);
    T* popup = obj->AddComponent<T>();  // while active, so it wakes and finds its parts
    // Queued pop-ups wait hidden and unparented until the slot shows them.
    obj->SetActive(false);
    obj->transform()->SetParent(nullptr, false);
    return popup;
}

// Ignores null, so the result of MakePopup can be passed in directly. The order of calls is the
// order on screen: the first one queued ends up at the top of the stack.
void BattleUIDisplays::QueueDamage(int slot, BattleUIDamage* damage, int attack_count) {
    if (!damage) return;
    damage->displayTime = DisplayTimeFor(attack_count);
    m_UIDamageBuf[static_cast<size_t>(slot)].push_back(damage);
}

// Queues the number first, then the mark for the type, then up to two marks for the additional
// infos. A critical counter attack therefore reads, from top to bottom, number, counter mark,
// critical mark.
void BattleUIDisplays::DispChangeHP(int disp_id, int add_value, BattleActionInfo::eChangeHPType type,
                                    BattleActionInfo::eChangeHPAdditionalInfo additional_info_0,
                                    BattleActionInfo::eChangeHPAdditionalInfo additional_info_1,
                                    int attack_count) {
    if (!ValidSlot(disp_id)) return;
    if (auto* n = MakePopup<BattleUIDamageNumber>(m_Hud.m_UIDamagePref)) {
        n->SetDamage(add_value);
        QueueDamage(disp_id, n, attack_count);
    }
    using A = BattleUIDamageAilment::eAilment;
    // Critical has a prefab and class of its own and needs no further setup; the other marks share
    // the ailment pop-up and are told which one to show.
    auto addMark = [&](A a) {
        if (a == A::Critical) {
            QueueDamage(disp_id, MakePopup<BattleUIDamageCritical>(m_Hud.m_UIDamageCriticalPref),
                        attack_count);
            return;
        }
        if (auto* m = MakePopup<BattleUIDamageAilment>(m_Hud.m_UIDamageAilmentPref)) {
            m->SetAilment(a);
            QueueDamage(disp_id, m, attack_count);
        }
    };
    using T = BattleActionInfo::eChangeHPType;
    switch (type) {
        case T::CounterAttack:
            addMark(A::CounterAttack);
            break;
        case T::Poison:
            addMark(A::Poison);
            break;
        case T::Bleeding:
            addMark(A::Bleeding);
            break;
        case T::Regen:
            addMark(A::Regen);
            break;
        // Other types add no mark, so only the number and the additional infos appear.
        default:
            break;
    }
    using I = BattleActionInfo::eChangeHPAdditionalInfo;
    // The two infos are handled alike and not compared, so passing the same one twice queues two
    // marks.
    for (I info : {additional_info_0, additional_info_1}) {
        switch (info) {
            case I::Critical:
                addMark(A::Critical);
                break;
            case I::Barrier:
                addMark(A::Barrier);
                break;
            case I::BarrierBroke:
                addMark(A::BarrierBroke);
                break;
            default:
                break;
        }
    }
    // The flash goes to its own list: it takes no room in the stack and gets no display time from
    // attack_count.
    if (auto* e = MakePopup<BattleUIDamageEffect>(m_Hud.m_UIDamageEffectPref)) {
        e->SetDamage(add_value);
        m_UIDamageEffectBuf[static_cast<size_t>(disp_id)].push_back(e);
    }
}

void BattleUIDisplays::DispMiss(int disp_id, int attack_count) {
    if (!ValidSlot(disp_id)) return;
    QueueDamage(disp_id, MakePopup<BattleUIDamageMiss>(m_Hud.m_UIDamageMissPref), attack_count);
}

void BattleUIDisplays::DispInflictBuffUI(int disp_id, eBuffType buff_type, int param_a, int param_b,
                                         int param_c, int attack_count) {
    if (!ValidSlot(disp_id)) return;
    if (auto* m = MakePopup<BattleUIDamageAilment>(m_Hud.m_UIDamageAilmentPref)) {
        m->SetInflictBuff(buff_type, param_a, param_b, param_c);
        QueueDamage(disp_id, m, attack_count);
    }
}

void BattleUIDisplays::DispEraseBuffUI(int disp_id, eBuffType buff_type, int attack_count) {
    if (!ValidSlot(disp_id)) return;
    if (auto* m = MakePopup<BattleUIDamageAilment>(m_Hud.m_UIDamageAilmentPref)) {
        m->SetEraseBuff(buff_type);
        QueueDamage(disp_id, m, attack_count);
    }
}

// Finished means that no pop-up is waiting in a queue and none is left under a follow widget's
// damage root. The flash lists are not consulted.
bool BattleUIDisplays::IsDamageEffectFinished() const {
    for (int slot = 0; slot < 10; ++slot) {
        const size_t k = static_cast<size_t>(slot);
        for (auto& d : m_UIDamageBuf[k])
            if (d) return false;
        BattleUIMonsterFollow* f = m_UIMonsterFollowBuf[k].Get();
        engine::RectTransform* root = f ? f->GetDamageUIRoot() : nullptr;
        if (!root) continue;
        // A child whose destruction has been requested may still be listed under the root, so it
        // counts as gone already.
        for (int c = 0; c < root->childCount(); ++c)
            if (!root->GetChild(c)->gameObject()->IsDestroyRequested()) return false;
    }
    return true;
}

// Counts entries as they stand, including any whose pop-up has been destroyed since;
// ShowDamageQueue sorts those out. An invalid slot gives 0.
size_t BattleUIDisplays::GetQueuedDamageCount(int slot) const {
    return ValidSlot(slot) ? m_UIDamageBuf[static_cast<size_t>(slot)].size() : 0;
}

// ---------------------------------------------------------------------------------------------
// Guides and effects

void BattleUIDisplays::DispSkillGuide(int monster_idx, const std::string& title, const std::string& subject,
                                      std::shared_ptr<engine::Sprite> iconSprite) {
    if (!ValidSlot(monster_idx)) return;
    BattleUISkillGuide* g = m_UISkillGuideBuf[monster_idx < 5 ? 0 : 1].Get();
    if (!g) return;
    g->gameObject()->SetActive(true);
    g->Show(title, subject, std::move(iconSprite), [] {});
}

void BattleUIDisplays::DispSkillGuides(int monster_idx, const std::string& title, const std::string& subject,
                                       std::shared_ptr<engine::Sprite> iconSprite,
                                       const BattleSkillInfo* skill_info) {
    // A slot that is out of range shows no guide, yet the skill below is still remembered.
    DispSkillGuide(monster_idx, title, subject, std::move(iconSprite));
    // The skill is kept by id: the unit it belongs to is replaced at every turn end.
    if (skill_info) {
        m_BattleSkillID = skill_info->m_CurrentSkillID();
        m_HaveBattleSkill = true;
    }
}

// Shows one of the two boost effects and hides the other. If a skill was remembered by
// DispSkillGuides, its growth text is written into the add text and the image behind it is resized
// to fit.
void BattleUIDisplays::DispSkillBoostEffect(bool isFirst) {
    const size_t index = isFirst ? 0 : 1;
    if (auto* other = m_UISkillBoostEffectBuf[1 - index].Get()) other->gameObject()->SetActive(false);
    BattleUISkillBoostEffect* effect = m_UISkillBoostEffectBuf[index].Get();
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    if (m_UIBoostAddText) m_UIBoostAddText->SetActive(true);
    if (m_HaveBattleSkill && m_UIBoostAddText) {
        if (auto master = MonsterDataManager::Instance()->GetActiveSkillMasterInfo(m_BattleSkillID)) {
            std::string text = MonsterLogic::CreateActiveSkillGrowthValueText(*master, 10);
            if (auto* t = m_UIBoostAddText->GetComponentInChildren<engine::Text>(true)) t->text = text;
            const int line = text.empty() ? 1 : MonsterLogic::ActiveSkillLine(*master);
            // One line gets a height of 90 and each further one 50 more, up to 190 for three. An
            // empty text and any other line count get 90.
            const float hgt = line == 3 ? 190.0f : line == 2 ? 140.0f : 90.0f;
            if (auto* img = m_UIBoostAddText->GetComponentInChildren<engine::Image>(true))
                if (auto* r = dynamic_cast<engine::RectTransform*>(img->transform()))
                    r->sizeDelta = {900.0f, hgt};
        }
    }
    // The state names count from 1 like the object names: the first effect plays battle_boost1_in
    // and battle_boost1_out.
    const int n = static_cast<int>(index) + 1;
    engine::Ref<BattleUISkillBoostEffect> ref = effect;
    effect->Show(engine::Format("battle_boost{0}_in", n), engine::Format("battle_boost{0}_out", n), [ref] {
        // The callback runs later, when the effect or the HUD may be gone. It therefore tests its
        // reference and asks for the HUD again instead of capturing this object.
        if (ref) ref->gameObject()->SetActive(false);
        if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
            hud->Displays().HideBoostAddText();
    });
}

void BattleUIDisplays::DispPassiveSkillGuide(
    const std::vector<BattleUICommandSelect::PassiveSkillEffectGuideRequest>& requestList,
    std::function<void()> onHide) {
    // Shared by the banners: the counters decide which banner reports the end.
    struct Counters {
        int p = 0, e = 0;
        std::function<void()> onHide;
    };
    auto counters = std::make_shared<Counters>();
    counters->onHide = std::move(onHide);
    for (const auto& req : requestList) {
        // A request without a monster goes to the player's side.
        const int side = req.p_monster && req.p_monster->m_IsEnemy() ? 1 : 0;
        int& cnt = side == 1 ? counters->e : counters->p;
        const int position = cnt;
        // Requests past the last banner are dropped without counting, so neither counter exceeds
        // PASSIVESKILL_GUIDE_NUM.
        if (position >= BattleUICommandSelect::PASSIVESKILL_GUIDE_NUM) continue;
        ++cnt;
        BattleUIPassiveSkillGuide* banner =
            m_UIPassiveSkillGuideBuf[static_cast<size_t>(side)][static_cast<size_t>(position)].Get();
        if (!banner) continue;
        banner->gameObject()->SetActive(true);
        // The last position becomes a collective entry in place of a single skill, however many
        // requests follow it.
        if (position == BattleUICommandSelect::PASSIVESKILL_GUIDE_NUM - 1)
            banner->SetAsEtc(side == 1);
        else
            banner->SetPassiveSkillEffectInfo(req.p_monster, req.p_skill);
        engine::Ref<BattleUIPassiveSkillGuide> ref = banner;
        // The delay grows with the position, so banners of one side come in one after another
        // while both sides run in parallel.
        banner->Show(BattleUICommandSelect::PASSIVESKILL_GUIDE_DURATION,
                     static_cast<float>(position) * BattleUICommandSelect::PASSIVESKILL_GUIDE_INTERVAL,
                     [counters, position, side, ref] {
                         const int longest = std::max(counters->p, counters->e);
                         // The last banner of the longer side reports. With 3 against 1 that is
                         // position 2 of the side with 3; with 2 against 2 both sides reach
                         // position 1, and the player's side is chosen so the end is reported
                         // once.
                         if (counters->onHide && position + 1 == longest &&
                             (counters->p != counters->e || side == 0)) {
                             // Moved out and cleared before the call, so the stored callback is
                             // already empty if the call leads back here.
                             auto cb = std::move(counters->onHide);
                             counters->onHide = nullptr;
                             cb();
                         }
                         if (ref) ref->gameObject()->SetActive(false);
                     });
    }
    // With no requests there is no banner to report the end, so the callback runs at once, before
    // this function returns.
    if (counters->onHide && counters->p == 0 && counters->e == 0) {
        auto cb = std::move(counters->onHide);
        counters->onHide = nullptr;
        cb();
    }
}

void BattleUIDisplays::DispEncounterEffect() {
    if (!m_UIEncounterEffect) return;
    engine::Ref<BattleUIEncounterEffect> ref = m_UIEncounterEffect;
    ref->gameObject()->SetActive(true);
    ref->Play("encount_out", [ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
}

// Hides the opposite effect and plays the show state without an end callback, so the effect is
// left up until HideResultEffect is called.
void BattleUIDisplays::ShowResultEffect(bool isWin) {
    const size_t index = isWin ? 0 : 1;
    if (auto* other = m_UIResultEffectBuf[1 - index].Get()) other->gameObject()->SetActive(false);
    BattleUIResultEffect* effect = m_UIResultEffectBuf[index].Get();
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
            effect->GetAnimator(), BattleUICommandSelect::RESULT_EFFECT_SHOW_STATE_NAME_BUF[index], {}));
    }
    // Outside the check above on purpose of order: the bonus text appears even if the layout has
    // no result effect.
    if (BattleMgr::IsFinishWithSkillBoost() && m_UIBoostFinishText) m_UIBoostFinishText->SetActive(true);
}

void BattleUIDisplays::HideResultEffect(bool isWin) {
    const size_t index = isWin ? 0 : 1;
    if (auto* other = m_UIResultEffectBuf[1 - index].Get()) other->gameObject()->SetActive(false);
    BattleUIResultEffect* effect = m_UIResultEffectBuf[index].Get();
    if (!effect) return;
    // Switched on again so that the hide state can play even if the effect was not showing; the
    // callback switches it off at the end.
    effect->gameObject()->SetActive(true);
    engine::Ref<BattleUIResultEffect> ref = effect;
    effect->StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        effect->GetAnimator(), BattleUICommandSelect::RESULT_EFFECT_HIDE_STATE_NAME_BUF[index], [ref] {
            if (ref) ref->gameObject()->SetActive(false);
        }));
}

// Places the two parts of a follow widget separately: the HP bar at the head point, the damage
// pop-ups at the effect point. Both come in viewport coordinates and are converted for the given
// canvas.
void BattleUIDisplays::SetMonsterFollowUIViewportPoint(const engine::RectTransform* canvas, int monster_idx,
                                                       engine::Vector3 head_point,
                                                       engine::Vector3 effect_point) {
    if (!ValidSlot(monster_idx)) return;
    BattleUIMonsterFollow* f = m_UIMonsterFollowBuf[static_cast<size_t>(monster_idx)].Get();
    if (!f) return;
    if (auto* r = f->GetHPBarUIRoot())
        r->SetLocalPosition(UIUtil::CanvasPositionFromViewportPoint(canvas, head_point));
    if (auto* r = f->GetDamageUIRoot())
        r->SetLocalPosition(UIUtil::CanvasPositionFromViewportPoint(canvas, effect_point));
}

// Hiding a widget also discards its pop-ups, since the next UpdateDamageQueues finds it inactive.
void BattleUIDisplays::SetMonsterFollowUIVisible(int monster_idx, bool visible) {
    if (!ValidSlot(monster_idx)) return;
    if (auto* f = m_UIMonsterFollowBuf[static_cast<size_t>(monster_idx)].Get())
        f->gameObject()->SetActive(visible);
}

BattleUIMonsterFollow* BattleUIDisplays::GetMonsterFollow(int slot) const {
    return ValidSlot(slot) ? m_UIMonsterFollowBuf[static_cast<size_t>(slot)].Get() : nullptr;
}
BattleUIPassiveSkillGuide* BattleUIDisplays::GetPassiveSkillGuide(int side, int pos) const {
    if (side < 0 || side > 1 || pos < 0 || pos >= BattleUICommandSelect::PASSIVESKILL_GUIDE_NUM)
        return nullptr;
    return m_UIPassiveSkillGuideBuf[static_cast<size_t>(side)][static_cast<size_t>(pos)].Get();
}
BattleUISkillGuide* BattleUIDisplays::GetSkillGuide(int side) const {
    return side >= 0 && side < 2 ? m_UISkillGuideBuf[static_cast<size_t>(side)].Get() : nullptr;
}

// Both texts start hidden. Until this has run their references are null, and the boost and result
// effects simply go without them.
void BattleUIDisplays::BindBoostTexts(GameObject* root) {
    m_UIBoostFinishText = FindIn(root, "battle_boost_fin_bonus");
    m_UIBoostAddText = FindIn(root, "battle_boost_percentage");
    if (m_UIBoostFinishText) m_UIBoostFinishText->SetActive(false);
    if (m_UIBoostAddText) m_UIBoostAddText->SetActive(false);
}

void BattleUIDisplays::HideBoostAddText() {
    if (m_UIBoostAddText) m_UIBoostAddText->SetActive(false);
}

// The offer to continue: the screen is made under the HUD, shown with the UI canvas as the
// header's parent and the battle's canvas as the dialogs' parent, and removed once it has
// completed.
void BattleUIDisplays::DispContinueUI(std::function<void(int)> onComplete) {
    GameObject* obj = nullptr;
    if (GameObject* prefab = engine::Template::Load(m_Hud.m_UIContinuePref))
        obj = engine::GameObject::Instantiate(*prefab, m_Hud.transform());
    // Without the prefab an empty object takes its place, so the controller still has something to
    // sit on and can report a result.
    if (!obj) obj = engine::GameObject::Create("Continue", m_Hud.transform());
    m_UIContinue = obj;
    auto* screen = obj->GetComponent<BattleContinueController>();
    // The prefab may carry the controller already; a second one is not added.
    if (!screen) screen = obj->AddComponent<BattleContinueController>();
    engine::Ref<GameObject> ref(obj);
    screen->Show(UIController::GetUICanvas(), BattleMgr::GetTopCanvasObject(),
                 [ref, done = std::move(onComplete)](BattleContinueController::eResult result) {
                     // The caller hears the result before the screen is destroyed. The reference
                     // is tested afterwards because the caller may have removed the screen itself.
                     if (done) done(static_cast<int>(result));
                     if (ref) engine::Object::Destroy(ref.Get());
                 });
}
