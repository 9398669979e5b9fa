/*
 * Builds a dressed, animated avatar out of separately loaded part bundles. Load requests the
 * bundles, Update calls Assemble until they have arrived, and Assemble then creates the parts,
 * colours them, joins them into one skeleton and adds the animator and shadow. m_LoadInfo holds
 * the load ids of the parts, with -1 for a part not worn, and m_Model the objects made from them;
 * IsLoaded compares the two. Motion calls need an assembled avatar, since the animator does not
 * exist before that.
 */
#include "title/PlayerAvatarModel.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "title/PlayerAvatarPart.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace {

// The folder name appears twice and the index starts at 0: "face_m" with i = 2 gives
// "Model/Player/face_m/face_m0002".
std::array<std::string, PlayerAvatarModel::FACE_MAX> FaceTable(const char* folder) {
    std::array<std::string, PlayerAvatarModel::FACE_MAX> out;
    for (int i = 0; i < PlayerAvatarModel::FACE_MAX; ++i)
        out[static_cast<size_t>(i)] =
            std::string("Model/Player/") + folder + "/" + folder + "000" + std::to_string(i);
    return out;
}

engine::Color32 ToColor32(engine::Color c) {
    // Clamping comes first because converting a float outside the range of uint8_t is undefined.
    // The fraction is cut off, not rounded: 0.5 gives 127.5 and so 127.
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

engine::Color FromColor32(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The controller a motion bundle carries, or the packed one when the bundle holds none we can read.
std::shared_ptr<engine::AnimatorController> MotionController(int loadId) {
    if (auto asset = AssetBundleMgr::GetAsset_AnimatorCtrl(loadId)) {
        engine::JsonNode node = engine::JsonNode::parse(asset->bytes, nullptr, false);
        // Data that does not parse to an object with "layers", or a controller that ends up with
        // no layers, falls through to the packed controller.
        if (node.is_object() && node.contains("layers")) {
            auto controller = engine::AnimatorController::FromJson(node, asset->name);
            if (controller && !(*controller)->layers.empty()) return *controller;
        }
    }
    return engine::AnimatorController::Load("Controllers/Player/Avatar");
}

}  // namespace

const std::array<std::string, PlayerAvatarModel::FACE_MAX> PlayerAvatarModel::face_tex_m =
    FaceTable("face_m");
const std::array<std::string, PlayerAvatarModel::FACE_MAX> PlayerAvatarModel::face_tex_f =
    FaceTable("face_f");
// The order here, in motion_name and in Motion has to match: GetCurrentMotionID casts an index of
// this array to Motion, and ChangeMotion uses a Motion as an index into motion_name.
const std::array<int, 3> PlayerAvatarModel::state_hash = {engine::Animator::StringToHash("Idle"),
                                                          engine::Animator::StringToHash("Run"),
                                                          engine::Animator::StringToHash("Walk")};
const std::array<std::string, 3> PlayerAvatarModel::motion_name = {"Idle", "IsRun", "IsWalk"};

int PlayerAvatarModel::GetStateHash(int id) {
    return id >= 0 && id < 3 ? state_hash[static_cast<size_t>(id)] : 0;
}

// The empty string for an id outside 0 to 2 tells ChangeMotion to set no trigger.
std::string PlayerAvatarModel::GetMotionName(int id) {
    return id >= 0 && id < 3 ? motion_name[static_cast<size_t>(id)] : std::string();
}

// Picks the bundle by map and, for a quest with an adult monster, by the monster's category. mount
// is an output written on every path; Load keeps it in m_IsMount, and Assemble makes no shadow
// when it is true.
std::string PlayerAvatarModel::MotionBundlePath(const MonsterModelIDMasterInfo* mdl_info,
                                                AssetBundleMgr::eMapType map_type, bool& mount) {
    mount = false;
    if (map_type == AssetBundleMgr::eMapType::Farm) return "Motion/pl_ac_farm.asb";
    if (map_type != AssetBundleMgr::eMapType::Quest || !mdl_info ||
        mdl_info->generation != eMonsterModelGeneration::Adult)
        return "Motion/pl_ac_quest.asb";
    mount = true;
    switch (mdl_info->monsterModelCategory) {
        case eMonsterModelCategory::Wolf:
            return "Motion/plwo_ac_quest.asb";
        case eMonsterModelCategory::Bird:
            return "Motion/plbd_ac_quest.asb";
        case eMonsterModelCategory::Horse:
            return "Motion/plhr_ac_quest.asb";
        case eMonsterModelCategory::Buffalo:
            return "Motion/plbf_ac_quest.asb";
        case eMonsterModelCategory::Serpent:
            return "Motion/pldr_ac_quest.asb";
        case eMonsterModelCategory::Dragon:
            return "Motion/plwv_ac_quest.asb";
        default:
            return "Motion/pl_ac_quest.asb";
    }
}

// A helmet is loaded instead of head and hat, and a one-piece instead of upper and lower. The ids
// of the replaced parts become -1, so the later checks pass over them.
void PlayerAvatarModel::Load(const PlayerAvatarInfo& info, const MonsterModelIDMasterInfo* mdl_info,
                             AssetBundleMgr::eMapType map_type) {
    // The old parts have to go first: InstantiateModel skips filled slots, so leftovers would keep
    // the old look.
    Unload();
    using G = AssetBundleMgr::eGender;
    using P = AssetBundleMgr::ePart;
    const G gender = info.gender == eGender::Female ? G::Female : G::Male;
    if (info.helmet < 0) {
        m_LoadInfo.hat = info.hat >= 0 ? AssetBundleMgr::LoadReq_Avatar(gender, P::Hat, info.hat) : -1;
        m_LoadInfo.head = AssetBundleMgr::LoadReq_Avatar(gender, P::Head, info.head);
        m_LoadInfo.helmet = -1;
    } else {
        m_LoadInfo.hat = m_LoadInfo.head = -1;
        m_LoadInfo.helmet = AssetBundleMgr::LoadReq_Avatar(gender, P::Helmet, info.helmet);
    }
    if (info.onepiece < 0) {
        m_LoadInfo.upper = AssetBundleMgr::LoadReq_Avatar(gender, P::Upper, info.upper);
        m_LoadInfo.lower = AssetBundleMgr::LoadReq_Avatar(gender, P::Lower, info.lower);
        m_LoadInfo.onepiece = -1;
    } else {
        m_LoadInfo.upper = m_LoadInfo.lower = -1;
        m_LoadInfo.onepiece = AssetBundleMgr::LoadReq_Avatar(gender, P::OnePiece, info.onepiece);
    }
    m_LoadIDMotion = AssetBundleMgr::LoadReq(MotionBundlePath(mdl_info, map_type, m_IsMount));

    // Face numbers start at 1 and table indexes at 0: 1 becomes 0, and 0 is clamped to 0 as well.
    // Numbers past the table give the last face.
    const int face = std::clamp(info.face - 1, 0, FACE_MAX - 1);
    m_LoadInfo.face = face;
    m_LoadInfo.gender = info.gender;
    m_FacePath = (info.gender == eGender::Female ? face_tex_f : face_tex_m)[static_cast<size_t>(face)];
    m_LoadInfo.colSkin = info.colSkin;
    m_LoadInfo.colEye = info.colEye;
    m_LoadInfo.colHair = info.colHair;
    m_Requested = true;
}

// Clearing the animator makes IsLoaded false at once, and clearing m_Requested keeps Update from
// assembling. The load ids stay until Load overwrites them, and the shadow is kept for the next
// look.
void PlayerAvatarModel::Unload() {
    m_Animator = nullptr;
    DestroyModel(m_Model.hat);
    DestroyModel(m_Model.helmet);
    DestroyModel(m_Model.head);
    DestroyModel(m_Model.upper);
    DestroyModel(m_Model.lower);
    DestroyModel(m_Model.onepiece);
    m_Reference = nullptr;
    m_Requested = false;
}

// An empty slot counts against the avatar only if its part was requested: with a one-piece, upper
// and lower are -1 and their empty slots do not matter.
bool PlayerAvatarModel::IsLoaded() const {
    if (!m_Animator) return false;
    auto empty = [](int id, const engine::Ref<engine::GameObject>& slot) { return id >= 0 && !slot; };
    return !(empty(m_LoadInfo.hat, m_Model.hat) || empty(m_LoadInfo.helmet, m_Model.helmet) ||
             empty(m_LoadInfo.head, m_Model.head) || empty(m_LoadInfo.upper, m_Model.upper) ||
             empty(m_LoadInfo.lower, m_Model.lower) || empty(m_LoadInfo.onepiece, m_Model.onepiece));
}

// A negative id means nothing was requested; it counts as loaded so that unworn parts do not hold
// up Assemble.
bool PlayerAvatarModel::IsLoadedAssetBundleParts(int loadId) {
    return loadId < 0 || AssetBundleMgr::isLoaded(loadId);
}

bool PlayerAvatarModel::IsLoadedAssetBundle() const {
    return IsLoadedAssetBundleParts(m_LoadIDMotion) && IsLoadedAssetBundleParts(m_LoadInfo.hat) &&
           IsLoadedAssetBundleParts(m_LoadInfo.helmet) && IsLoadedAssetBundleParts(m_LoadInfo.head) &&
           IsLoadedAssetBundleParts(m_LoadInfo.upper) && IsLoadedAssetBundleParts(m_LoadInfo.lower) &&
           IsLoadedAssetBundleParts(m_LoadInfo.onepiece);
}

// Skips an unworn part, a filled slot and a bundle not yet ready, so repeated calls create no
// duplicates. If the asset cannot be fetched or built, the slot stays empty.
void PlayerAvatarModel::InstantiateModel(int loadId, engine::Ref<engine::GameObject>& slot) {
    if (loadId < 0 || slot || !AssetBundleMgr::isLoaded(loadId)) return;
    auto asset = AssetBundleMgr::GetAsset(loadId);
    if (!asset) return;
    engine::GameObject* part = PlayerAvatarPart::Build(asset->bytes, transform());
    if (!part) return;
    part->transform()->SetLocalPosition({0, 0, 0});
    part->transform()->SetLocalRotation(engine::Quaternion::identity);
    part->transform()->SetLocalScale({1, 1, 1});
    std::vector<engine::Animator*> animators;
    part->GetComponentsInChildren(animators, true);
    // Animators that came with a part are removed, leaving the one that Assemble adds to the body
    // to move the skeleton.
    for (engine::Animator* a : animators) engine::Object::DestroyImmediate(a);
    slot = part;
}

void PlayerAvatarModel::DestroyModel(engine::Ref<engine::GameObject>& slot) {
    if (engine::GameObject* go = slot.Get()) engine::Object::Destroy(go);
    slot = nullptr;
}

// Colours all materials of the first renderer found in the part. An empty slot is skipped, so the
// colour setters can pass their slots unchecked.
void PlayerAvatarModel::SetColor(engine::GameObject* obj, engine::Color col, const std::string& name) {
    if (!obj) return;
    auto* r = obj->GetComponentInChildren<PlayerAvatarPartRenderer>(true);
    if (!r) return;
    for (auto& m : r->materials)
        if (m) m->SetColor(name, col);
}

// The colour is stored as well as applied, so one set between Load and Assemble is still used once
// the parts exist. The hat is left out.
void PlayerAvatarModel::SetSkinColor(engine::Color32 col) {
    m_LoadInfo.colSkin = FromColor32(col);
    for (auto* slot : {&m_Model.head, &m_Model.helmet, &m_Model.upper, &m_Model.lower, &m_Model.onepiece})
        SetColor(slot->Get(), m_LoadInfo.colSkin, "_skincol");
}

void PlayerAvatarModel::SetEyeColor(engine::Color32 col) {
    m_LoadInfo.colEye = FromColor32(col);
    for (auto* slot : {&m_Model.head, &m_Model.helmet}) SetColor(slot->Get(), m_LoadInfo.colEye, "_eyecol");
}

// Load requests either a head or a helmet, so at most one of these two slots takes the colour.
void PlayerAvatarModel::SetHairColor(engine::Color32 col) {
    m_LoadInfo.colHair = FromColor32(col);
    for (auto* slot : {&m_Model.head, &m_Model.helmet}) SetColor(slot->Get(), m_LoadInfo.colHair, "_col");
}

// The flag is remembered, so a choice made before the shadow exists is applied when Assemble
// creates it.
void PlayerAvatarModel::SetShadowVisible(bool flg) {
    m_ShadowVisible = flg;
    if (engine::GameObject* s = m_Shadow.Get()) s->SetActive(flg);
}

void PlayerAvatarModel::Assemble() {
    if (!IsLoadedAssetBundle()) return;
    InstantiateModel(m_LoadInfo.hat, m_Model.hat);
    InstantiateModel(m_LoadInfo.helmet, m_Model.helmet);
    InstantiateModel(m_LoadInfo.head, m_Model.head);
    InstantiateModel(m_LoadInfo.upper, m_Model.upper);
    InstantiateModel(m_LoadInfo.lower, m_Model.lower);
    InstantiateModel(m_LoadInfo.onepiece, m_Model.onepiece);

    // The setters reach only filled slots, so this has to follow the calls above. The trip through
    // Color32 also leaves the stored colours cut to steps of 1/255.
    SetSkinColor(ToColor32(m_LoadInfo.colSkin));
    SetEyeColor(ToColor32(m_LoadInfo.colEye));
    SetHairColor(ToColor32(m_LoadInfo.colHair));

    // The face: on the head, or the helmet when there is no head.
    engine::GameObject* faceHolder = m_Model.head ? m_Model.head.Get() : m_Model.helmet.Get();
    if (faceHolder) {
        std::shared_ptr<engine::Texture> tex;
        engine::LoadAsset(m_FacePath, tex);
        // Only materials whose name contains "me" or "kuti" get the face picture; the substring
        // test is case-sensitive.
        if (auto* r = faceHolder->GetComponent<PlayerAvatarPartRenderer>())
            for (auto& m : r->materials)
                if (m &&
                    (m->name.find("me") != std::string::npos || m->name.find("kuti") != std::string::npos))
                    m->SetTexture("_Sampler", tex);
    }

    engine::Transform* headBone = nullptr;
    engine::GameObject* body = nullptr;
    if (m_Model.upper && m_Model.lower) {
        engine::Transform* up = m_Model.upper.Get()->transform();
        // Looked up before koshi moves: afterwards this path no longer leads there from the upper
        // part.
        headBone = up->Find("Reference/koshi/mune/atama");
        engine::Transform* koshi = up->Find("Reference/koshi");
        engine::Transform* reference = m_Model.lower.Get()->transform()->Find("Reference");
        // Hangs the upper part's bones under the lower part's Reference, so the animator added to
        // the lower part has both halves beneath it.
        if (koshi && reference) koshi->SetParent(reference, false);
        body = m_Model.lower.Get();
    } else if (m_Model.onepiece) {
        headBone = m_Model.onepiece.Get()->transform()->Find("Reference/koshi/mune/atama");
        body = m_Model.onepiece.Get();
    }
    if (headBone)
        for (auto* slot : {&m_Model.hat, &m_Model.helmet, &m_Model.head})
            if (engine::GameObject* go = slot->Get()) go->transform()->SetParent(headBone, false);
    if (body) {
        auto* animator = body->AddComponent<engine::Animator>();
        animator->SetController(MotionController(m_LoadIDMotion));
        m_Animator = animator;
        engine::Transform* hip = body->transform()->FindDeep("koshi");
        m_Reference = hip ? hip->gameObject() : nullptr;
    }
    if (!m_IsMount) {
        // An existing shadow is used again. A new one comes from the template, or from BuildShadow
        // when there is no template or it yields nothing.
        if (!m_Shadow) {
            engine::GameObject* shadow =
                prefShadow.empty() ? nullptr : engine::Template::Instantiate(prefShadow, transform());
            if (!shadow) shadow = PlayerAvatarPart::BuildShadow(transform());
            m_Shadow = shadow;
        }
        m_Shadow.Get()->SetActive(m_ShadowVisible);
        m_Shadow.Get()->transform()->SetLocalScale({1, 1, 1});
    }
    // Closes the request, so Update does not assemble again until the next Load.
    m_Requested = false;
}

void PlayerAvatarModel::Update() {
    if (m_Requested && !IsLoaded()) Assemble();
    if (IsLoaded()) {
        engine::GameObject* hip = m_Reference.Get();
        engine::GameObject* shadow = m_Shadow.Get();
        if (hip && shadow) {
            engine::Vector3 p = hip->transform()->localPosition();
            // Follows the hip sideways and stays at height 0: a hip at (0.2, 0.9, -0.1) puts the
            // shadow at (0.2, 0, -0.1).
            shadow->transform()->SetLocalPosition({p.x, 0, p.z});
        }
    }
}

// Before assembly the call is dropped, not remembered, so a caller has to wait for IsLoaded.
void PlayerAvatarModel::ChangeMotion(Motion id) {
    engine::Animator* a = m_Animator.Get();
    if (!a) return;
    // Old triggers are cleared before the new one is set; the reverse order would wipe the new one
    // too.
    a->ResetTrigger("Idle");
    a->ResetTrigger("IsRun");
    a->ResetTrigger("IsWalk");
    a->SetBool("IsWalk", id == Motion::Walk);
    a->SetBool("IsRun", id == Motion::Run);
    std::string name = GetMotionName(static_cast<int>(id));
    if (!name.empty()) a->SetTrigger(name);
}

// Acts on the present animator only; the next Load leads to a new one, so the speed has to be set
// again.
void PlayerAvatarModel::SetMotionSpeed(float speed) {
    if (engine::Animator* a = m_Animator.Get()) a->speed = speed;
}

// Compares the current state of layer 0 with the known hashes. Any other state, or no animator,
// gives None.
PlayerAvatarModel::Motion PlayerAvatarModel::GetCurrentMotionID() const {
    engine::Animator* a = m_Animator.Get();
    if (!a) return Motion::None;
    const int hash = a->GetCurrentAnimatorStateInfo(0).nameHash;
    for (int i = 0; i < 3; ++i)
        if (hash == state_hash[static_cast<size_t>(i)]) return static_cast<Motion>(i);
    return Motion::None;
}

// Without an animator this is a default-constructed value, so check IsLoaded before relying on it.
engine::AnimatorStateInfo PlayerAvatarModel::GetCurrentAnimatorStateInfo() const {
    engine::Animator* a = m_Animator.Get();
    return a ? a->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
}
