#include "battle/scene/BattleMonsterMdl.h"

#include <cmath>

#include "battle/engine/BattleTestModelMgr.h"
#include "battle/scene/BattleEffectMgr.h"
#include "battle/scene/BattleModelBody.h"
#include "engine/math/Mathf.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterCharaModel.h"
#include "ui/SoundUtil.h"

BattleMonsterMdl::~BattleMonsterMdl() {
    Dispose();
}

// The state numbers are those of BattleModelBody, for example 2 for kDamage and 5 for kEat. Attack
// needs no case because it equals Attack01; Idle, None and Max end in the default, plain idle.
BattleMonsterMdl::Motion BattleMonsterMdl::GetMotion(eMtnID mtn_idx) {
    switch (mtn_idx) {
        case eMtnID::IdleBad:
            return {0, 1};
        case eMtnID::Run:
            return {1, 0};
        case eMtnID::Walk:
            return {1, 1};
        case eMtnID::Attack01:
            return {4, 0};
        case eMtnID::Attack02:
            return {4, 1};
        case eMtnID::Attack03:
            return {4, 2};
        case eMtnID::Damage:
            return {2, 0};
        case eMtnID::Avoid:
            return {2, 1};
        case eMtnID::Dead:
            return {2, 2};
        case eMtnID::EatFavorite:
            return {5, 0};
        case eMtnID::EatLike:
            return {5, 1};
        case eMtnID::EatNeutral:
            return {5, 2};
        // The dislike motion has a sub-state of its own.
        case eMtnID::EatDislike:
            return {5, 3};
        case eMtnID::EatHate:
            return {5, 4};
        default:
            return {0, 0};
    }
}

std::unique_ptr<BattleMonsterMdl> BattleMonsterMdl::Create(eMonsterCategory monster_category,
                                                           int mdl_serial_no, engine::Transform* parent) {
    auto mdl = std::make_unique<BattleMonsterMdl>();
    mdl->InitMdl(monster_category, mdl_serial_no, parent);
    return mdl;
}

void BattleMonsterMdl::InitMdl(eMonsterCategory monster_category, int mdl_serial_no,
                               engine::Transform* parent) {
    // Releasing the previous body first lets the same object be initialised again for another
    // monster.
    Dispose();
    m_MonsterCategory = monster_category;
    m_MdlID = MonsterModelIDMasterInfo(mdl_serial_no);
    m_Parent = parent;
    const float width = BattleTestModelMgr::GetModelWidth(m_MdlID);
    const float height = BattleTestModelMgr::GetModelHeight(m_MdlID);
    // Missing sizes become 1, as does the scale below, so the model cannot collapse to nothing.
    m_Width = width > 0 ? width : 1.0f;
    m_Height = height > 0 ? height : 1.0f;
    m_Scale = BattleTestModelMgr::GetModelScale(m_MdlID);
    if (m_Scale <= 0.0f) m_Scale = 1.0f;
    MonsterCharaModel* chara = ModelFactory::Instance()->MakeMonsterCharaModel();
    if (chara) {
        chara->Load(m_MdlID);
        m_MonsterCharaModel = chara;
        m_MdlObj = chara->gameObject();
        // Passing false keeps the local placement, which is then read relative to the new parent.
        m_MdlObj->transform()->SetParent(parent, false);
    } else {
        MakeStandIn();
    }
    engine::Transform* t = m_MdlObj->transform();
    // The scale has to be applied before m_InitScale is read, because the size and gauge height
    // derive from it. A width of 2 with a master scale of 1.5 on a loaded scale of 1 gives
    // m_Size.x = 3.
    t->SetLocalScale(t->localScale() * m_Scale);
    m_InitPosition = t->localPosition();
    m_InitEulerAngles = t->localEulerAngles();
    m_InitScale = t->localScale();
    m_Size = {m_Width * m_InitScale.x, m_Height * m_InitScale.y};
    m_HPBarPosY = BattleTestModelMgr::GetModelHPGaugeHeight(m_MdlID) * m_InitScale.y;
    engine::GameObject* head = engine::GameObject::Create("head_target", t);
    // The height is unscaled here because the parent object already carries the scale.
    head->transform()->SetLocalPosition({0, m_Height, 0});
    m_HeadObj = head;
    m_Position = {};
    m_EulerAngles = {};
}

void BattleMonsterMdl::MakeStandIn() {
    engine::GameObject* obj = m_MdlObj.Get();
    // After a failed load the existing object is reused, along with its scale and its children;
    // otherwise a new one is made under the stored parent.
    if (!obj) obj = engine::GameObject::Create("Monster_" + std::to_string(m_MdlID.serialNumber), m_Parent);
    auto* body = obj->AddComponent<BattleModelBody>();
    // The unscaled sizes are passed, since scaling the object enlarges the figure as well.
    body->Build(m_MdlID, m_Width, m_Height);
    m_MdlObj = obj;
    m_StandIn = body;
}

