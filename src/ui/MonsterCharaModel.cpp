/*
 * Shows one monster: Load requests a model and its animator controller, Update waits for both and
 * builds the model, and the motion methods then steer its animator. Visibility flags are stored
 * apart from the objects, so they can be set before the model exists and are applied when it is
 * built. The shadow is made on the first load and outlives model changes, while everything that
 * points into the model is dropped by Unload.
 */
#include "ui/MonsterCharaModel.h"

#include <array>
#include <vector>

#include "engine/assets/BundleAssets.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "ui/ShadowScaling.h"

namespace {

// The order must match MotionState, because GetCurrentMotionState casts an index in this table to
// the enum: "Attack" sits at 4, the value of MotionState::Attack.
constexpr std::array<const char*, 7> c_stateNames = {"Idle",   "Move", "Damage", "Appear",
                                                     "Attack", "Eat",  "Touch"};

// The animator integer that carries the sub-state of each state; none for Appear.
const char* SubStateParameter(int state) {
    switch (state) {
        case 0:
            return "Idle";
        case 1:
            return "Move";
        case 2:
            return "Damage";
        case 4:
            return "Attack";
        case 5:
            return "Eat";
        case 6:
            return "Touch";
        // Appear (3) and values outside 0 to 6 end here, and ChangeMotion then leaves the
        // sub-state unset.
        default:
            return nullptr;
    }
}

void SetRenderersEnabled(engine::GameObject* root, bool enabled) {
    // SetVisible may be called before a model is built, so an empty root is normal.
    if (!root) return;
    std::vector<engine::Renderer*> renderers;
    root->GetComponentsInChildren(renderers, true);
    for (engine::Renderer* r : renderers) r->SetEnabled(enabled);
}

}  // namespace

// Only the settings are copied. Load ids, model and shadow start empty, so the copy neither
// releases the source's downloads nor moves its objects, and it needs a Load of its own.
MonsterCharaModel::MonsterCharaModel(const MonsterCharaModel& other)
    : engine::Behaviour(other),
      shadowTemplate(other.shadowTemplate),
      m_Visible(other.m_Visible),
      m_ShadowVisible(other.m_ShadowVisible) {}

const int* MonsterCharaModel::StateTagHash() {
    static const std::array<int, 7> s_Hash = [] {
        std::array<int, 7> h{};
        for (size_t i = 0; i < h.size(); ++i) h[i] = engine::Animator::StringToHash(c_stateNames[i]);
        return h;
    }();
    return s_Hash.data();
}

void MonsterCharaModel::Load(const MonsterModelIDMasterInfo& mdl_id) {
    // Clears the previous model first, so Update finds m_Model empty and builds the new one.
    Unload();
    m_LoadIDModel = AssetBundleMgr::LoadReq_Monster(mdl_id);
    m_LoadIDMotion = AssetBundleMgr::LoadReq_AnimatorCtrl(mdl_id);
    // The shadow is reused by later loads; only its scale below is set again, since it depends on
    // the category and generation of the new model.
    if (!m_Shadow) {
        if (engine::GameObject* prefab = engine::Template::Load(shadowTemplate))
            m_Shadow = Util::InstantiateChild(transform(), *prefab);
        ApplyShadowVisible();
    }
    if (engine::GameObject* shadow = m_Shadow.Get())
        if (auto* scaling = shadow->GetComponent<ShadowScaling>())
            scaling->Scale(mdl_id.monsterModelCategory, mdl_id.generation);
}

void MonsterCharaModel::Unload() {
    AssetBundleMgr::Unload(m_LoadIDModel, false);
    AssetBundleMgr::Unload(m_LoadIDMotion, false);
    m_LoadIDModel = -1;
    m_LoadIDMotion = -1;
    if (engine::Animator* animator = m_Animator.Get()) engine::Object::Destroy(animator);
    if (engine::GameObject* model = m_Model.Get()) engine::Object::Destroy(model);
    // Destroys take effect at the end of the frame; the model counts as gone at once.
    m_Animator = nullptr;
    m_Model = nullptr;
    // These nodes belong to the model that is going away. Emptying them stops LateUpdate from
    // following the old hip.
    m_Reference = nullptr;
    m_Chest = nullptr;
    m_Feed = nullptr;
}

void MonsterCharaModel::Update() {
    // Both ids negative means nothing is requested, as before the first Load or after Unload.
    if (m_LoadIDModel < 0 && m_LoadIDMotion < 0) return;
    if (!AssetBundleMgr::isLoaded(m_LoadIDModel) || !AssetBundleMgr::isLoaded(m_LoadIDMotion)) return;
    // m_Model is the guard that keeps a finished load from being built again each frame.
    if (!m_Model) BuildModel();
}

void MonsterCharaModel::LateUpdate() {
    engine::GameObject* hip = m_Reference.Get();
    engine::GameObject* shadow = m_Shadow.Get();
    if (!hip || !shadow) return;
    engine::Vector3 p = hip->transform()->localPosition();
    // The shadow follows the hip sideways but stays at height 0: a hip at (0.5, 1.2, -0.3) puts it
    // at (0.5, 0, -0.3).
    shadow->transform()->SetLocalPosition(engine::Vector3(p.x, 0.0f, p.z));
}

