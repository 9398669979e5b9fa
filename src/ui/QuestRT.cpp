/*
 * Builds a small 3D scene with its own inset camera: a landscape, the player's avatar and a buddy
 * monster. Init copies the camera and fader templates, then Load requests the bundles and copies
 * the two models. Update polls IsLoaded, runs Build once and afterwards watches the camera
 * animation, while SetMotion switches the camera, the paths and the models together. A load id of
 * -1 for the player path means that the avatar has no path of its own, and both Build and
 * SetMotion branch on that.
 */
#include "ui/QuestRT.h"

#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/assets/BundleAssets.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "frame/Util.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestFader.h"
#include "title/PlayerAvatarModel.h"
#include "title/TitleComponents.h"
#include "ui/Billboard.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterCharaModel.h"
#include "ui/RenderSetting.h"

namespace {

using ABM = AssetBundleMgr;
using Cat = eMonsterModelCategory;

// Gives null when the template cannot be loaded, so callers test the result before using it.
engine::GameObject* Copy(const std::string& path, engine::Transform* parent) {
    engine::GameObject* prefab = engine::Template::Load(path);
    return prefab ? engine::GameObject::Instantiate(*prefab, parent, false) : nullptr;
}

engine::Animator* AddAnimatorOnce(engine::GameObject* go) {
    return go ? Util::AddComponentOnce<engine::Animator>(go) : nullptr;
}

// A negative id stands for a path that was not requested and gives no controller, without asking
// the bundle manager.
std::shared_ptr<engine::AnimatorController> ControllerOf(int loadId) {
    return loadId < 0 ? nullptr : engine::BundleAssets::Controller(ABM::GetAsset(loadId));
}

}  // namespace

// The player entry decides whether the avatar rides. On Quest maps an adult that is not one of the
// DemiHuman categories carries it, so that entry stays empty; otherwise the avatar gets a path of
// its own. The generation test comes first, so a young Dragon takes the "ch" set and never reaches
// the Dragon case below.
QuestRT::PathNames QuestRT::ChoosePaths(ABM::eMapType map_type, const MonsterModelIDMasterInfo& mdl_id,
                                        const QuestMotifMasterInfo* motif) {
    switch (map_type) {
        case ABM::eMapType::Quest: {
            const Cat c = mdl_id.monsterModelCategory;
            const bool demiHuman =
                c == Cat::DemiHuman_Male || c == Cat::DemiHuman_Female || c == Cat::DemiHuman_Giant;
            if (mdl_id.generation != eMonsterModelGeneration::Adult || demiHuman)
                return {"Motion/rt_cam_fm_ch.asb", "Motion/rt_path_ch.asb", "Motion/rt_path_pl.asb"};
            // These three categories differ from the remaining adults in the camera path alone;
            // the monster path is the same.
            if (c == Cat::Bird || c == Cat::Serpent || c == Cat::Dragon)
                return {"Motion/rt_cam_fm_fl.asb", "Motion/rt_path_ad.asb", ""};
            return {"Motion/rt_cam_fm_ad.asb", "Motion/rt_path_ad.asb", ""};
        }
        case ABM::eMapType::Village:
            return {"Motion/rt_cam_" + (motif ? motif->modelNameVM : std::string()) + ".asb",
                    "Motion/rt_path_ch.asb", "Motion/rt_path_pl_tm.asb"};
        case ABM::eMapType::Town:
            return {"Motion/rt_cam_" + (motif ? motif->modelNameTM : std::string()) + ".asb",
                    "Motion/rt_path_ch.asb", "Motion/rt_path_pl_tm.asb"};
        case ABM::eMapType::Farm:
            return {"Motion/rt_cam_fa01.asb", "Motion/rt_path_ch.asb", "Motion/rt_path_pl_fa.asb"};
        default:
            // Other maps have no camera path; the inset view is not used with them.
            return {};
    }
}