bool BattleMonsterMdl::FallBackIfLoadFailed() {
    MonsterCharaModel* chara = m_MonsterCharaModel.Get();
    if (!chara || chara->IsLoaded()) return false;
    const int model = chara->GetLoadIDModel(), motion = chara->GetLoadIDMotion();
    // Three cases count as failure: a negative load id, an error on either download, or both
    // downloads complete with no monster asset inside. A download still under way is none of
    // these, so the answer stays false.
    const bool failed = model < 0 || motion < 0 || AssetBundleMgr::isError(model) ||
                        AssetBundleMgr::isError(motion) ||
                        (AssetBundleMgr::isLoaded(model) && AssetBundleMgr::isLoaded(motion) &&
                         !AssetBundleMgr::GetAsset_Monster(model));
    if (!failed) return false;
    // The stand-in takes the chara model's place on the same object, keeping the placement.
    chara->Unload();
    engine::Object::Destroy(chara);
    m_MonsterCharaModel = nullptr;
    MakeStandIn();
    return true;
}

// Safe to repeat, because the references are cleared once their objects are released. The head
// target is a child of the model object and goes with it, so only its reference is reset.
void BattleMonsterMdl::Dispose() {
    for (auto& aura : m_BuffEffectBuf) {
        if (aura) engine::Object::Destroy(aura->gameObject());
        aura = nullptr;
    }
    if (m_MonsterCharaModel) m_MonsterCharaModel->Unload();
    if (m_MdlObj) engine::Object::Destroy(m_MdlObj.Get());
    m_MdlObj = nullptr;
    m_MonsterCharaModel = nullptr;
    m_StandIn = nullptr;
    m_HeadObj = nullptr;
}

// The offsets are added to the recorded placement, not to the current one, so repeated calls do
// not accumulate: with an initial x of 1, SetPos to 3 and then to 5 ends at 6.
void BattleMonsterMdl::ApplyPlacement() {
    if (!m_MdlObj) return;
    m_MdlObj->transform()->SetLocalPosition(m_InitPosition + m_Position);
    m_MdlObj->transform()->SetLocalEulerAngles(m_InitEulerAngles + m_EulerAngles);
}

void BattleMonsterMdl::SetPos(engine::Vector3 pos) {
    m_Position = pos;
    ApplyPlacement();
}

void BattleMonsterMdl::SetAngY(float ang_y) {
    m_EulerAngles.y = ang_y;
    ApplyPlacement();
}

void BattleMonsterMdl::SetSelectPos() {
    SetPos(m_SelectPos);
    SetAngY(m_SelectAngY);
}

// Uses the yaw offset alone, without the model's initial angles: 0 degrees gives +z and 90 degrees
// gives +x.
engine::Vector3 BattleMonsterMdl::GetFwdVec() const {
    const float a = m_EulerAngles.y * engine::Mathf::Deg2Rad;
    return {std::sin(a), 0.0f, std::cos(a)};
}

engine::Vector3 BattleMonsterMdl::GetHPBarPos() const {
    engine::Transform* shadow = nullptr;
    if (m_MonsterCharaModel)
        shadow = m_MonsterCharaModel->GetShadowTransform();
    else if (m_StandIn)
        shadow = m_StandIn->GetShadowTransform();
    else
        return {};
    engine::Vector3 p = shadow ? shadow->position() : m_MdlObj->transform()->position();
    p.y = m_HPBarPosY + m_HPBarPosOffsetY;
    return p;
}

engine::Vector3 BattleMonsterMdl::GetEffectPos() const {
    if (!m_MdlObj) return {};
    // Half the scaled height above the model object's origin, roughly mid-body when that origin is
    // at the feet.
    return m_MdlObj->transform()->position() + engine::Vector3(0, m_Size.y * 0.5f, 0);
}

engine::Transform* BattleMonsterMdl::GetCameraTargetTransform() const {
    if (m_MonsterCharaModel) return m_MonsterCharaModel->GetChestTransform();
    return m_StandIn ? m_StandIn->GetChestTransform() : nullptr;
}

engine::Transform* BattleMonsterMdl::FindTransform(const std::string& name) const {
    if (m_MonsterCharaModel) return Util::FindChild(m_MonsterCharaModel->transform(), name);
    return m_StandIn ? m_StandIn->FindNode(name) : nullptr;
}

void BattleMonsterMdl::SetVisible(bool flg) {
    if (m_MonsterCharaModel) m_MonsterCharaModel->SetVisible(flg);
    if (m_StandIn) m_StandIn->SetVisible(flg);
}

