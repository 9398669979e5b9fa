#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/BuffEnums.h"
#include "data/MonsterEnums.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/MonsterModelIDMasterInfo.h"

class BattleEffectViewController;
class BattleModelBody;
class MonsterCharaModel;

// A battle unit's model: placement in its formation, offsets added to the loaded model's own
// placement, the motions a battle plays, the HP-gauge and effect points, and the two buff auras.
class BattleMonsterMdl {
public:
    enum class eMtnID : int {
        None = -1,
        Idle = 0,
        IdleBad = 1,
        Run = 2,
        Walk = 3,
        Attack01 = 4,
        Attack = 4,
        Attack02 = 5,
        Attack03 = 6,
        Damage = 7,
        Avoid = 8,
        Dead = 9,
        EatFavorite = 10,
        EatLike = 11,
        EatNeutral = 12,
        EatDislike = 13,
        EatHate = 14,
        Max = 15,
    };
    // The model's motion state and sub-state of a battle motion.
    struct Motion {
        int state = 0;
        int subState = 0;
    };
    static Motion GetMotion(eMtnID mtn_idx);

    eMonsterCategory m_MonsterCategory = eMonsterCategory::Wolf;
    MonsterModelIDMasterInfo m_MdlID;
    engine::Ref<engine::GameObject> m_MdlObj;
    engine::Ref<MonsterCharaModel> m_MonsterCharaModel;
    // Stands in for the chara model when its downloads fail, so a battle never waits forever.
    engine::Ref<BattleModelBody> m_StandIn;
    engine::Vector3 m_InitPosition, m_InitEulerAngles, m_InitScale{1, 1, 1};
    engine::Vector2 m_Size;
    engine::Ref<engine::GameObject> m_HeadObj;
    engine::Vector3 m_SelectPos;
    float m_SelectAngY = 0.0f;
    float m_HPBarPosY = 0.0f;
    float m_HPBarPosOffsetY = 0.0f;
    engine::Vector3 m_Position, m_EulerAngles;
    std::array<engine::Ref<BattleEffectViewController>, 2> m_BuffEffectBuf;

    BattleMonsterMdl() = default;
    ~BattleMonsterMdl();
    BattleMonsterMdl(const BattleMonsterMdl&) = delete;
    BattleMonsterMdl& operator=(const BattleMonsterMdl&) = delete;

    static std::unique_ptr<BattleMonsterMdl> Create(eMonsterCategory monster_category, int mdl_serial_no,
                                                    engine::Transform* parent);
    void InitMdl(eMonsterCategory monster_category, int mdl_serial_no, engine::Transform* parent);
    void Dispose();

    void SetPos(engine::Vector3 pos);
    engine::Vector3 GetPos() const { return m_Position; }
    void SetAngY(float ang_y);
    float GetAngY() const { return m_EulerAngles.y; }
    void SetSelectPos();
    engine::Vector3 GetFwdVec() const;
    engine::Vector3 GetHPBarPos() const;
    engine::Vector3 GetEffectPos() const;
    engine::Transform* GetCameraTargetTransform() const;
    engine::Transform* GetBuffEffectTransform() const { return GetCameraTargetTransform(); }
    engine::Transform* FindTransform(const std::string& name) const;
    void SetVisible(bool flg);
    void SetShadowVisible(bool flg);
    bool IsVisible() const;
    bool IsAnimatorEnable() const { return m_MonsterCharaModel || m_StandIn; }
    bool IsLoaded() const;
    // Swaps in the stand-in once a download of the chara model has failed; true when it did.
    bool FallBackIfLoadFailed();
    void ChangeMotion(eMtnID mtn_idx, bool voice_enabled);
    eMtnID GetCurrentMotionID() const { return m_CurrentMtn; }
    int GetCurrentMotionFrame() const;
    bool IsAnimationEnd() const;
    void SetBuffEffectVisible(eBuffCategory buff_category, bool visible, bool replay);
    static eMtnID GetEatMotionIDOfFeedPreference(eMonsterFeedPreference preference);

private:
    void ApplyPlacement();
    void MakeStandIn();
    engine::Transform* m_Parent = nullptr;
    float m_Width = 1.0f, m_Height = 1.0f, m_Scale = 1.0f;
    eMtnID m_CurrentMtn = eMtnID::None;
};