// Sets up what must exist before loading ends: the inset camera, the fader over it and the load
// requests. Without an inset camera m_CamObj stays empty, and Update, SetMotion and
// SetRenderSetting then do nothing.
void QuestRT::Init(engine::Camera* quest_cam, int map_id, int mdl_serial_no, ABM::eMapType map_type) {
    RegisterModelComponents();
    RegisterTitleComponents();
    engine::GameObject* rig = Copy(cameraTemplate, nullptr);
    engine::Camera* inset = rig ? rig->GetComponentInChildren<engine::Camera>(true) : nullptr;
    m_CamObj = inset ? inset->gameObject() : nullptr;
    if (inset) {
        // Above the quest camera's part of the screen.
        const float y = quest_cam ? quest_cam->rect.height : 0.0f;
        // A quest camera 0.7 high gives the inset y 0.7 and height 0.3. Without a quest camera the
        // inset takes the full height.
        inset->rect = engine::Rect(inset->rect.x, y, inset->rect.width, 1.0f - y);
    }
    if (engine::GameObject* fader = Copy(faderTemplate, transform())) {
        if (auto* faderCam = fader->GetComponentInChildren<engine::Camera>(true); faderCam && inset) {
            // One depth above the inset and limited to the same rectangle, so the fade belongs to
            // this view and leaves the quest map alone.
            faderCam->depth = inset->depth + 1;
            faderCam->rect = inset->rect;
        }
        m_Fader = fader->GetComponentInChildren<QuestFader>(true);
        // Faded out at once; Update fades in again when the scene has been built.
        if (QuestFader* f = m_Fader.Get()) f->Out(0);
    }
    // Load counts maps from one: map_id 4 here requests the assets of map 5, and Load subtracts
    // one again to look up motif 4.
    Load(map_id + 1, mdl_serial_no, map_type);
    m_IdleIdx = 0;
    m_MoveIdx = 0;
}

void QuestRT::Load(int map_id, int mdl_serial_no, ABM::eMapType map_type) {
    // State 0 makes Update wait for the loads and then call Build.
    m_State = 0;
    m_MapType = map_type;
    MasterRef<QuestMotifMasterInfo> motif =
        QuestDataManager::Instance()->GetQuestMotifMasterInfo(static_cast<eQuestMotifID>(map_id - 1));
    m_LoadID_BG = ABM::LoadReq_Map(map_id, map_type, ABM::eMapAssetType::Model);
    m_LoadID_BGLight = ABM::LoadReq_Map(map_id, map_type, ABM::eMapAssetType::Light);
    m_LoadID_BGRenderSetting = ABM::LoadReq_Map(map_id, map_type, ABM::eMapAssetType::RenderSetting);
    const MonsterModelIDMasterInfo mdl_id(mdl_serial_no);

    // Paths below the platform folder, without a leading separator.
    const PathNames paths = ChoosePaths(map_type, mdl_id, motif.get());
    // Build needs the camera and monster paths in each case, so these two are requested without a
    // test.
    m_LoadID_Anim_Cam = ABM::LoadReq(paths.camera);
    m_LoadID_Anim_Path_Ms = ABM::LoadReq(paths.monster);
    // -1 records that there is no player path, and IsLoaded then does not wait for one.
    m_LoadID_Anim_Path_Pl = paths.player.empty() ? -1 : ABM::LoadReq(paths.player);

    // A map without a motif entry shows no shadows.
    const bool shadows = motif && motif->isShadowVisible;
    if (engine::GameObject* player = Copy(playerTemplate, transform())) {
        m_Player = player->GetComponentInChildren<PlayerAvatarModel>(true);
        if (PlayerAvatarModel* avatar = m_Player.Get()) {
            const std::shared_ptr<PlayerInfo>& info = PlayerDataManager::Instance()->GetPlayerInfo();
            // Stands in while there is no player info, so the avatar still gets a load request.
            // Being static, it can be bound by reference without a copy.
            static const PlayerInfo s_NoPlayer;
            avatar->Load(PlayerDataManager::Instance()->CreatePlayerAvatarInfoWithPlayerInfo(
                             info ? *info : s_NoPlayer),
                         &mdl_id, map_type);
            avatar->SetShadowVisible(shadows);
        }
    }
    if (engine::GameObject* monster = Copy(monsterTemplate, transform())) {
        m_Monster = monster->GetComponentInChildren<MonsterCharaModel>(true);
        if (MonsterCharaModel* buddy = m_Monster.Get()) {
            buddy->Load(mdl_id);
            buddy->SetShadowVisible(shadows);
        }
    }
}

// Needs the five common bundles, the player path if one was requested, and both models. While
// either model is absent the answer is no, so Build does not run with half a scene.
bool QuestRT::IsLoaded() const {
    // With no inset camera there is nothing to show, so a caller that polls this is not kept
    // waiting.
    if (!m_CamObj) return true;
    for (int id :
         {m_LoadID_BG, m_LoadID_BGLight, m_LoadID_BGRenderSetting, m_LoadID_Anim_Cam, m_LoadID_Anim_Path_Ms})
        if (!ABM::isLoaded(id)) return false;
    if (m_LoadID_Anim_Path_Pl >= 0 && !ABM::isLoaded(m_LoadID_Anim_Path_Pl)) return false;
    PlayerAvatarModel* avatar = m_Player.Get();
    MonsterCharaModel* buddy = m_Monster.Get();
    return avatar && avatar->IsLoaded() && buddy && buddy->IsLoaded();
}