void BattleMonsterMdl::SetShadowVisible(bool flg) {
    if (m_MonsterCharaModel) m_MonsterCharaModel->SetShadowVisible(flg);
    if (m_StandIn) m_StandIn->SetShadowVisible(flg);
}

bool BattleMonsterMdl::IsVisible() const {
    if (m_MonsterCharaModel) return m_MonsterCharaModel->IsVisible();
    return m_StandIn && m_StandIn->IsVisible();
}

bool BattleMonsterMdl::IsLoaded() const {
    if (m_MonsterCharaModel) return m_MonsterCharaModel->IsLoaded();
    return m_StandIn && m_StandIn->IsLoaded();
}

void BattleMonsterMdl::ChangeMotion(eMtnID mtn_idx, bool voice_enabled) {
    const Motion m = GetMotion(mtn_idx);
    if (m_MonsterCharaModel)
        m_MonsterCharaModel->ChangeMotion(m.state, m.subState);
    else if (m_StandIn)
        m_StandIn->ChangeMotion(m.state, m.subState);
    else
        return;
    m_CurrentMtn = mtn_idx;
    if (voice_enabled)
        SoundUtil::PlayMonsterVoiceWithMotionState(m_MonsterCategory, m_MdlID.monsterModelCategory,
                                                   m_MdlID.generation, m.state, m.subState);
}

int BattleMonsterMdl::GetCurrentMotionFrame() const {
    if (m_MonsterCharaModel) {
        const engine::AnimatorStateInfo i = m_MonsterCharaModel->GetCurrentAnimatorStateInfo();
        // Elapsed time expressed in frames at 60 per second, rounded down: halfway through a 1.2
        // second attack is frame 36.
        return static_cast<int>(i.length * i.normalizedTime * i.speed * 60.0f);
    }
    if (!m_StandIn) return 0;
    const BattleModelBody& b = *m_StandIn;
    return static_cast<int>(b.GetLength() * b.GetNormalizedTime() * b.GetSpeed() * 60.0f);
}

bool BattleMonsterMdl::IsAnimationEnd() const {
    if (m_MonsterCharaModel) {
        if (!m_MonsterCharaModel->GetAnimator()) return true;
        const engine::AnimatorStateInfo i = m_MonsterCharaModel->GetCurrentAnimatorStateInfo();
        // A looping motion counts as ended, since waiting for its end would never finish.
        if (i.loop) return true;
        // During a transition the motion is reported as still running, whatever its normalized
        // time says.
        if (m_MonsterCharaModel->IsAnimationInTransition()) return false;
        return i.normalizedTime >= 1.0f;
    }
    if (!m_StandIn) return true;
    const BattleModelBody& b = *m_StandIn;
    if (b.IsLoop()) return true;
    if (b.IsInTransition()) return false;
    // Reaches exactly 1 because BattleModelBody stops a one-shot motion's clock at its length.
    return b.GetNormalizedTime() >= 1.0f;
}

void BattleMonsterMdl::SetBuffEffectVisible(eBuffCategory buff_category, bool visible, bool replay) {
    // Good has slot 1 and any other category shares slot 0, so both auras can be shown together.
    const size_t k = buff_category == eBuffCategory::Good ? 1 : 0;
    auto& aura = m_BuffEffectBuf[k];
    if (!visible) {
        if (aura) aura->SetVisible(false);
        return;
    }
    // A replay discards the old aura so that the code below creates a fresh one; otherwise an
    // existing aura is just made visible.
    if (replay && aura) {
        engine::Object::Destroy(aura->gameObject());
        aura = nullptr;
    }
    if (!aura) {
        engine::Transform* chest = GetBuffEffectTransform();
        // Without a chest node the slot stays empty, and a later call tries again.
        if (!chest || !m_MdlObj) return;
        engine::GameObject* obj = BattleEffectMgr::CreateBuffEffect(buff_category, chest->position(),
                                                                    m_MdlObj->transform()->rotation());
        if (!obj) return;
        // Passing true keeps the world placement just given, while the aura follows the chest from
        // then on.
        obj->transform()->SetParent(chest, true);
        aura = obj->GetComponent<BattleEffectViewController>();
    } else {
        aura->SetVisible(true);
    }
}

BattleMonsterMdl::eMtnID BattleMonsterMdl::GetEatMotionIDOfFeedPreference(eMonsterFeedPreference preference) {
    const int p = static_cast<int>(preference);
    if (p < 0 || p > 4) return eMtnID::EatNeutral;
    // The preferences run opposite to the motion ids: 0 gives 14, EatHate, and 4 gives 10,
    // EatFavorite.
    return static_cast<eMtnID>(14 - p);
}