void MonsterCharaModel::BuildModel() {
    // A bundle without a usable model leaves the component loading.
    engine::GameObject* prefab =
        engine::BundleAssets::Prefab(AssetBundleMgr::GetAsset_Monster(m_LoadIDModel));
    if (!prefab) return;
    engine::GameObject* model = Util::InstantiateChild(transform(), *prefab);
    model->transform()->SetLocalPosition(engine::Vector3());
    model->transform()->SetLocalRotation(engine::Quaternion::identity);
    // Our engine has no legacy animation component to take off; the animator drives the model.
    engine::Animator* animator = Util::AddComponentOnce<engine::Animator>(model);
    animator->SetController(
        engine::BundleAssets::Controller(AssetBundleMgr::GetAsset_AnimatorCtrl(m_LoadIDMotion)));
    m_Model = model;
    m_Animator = animator;
    // Without "koshi" the shadow is not moved, without "mune" the chest getter falls back to the
    // hip, and without "esa_anim" the feed getter returns null.
    m_Reference = Util::FindChild(model, "koshi");
    m_Chest = Util::FindChild(model, "mune");
    m_Feed = Util::FindChild(model, "esa_anim");
    // Needs m_Model to be set already. This is where a SetVisible call made during the download
    // reaches the renderers.
    ApplyVisible();
    ApplyShadowVisible();
}

void MonsterCharaModel::SetVisible(bool flg) {
    m_Visible = flg;
    ApplyVisible();
    ApplyShadowVisible();
}

void MonsterCharaModel::SetShadowVisible(bool flg) {
    m_ShadowVisible = flg;
    ApplyShadowVisible();
}

void MonsterCharaModel::ApplyVisible() {
    // Switches renderers instead of deactivating the object, so a hidden monster still passes the
    // active check in ChangeMotion and can be posed before it is shown.
    SetRenderersEnabled(m_Model.Get(), m_Visible);
}

void MonsterCharaModel::ApplyShadowVisible() {
    // The shadow needs both flags. Hiding the monster leaves m_ShadowVisible untouched, so showing
    // it again brings the shadow back only if it was wanted.
    if (engine::GameObject* shadow = m_Shadow.Get()) shadow->SetActive(m_Visible && m_ShadowVisible);
}

void MonsterCharaModel::ChangeMotion(int state, int sub_state) {
    engine::Animator* animator = m_Animator.Get();
    // A request made before the model is built or while the object is inactive is dropped, not
    // kept for later.
    if (!animator || !gameObject()->activeInHierarchy()) return;
    animator->SetTrigger("Change");
    animator->SetInteger("State", state);
    // Each state has its own sub-state integer: ChangeMotion(0, 5) sets State to 0 and Idle to 5,
    // which is HomeNormal.
    if (const char* sub = SubStateParameter(state)) animator->SetInteger(sub, sub_state);
}

void MonsterCharaModel::ForcePlayMotion(const std::string& name) {
    engine::Animator* animator = m_Animator.Get();
    if (!animator || !gameObject()->activeInHierarchy()) return;
    // Starts the named state on layer 0 from its beginning, without going through the State
    // parameters.
    animator->Play(name, 0, 0.0f);
}

engine::AnimatorStateInfo MonsterCharaModel::GetCurrentAnimatorStateInfo() const {
    engine::Animator* animator = m_Animator.Get();
    return animator ? animator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo();
}

MonsterCharaModel::MotionState MonsterCharaModel::GetCurrentMotionState() const {
    engine::Animator* animator = m_Animator.Get();
    if (!animator) return MotionState::Max;
    // The state is recognised by its tag, not its name, so animator states must be tagged with the
    // words in c_stateNames. With any other tag the result is Max, the same as without an
    // animator.
    const int tag = animator->GetCurrentAnimatorStateInfo(0).tagHash;
    const int* hashes = StateTagHash();
    for (int i = 0; i < static_cast<int>(c_stateNames.size()); ++i)
        if (hashes[i] == tag) return static_cast<MotionState>(i);
    return MotionState::Max;
}

bool MonsterCharaModel::IsAnimationInTransition() const {
    engine::Animator* animator = m_Animator.Get();
    return animator && animator->IsInTransition(0);
}

engine::Transform* MonsterCharaModel::GetShadowTransform() const {
    engine::GameObject* shadow = m_Shadow.Get();
    return shadow ? shadow->transform() : nullptr;
}

engine::Transform* MonsterCharaModel::GetChestTransform() const {
    if (engine::GameObject* chest = m_Chest.Get()) return chest->transform();
    engine::GameObject* hip = m_Reference.Get();
    return hip ? hip->transform() : nullptr;
}

engine::Transform* MonsterCharaModel::GetFeedTransform() const {
    engine::GameObject* feed = m_Feed.Get();
    return feed ? feed->transform() : nullptr;
}

MonsterCharaModel::MotionSubState_Eat MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(
    eMonsterFeedPreference preference) {
    const int p = static_cast<int>(preference);
    // Preferences run opposite to the eat motions, hence 4 - p: 4 gives Favorite (0), 1 gives
    // Dislike (3) and 0 gives Hate (4). Values outside 0 to 4 give Neutral.
    if (p < 0 || p > 4) return MotionSubState_Eat::Neutral;
    return static_cast<MotionSubState_Eat>(4 - p);
}
