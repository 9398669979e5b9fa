#include "battle/scene/BattleMonsterMdl.h"

#include <cmath>

#include "battle/engine/BattleTestModelMgr.h"
#include "battle/scene/BattleEffectMgr.h"
#include "battle/scene/BattleModelBody.h"
#include "engine/math/Mathf.h"

BattleMonsterMdl::~BattleMonsterMdl() {
    Dispose();
}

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
    Dispose();
    m_MonsterCategory = monster_category;
    m_MdlID = MonsterModelIDMasterInfo(mdl_serial_no);
    const float width = BattleTestModelMgr::GetModelWidth(m_MdlID);
    const float height = BattleTestModelMgr::GetModelHeight(m_MdlID);
    float scale = BattleTestModelMgr::GetModelScale(m_MdlID);
    if (scale <= 0.0f) scale = 1.0f;
    engine::GameObject* obj = engine::GameObject::Create("Monster_" + std::to_string(mdl_serial_no), parent);
    auto* body = obj->AddComponent<BattleModelBody>();
    body->Build(m_MdlID, width, height);
    m_MdlObj = obj;
    m_MonsterCharaModel = body;
    engine::Transform* t = obj->transform();
    t->SetLocalScale(t->localScale() * scale);
    m_InitPosition = t->localPosition();
    m_InitEulerAngles = t->localEulerAngles();
    m_InitScale = t->localScale();
    m_Size = {(width > 0 ? width : 1.0f) * m_InitScale.x, (height > 0 ? height : 1.0f) * m_InitScale.y};
    m_HPBarPosY = BattleTestModelMgr::GetModelHPGaugeHeight(m_MdlID) * m_InitScale.y;
    engine::GameObject* head = engine::GameObject::Create("head_target", t);
    head->transform()->SetLocalPosition({0, height > 0 ? height : 1.0f, 0});
    m_HeadObj = head;
    m_Position = {};
    m_EulerAngles = {};
}

void BattleMonsterMdl::Dispose() {
    for (auto& aura : m_BuffEffectBuf) {
        if (aura) engine::Object::Destroy(aura->gameObject());
        aura = nullptr;
    }
    if (m_MdlObj) engine::Object::Destroy(m_MdlObj.Get());
    m_MdlObj = nullptr;
    m_MonsterCharaModel = nullptr;
    m_HeadObj = nullptr;
}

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

engine::Vector3 BattleMonsterMdl::GetFwdVec() const {
    const float a = m_EulerAngles.y * engine::Mathf::Deg2Rad;
    return {std::sin(a), 0.0f, std::cos(a)};
}

engine::Vector3 BattleMonsterMdl::GetHPBarPos() const {
    if (!m_MonsterCharaModel) return {};
    engine::Transform* shadow = m_MonsterCharaModel->GetShadowTransform();
    engine::Vector3 p = shadow ? shadow->position() : m_MdlObj->transform()->position();
    p.y = m_HPBarPosY + m_HPBarPosOffsetY;
    return p;
}

engine::Vector3 BattleMonsterMdl::GetEffectPos() const {
    if (!m_MdlObj) return {};
    return m_MdlObj->transform()->position() + engine::Vector3(0, m_Size.y * 0.5f, 0);
}

engine::Transform* BattleMonsterMdl::GetCameraTargetTransform() const {
    return m_MonsterCharaModel ? m_MonsterCharaModel->GetChestTransform() : nullptr;
}

engine::Transform* BattleMonsterMdl::FindTransform(const std::string& name) const {
    return m_MonsterCharaModel ? m_MonsterCharaModel->FindNode(name) : nullptr;
}

void BattleMonsterMdl::SetVisible(bool flg) {
    if (m_MonsterCharaModel) m_MonsterCharaModel->SetVisible(flg);
}

void BattleMonsterMdl::SetShadowVisible(bool flg) {
    if (m_MonsterCharaModel) m_MonsterCharaModel->SetShadowVisible(flg);
}

bool BattleMonsterMdl::IsVisible() const {
    return m_MonsterCharaModel && m_MonsterCharaModel->IsVisible();
}

bool BattleMonsterMdl::IsLoaded() const {
    return m_MonsterCharaModel && m_MonsterCharaModel->IsLoaded();
}

void BattleMonsterMdl::ChangeMotion(eMtnID mtn_idx, bool /*voice_enabled*/) {
    if (!m_MonsterCharaModel) return;
    const Motion m = GetMotion(mtn_idx);
    m_MonsterCharaModel->ChangeMotion(m.state, m.subState);
    m_CurrentMtn = mtn_idx;
}

int BattleMonsterMdl::GetCurrentMotionFrame() const {
    if (!m_MonsterCharaModel) return 0;
    const BattleModelBody& b = *m_MonsterCharaModel;
    return static_cast<int>(b.GetLength() * b.GetNormalizedTime() * b.GetSpeed() * 60.0f);
}

bool BattleMonsterMdl::IsAnimationEnd() const {
    if (!m_MonsterCharaModel) return true;
    const BattleModelBody& b = *m_MonsterCharaModel;
    if (b.IsLoop()) return true;
    if (b.IsInTransition()) return false;
    return b.GetNormalizedTime() >= 1.0f;
}

void BattleMonsterMdl::SetBuffEffectVisible(eBuffCategory buff_category, bool visible, bool replay) {
    const size_t k = buff_category == eBuffCategory::Good ? 1 : 0;
    auto& aura = m_BuffEffectBuf[k];
    if (!visible) {
        if (aura) aura->SetVisible(false);
        return;
    }
    if (replay && aura) {
        engine::Object::Destroy(aura->gameObject());
        aura = nullptr;
    }
    if (!aura) {
        engine::Transform* chest = GetBuffEffectTransform();
        if (!chest || !m_MdlObj) return;
        engine::GameObject* obj = BattleEffectMgr::CreateBuffEffect(buff_category, chest->position(),
                                                                    m_MdlObj->transform()->rotation());
        if (!obj) return;
        obj->transform()->SetParent(chest, true);
        aura = obj->GetComponent<BattleEffectViewController>();
    } else {
        aura->SetVisible(true);
    }
}

BattleMonsterMdl::eMtnID BattleMonsterMdl::GetEatMotionIDOfFeedPreference(eMonsterFeedPreference preference) {
    const int p = static_cast<int>(preference);
    if (p < 0 || p > 4) return eMtnID::EatNeutral;
    return static_cast<eMtnID>(14 - p);
}