void QuestRT::Update() {
    if (!m_CamObj) return;
    // Runs in both states, so a fade moves on during loading as well.
    if (QuestFader* f = m_Fader.Get()) f->Exec(engine::Time::deltaTime());
    // Build runs in the first frame in which everything is loaded. The return leaves the camera
    // animation for the next frame to examine.
    if (m_State == 0) {
        if (!IsLoaded()) return;
        Build();
        if (QuestFader* f = m_Fader.Get()) f->In(0.1f);
        m_State = 1;
        return;
    }
    // When a Move shot has played through once, the view goes back to Idle. If Idle is already the
    // current motion, SetMotion returns early because force is false.
    if (engine::Animator* cam = m_Anim_Camera.Get();
        cam && cam->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        SetMotion(Motion::Idle, false);
}

// Assembles the scene from the loaded bundles. It must run after IsLoaded has succeeded, since it
// reads assets through the load ids and parents the models to the holders made here.
void QuestRT::Build() {
    engine::Transform* self = transform();
    if (engine::GameObject* bg = engine::BundleAssets::Prefab(ABM::GetAsset(m_LoadID_BG)))
        m_BG = Util::InstantiateChild(self, *bg);
    if (engine::GameObject* light = engine::BundleAssets::Prefab(ABM::GetAsset(m_LoadID_BGLight)))
        Util::InstantiateChild(self, *light);
    if (engine::GameObject* setting = engine::BundleAssets::Prefab(ABM::GetAsset(m_LoadID_BGRenderSetting))) {
        engine::GameObject* copy = Util::InstantiateChild(self, *setting);
        // Kept so that SetRenderSetting can apply this stage's values again later.
        m_RenderSetting = copy->GetComponentInChildren<RenderSetting>(true);
    }

    engine::GameObject* cameraHolder = engine::GameObject::Create("Camera", self);
    engine::GameObject* monsterHolder = engine::GameObject::Create("Monster", self);
    engine::GameObject* playerHolder = engine::GameObject::Create("Player", self);

    // The animator goes on the parent of the inset camera's object, not on the camera itself. If
    // that parent is missing there is no camera animator, and SetMotion then ignores its calls.
    engine::Transform* rig = m_CamObj->transform()->parent();
    m_Anim_Camera = AddAnimatorOnce(rig ? rig->gameObject() : nullptr);
    m_Anim_Monster = AddAnimatorOnce(monsterHolder);
    // Added even when the avatar rides, because SetMotion requires all three animators; in that
    // case it simply gets no controller.
    m_Anim_Player = AddAnimatorOnce(playerHolder);
    if (engine::Animator* a = m_Anim_Camera.Get()) a->SetController(ControllerOf(m_LoadID_Anim_Cam));
    if (engine::Animator* a = m_Anim_Monster.Get()) a->SetController(ControllerOf(m_LoadID_Anim_Path_Ms));

    MonsterCharaModel* buddy = m_Monster.Get();
    // With a path the player holder is animated on its own. Without one it is hung on the buddy's
    // "AT_null" node and follows the buddy's movement; if the node is not found, the holder stays
    // directly below this view.
    if (m_LoadID_Anim_Path_Pl >= 0) {
        if (engine::Animator* a = m_Anim_Player.Get()) a->SetController(ControllerOf(m_LoadID_Anim_Path_Pl));
    } else if (engine::GameObject* seat = buddy ? Util::FindChild(buddy->GetModel(), "AT_null") : nullptr) {
        // The avatar rides the buddy.
        playerHolder->transform()->SetParent(seat->transform(), false);
    }

    // The avatar sits below its holder, so it follows either the player path or the buddy without
    // knowing which.
    if (PlayerAvatarModel* avatar = m_Player.Get())
        avatar->transform()->SetParent(playerHolder->transform(), false);
    if (buddy) buddy->transform()->SetParent(monsterHolder->transform(), false);
    // Init copied the rig without a parent; from here on it belongs to this view's hierarchy.
    if (rig) rig->SetParent(cameraHolder->transform(), false);

    // Off Quest maps the buddy is still loaded and driven along its path, but only the avatar is
    // seen.
    if (buddy && m_MapType != ABM::eMapType::Quest) buddy->SetVisible(false);

    if (engine::GameObject* bg = m_BG.Get()) {
        std::vector<Billboard*> billboards;
        bg->GetComponentsInChildren(billboards, true);
        // The landscape's billboards, inactive ones included, must work with the inset camera,
        // because that is the one filming them.
        for (Billboard* b : billboards) b->m_Camera = CameraRT();
    }
    // Comes last because it needs the animators created above. On a first build m_PrevMotion is
    // None, so the call is not dropped as a repeat.
    SetMotion(Motion::Idle, false);
}

// Starts a motion on the camera, the paths and the models in one step so that they stay together.
// A repeat of the current motion is dropped unless force is set, which is how a caller gets the
// next camera variant of the same motion.
void QuestRT::SetMotion(Motion id, bool force) {
    engine::Animator* cam = m_Anim_Camera.Get();
    engine::Animator* monster = m_Anim_Monster.Get();
    engine::Animator* player = m_Anim_Player.Get();
    // Before Build the animators are empty, so early calls are dropped and not remembered.
    if (!m_CamObj || !cam || !monster || !player) return;
    if (id == m_PrevMotion && !force) return;
    // None and Max are not playable motions and must not reach the Idle branch below.
    if (id != Motion::Idle && id != Motion::Move) return;
    const bool playerPath = m_LoadID_Anim_Path_Pl >= 0;
    const char* trigger = id == Motion::Move ? "Move" : "Idle";
    // The player animator is left out when it has no path controller.
    for (engine::Animator* a : {cam, monster, playerPath ? player : nullptr}) {
        if (!a) continue;
        // A trigger can stay set until a transition uses it, so both are cleared first; otherwise
        // an old request could fire after the new one.
        a->ResetTrigger("Idle");
        a->ResetTrigger("Move");
        a->SetTrigger(trigger);
    }
    PlayerAvatarModel* avatar = m_Player.Get();
    MonsterCharaModel* buddy = m_Monster.Get();
    if (id == Motion::Move) {
        if (avatar) avatar->ChangeMotion(PlayerAvatarModel::Motion::Run);
        if (buddy)
            buddy->ChangeMotion(static_cast<int>(MonsterCharaModel::MotionState::Move),
                                static_cast<int>(MonsterCharaModel::MotionSubState_Move::Run));
        cam->SetInteger("Random", m_MoveIdx);
        // Move variants run 0 to 5 and start over: after 5 comes (5 + 1) % 6 = 0.
        m_MoveIdx = (m_MoveIdx + 1) % 6;
    } else {
        if (avatar) avatar->ChangeMotion(PlayerAvatarModel::Motion::Idle);
        if (buddy)
            buddy->ChangeMotion(static_cast<int>(MonsterCharaModel::MotionState::Idle),
                                static_cast<int>(MonsterCharaModel::MotionSubState_Idle::QuestNormal));
        cam->SetInteger("Random", m_IdleIdx);
        // Idle variants have their own counter, 0 to 2, so a Move in between does not disturb
        // their order.
        m_IdleIdx = (m_IdleIdx + 1) % 3;
    }
    m_PrevMotion = id;
    // Each accepted change starts a fade-in, which covers the jump of the camera to its new path.
    if (QuestFader* f = m_Fader.Get()) f->In(0.1f);
}

// Fog and ambient light are global, so another RenderSetting may have replaced them. This puts the
// stage's values back, and does nothing until Build has found a setting.
void QuestRT::SetRenderSetting() {
    if (!m_CamObj || !IsLoaded()) return;
    if (RenderSetting* setting = m_RenderSetting.Get()) setting->Set();
}

engine::Camera* QuestRT::CameraRT() const {
    engine::GameObject* cam = m_CamObj.Get();
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
}

// Releases the models' own loads first, then the six bundles requested by Load. The loop goes over
// addresses so that it can reset the members to -1.
void QuestRT::Unload() {
    if (MonsterCharaModel* buddy = m_Monster.Get()) buddy->Unload();
    if (PlayerAvatarModel* avatar = m_Player.Get()) avatar->Unload();
    for (int* id : {&m_LoadID_BG, &m_LoadID_BGLight, &m_LoadID_BGRenderSetting, &m_LoadID_Anim_Cam,
                    &m_LoadID_Anim_Path_Pl, &m_LoadID_Anim_Path_Ms}) {
        ABM::Unload(*id, false);
        *id = -1;
    }
}
