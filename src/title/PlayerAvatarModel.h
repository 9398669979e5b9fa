#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "net/AssetBundleMgr.h"
#include "title/PlayerAvatarInfo.h"

struct MonsterModelIDMasterInfo;

// The player's avatar, assembled from separately loaded part bundles: head wear, head (the hair
// style) and either an upper and a lower garment or a one-piece; the face is a packed texture, the
// skin, eye and hair colours are colour inputs of the parts' materials. Plays idle, run and walk
// from a motion set chosen by the map and the ridden monster.
class PlayerAvatarModel : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerAvatarModel)
public:
    enum class Motion : int { None = -1, Idle = 0, Run = 1, Walk = 2, Max = 3 };

    // The six part slots.
    struct ModelObject {
        engine::Ref<engine::GameObject> hat;
        engine::Ref<engine::GameObject> helmet;
        engine::Ref<engine::GameObject> head;
        engine::Ref<engine::GameObject> upper;
        engine::Ref<engine::GameObject> lower;
        engine::Ref<engine::GameObject> onepiece;
    };

    static constexpr int FACE_MAX = 8;
    static const std::array<std::string, FACE_MAX> face_tex_m;
    static const std::array<std::string, FACE_MAX> face_tex_f;
    static const std::array<int, 3> state_hash;
    static const std::array<std::string, 3> motion_name;

    PlayerAvatarModel() = default;
    PlayerAvatarModel(const PlayerAvatarModel& other) : Behaviour(other), prefShadow(other.prefShadow) {}

    // Template of the ground shadow; empty: the built-in one.
    std::string prefShadow;

    FIELDS(prefShadow)

    void Load(const PlayerAvatarInfo& info, const MonsterModelIDMasterInfo* mdl_info,
              AssetBundleMgr::eMapType map_type);
    void Unload();
    bool IsLoaded() const;

    void ChangeMotion(Motion id);
    void SetMotionSpeed(float speed);
    Motion GetCurrentMotionID() const;
    engine::AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    void SetSkinColor(engine::Color32 col);
    void SetEyeColor(engine::Color32 col);
    void SetHairColor(engine::Color32 col);
    void SetShadowVisible(bool flg);

    static int GetStateHash(int id);
    static std::string GetMotionName(int id);
    static int StringToHash(const std::string& id) { return engine::Animator::StringToHash(id); }

    // What a load asked for and holds, for the screens and tests that look at the avatar.
    const PlayerAvatarInfo& GetLoadInfo() const { return m_LoadInfo; }
    int GetLoadIDMotion() const { return m_LoadIDMotion; }
    bool IsMount() const { return m_IsMount; }
    const std::string& GetFacePath() const { return m_FacePath; }
    const ModelObject& GetModel() const { return m_Model; }
    engine::GameObject* GetShadow() const { return m_Shadow.Get(); }
    engine::Animator* GetAnimator() const { return m_Animator.Get(); }
    // The motion bundle of a map and ridden model, and whether that rides.
    static std::string MotionBundlePath(const MonsterModelIDMasterInfo* mdl_info,
                                        AssetBundleMgr::eMapType map_type, bool& mount);

protected:
    void Update() override;

private:
    bool IsLoadedAssetBundle() const;
    static bool IsLoadedAssetBundleParts(int loadId);
    void InstantiateModel(int loadId, engine::Ref<engine::GameObject>& slot);
    static void DestroyModel(engine::Ref<engine::GameObject>& slot);
    static void SetColor(engine::GameObject* obj, engine::Color col, const std::string& name);
    void Assemble();

    engine::Ref<engine::Animator> m_Animator;
    ModelObject m_Model;
    engine::Ref<engine::GameObject> m_Shadow;
    engine::Ref<engine::GameObject> m_Reference;
    PlayerAvatarInfo m_LoadInfo;
    int m_LoadIDMotion = -1;
    bool m_IsMount = false;
    bool m_ShadowVisible = true;
    std::string m_FacePath;
    bool m_Requested = false;  // a Load has asked for parts not assembled yet
};
