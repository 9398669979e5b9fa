/*
 * Declares the view's public controls, the template paths it is built from and the state it keeps
 * between frames. Call Init first; Update then finishes the construction when the loads are done,
 * and from that point SetMotion and SetRenderSetting take effect. Unload gives the bundles back.
 */
#pragma once

#include <string>

#include "data/MasterList.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "net/AssetBundleMgr.h"
#include "ui/MonsterModelIDMasterInfo.h"

class MonsterCharaModel;
class PlayerAvatarModel;
class QuestFader;
class RenderSetting;
struct QuestMotifMasterInfo;

// The small 3D view above the quest and farm maps: the avatar and the first party monster in the
// motif's landscape, filmed by a camera that follows recorded paths (3 idle and 6 travelling
// variants, each cut hidden by a short fade).
class QuestRT : public engine::Behaviour {
    ENGINE_COMPONENT(QuestRT)
public:
    // None is the value before the first motion. SetMotion accepts Idle and Move only.
    enum class Motion : int { None = -1, Idle = 0, Move = 1, Max = 2 };

    QuestRT() = default;
    // Takes over the template paths alone. Load ids, references and counters start from their
    // defaults, so two views never hold the same load ids, and a copy needs its own Init.
    QuestRT(const QuestRT& other)
        : engine::Behaviour(other),
          cameraTemplate(other.cameraTemplate),
          faderTemplate(other.faderTemplate),
          playerTemplate(other.playerTemplate),
          monsterTemplate(other.monsterTemplate) {}

    std::string cameraTemplate = "Templates/Model/QuestRTCamera";
    std::string faderTemplate = "Templates/Model/QuestRTFader";
    std::string playerTemplate = "Templates/Model/QuestRTPlayer";
    std::string monsterTemplate = "Templates/Model/MonsterCharaModel";

    FIELDS(cameraTemplate, faderTemplate, playerTemplate, monsterTemplate)

    void Init(engine::Camera* quest_cam, int map_id, int mdl_serial_no, AssetBundleMgr::eMapType map_type);
    // Also true when there is no inset camera, so it does not prove that a scene exists.
    bool IsLoaded() const;
    // With force false, asking for the current motion again changes nothing.
    void SetMotion(Motion id, bool force);
    void SetRenderSetting();
    // The inset camera, or none before Init.
    engine::Camera* CameraRT() const;
    void Unload();

    // 0 while waiting for the loads, 1 after Build.
    int GetState() const { return m_State; }
    Motion GetPrevMotion() const { return m_PrevMotion; }
    // The variant that the next Idle will use, not the one now playing.
    int GetIdleIdx() const { return m_IdleIdx; }
    int GetMoveIdx() const { return m_MoveIdx; }
    int GetLoadID_Anim_Cam() const { return m_LoadID_Anim_Cam; }
    int GetLoadID_Anim_Path_Pl() const { return m_LoadID_Anim_Path_Pl; }
    int GetLoadID_Anim_Path_Ms() const { return m_LoadID_Anim_Path_Ms; }
    int GetLoadID_BG() const { return m_LoadID_BG; }
    PlayerAvatarModel* GetPlayer() const { return m_Player.Get(); }
    MonsterCharaModel* GetMonster() const { return m_Monster.Get(); }
    QuestFader* GetFader() const { return m_Fader.Get(); }
    engine::Animator* GetCameraAnimator() const { return m_Anim_Camera.Get(); }
    engine::Animator* GetMonsterAnimator() const { return m_Anim_Monster.Get(); }
    engine::Animator* GetPlayerAnimator() const { return m_Anim_Player.Get(); }

    // The three path controllers a map type and buddy call for ("Motion/..."); an empty player path
    // when the avatar rides the buddy.
    struct PathNames {
        std::string camera, monster, player;
    };
    // Depends on its arguments alone, so the choice can be examined without a view. motif may be
    // null and matters only for Village and Town.
    static PathNames ChoosePaths(AssetBundleMgr::eMapType map_type, const MonsterModelIDMasterInfo& mdl_id,
                                 const QuestMotifMasterInfo* motif);

protected:
    void Update() override;

private:
    // map_id is one higher than the value given to Init.
    void Load(int map_id, int mdl_serial_no, AssetBundleMgr::eMapType map_type);
    // Called by Update, once the loads are complete.
    void Build();

    engine::Ref<PlayerAvatarModel> m_Player;
    engine::Ref<MonsterCharaModel> m_Monster;
    engine::Ref<RenderSetting> m_RenderSetting;
    engine::Ref<QuestFader> m_Fader;
    // In all the load ids -1 means that nothing is requested.
    int m_LoadID_BG = -1;
    int m_LoadID_BGLight = -1;
    int m_LoadID_BGRenderSetting = -1;
    int m_LoadID_Anim_Cam = -1;
    // Stays -1 after loading too when no player path is used, for example when the avatar rides.
    int m_LoadID_Anim_Path_Pl = -1;
    int m_LoadID_Anim_Path_Ms = -1;
    int m_State = 0;
    // The three animators are empty until Build, which makes SetMotion ignore earlier calls.
    engine::Ref<engine::Animator> m_Anim_Camera;
    engine::Ref<engine::Animator> m_Anim_Monster;
    engine::Ref<engine::Animator> m_Anim_Player;
    Motion m_PrevMotion = Motion::None;
    // Remembered from Load because Build, some frames later, hides the buddy on maps other than
    // Quest.
    AssetBundleMgr::eMapType m_MapType = AssetBundleMgr::eMapType::Quest;
    // The object carrying the inset camera; empty means that the view is switched off.
    engine::Ref<engine::GameObject> m_CamObj;
    engine::Ref<engine::GameObject> m_BG;
    int m_IdleIdx = 0;
    int m_MoveIdx = 0;
};
