/*
 * Builds the flat sprites of quest objects and radar markers, and switches them on and off. Symbol
 * sprites and markers both get their object from CreateSpriteObject, then attach it under their
 * own transform. The animation keeper added there records the state id and time while the sprite
 * runs, and plays them again when it is re-enabled. The components must have had Init called
 * before showing has an effect, since until then their references are empty and the calls do
 * nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/QuestObjectSpriteManager.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestObjectSymbolSpriteAnimSave.h"

namespace {

// Indexed by SpriteType value, so the order and the count (23) must follow the enum. Both the
// fallback object names and the default template paths are read from here.
constexpr const char* kSpriteTypeNames[] = {
    "Dummy",         "Boss",         "CheckPoint",    "Door",        "Enemy",      "NPC",
    "Player",        "Recovery",     "Rock",          "Switch",      "Treasure",   "Twinkle",
    "Marker_Player", "Marker_Enemy", "Marker_Target", "Marker_Item", "TreasureSV", "TreasureGD",
    "EggWH",         "EggSV",        "EggGD",         "Tsubo",       "dosha"};

}  // namespace

const char* QuestObjectSpriteManager::SpriteTypeName(int type) {
    if (type < 0 || type >= static_cast<int>(SpriteType::Max)) return "";
    return kSpriteTypeNames[type];
}

std::vector<std::string> QuestObjectSpriteManager::DefaultTemplatePaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < static_cast<int>(SpriteType::Max); ++i)
        paths.push_back(std::string("Templates/Quest/Symbol/") + kSpriteTypeNames[i]);
    return paths;
}

int QuestObjectSpriteManager::ClampIndex(int spr_idx) const {
    // The inner max keeps the upper bound at 0 for an empty table; std::clamp needs low <= high.
    // With 23 templates, 99 becomes 22 and -5 becomes 0.
    return std::clamp(spr_idx, 0, std::max(static_cast<int>(prefSprite.size()) - 1, 0));
}

engine::GameObject* QuestObjectSpriteManager::CreateSpriteObject(int spr_idx) const {
    engine::GameObject* go = engine::GameObject::Create("Sprite");
    go->transform()->SetLocalPosition({0.0f, kHeight, 0.0f});
    go->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    const int r = ClampIndex(spr_idx);
    engine::GameObject* inst = nullptr;
    if (!prefSprite.empty() && !prefSprite[static_cast<std::size_t>(r)].empty())
        inst = engine::Template::Instantiate(prefSprite[static_cast<std::size_t>(r)], go->transform());
    // An empty table, an empty path or a template that yields nothing still gives a named object,
    // so the steps below have something to work on.
    if (!inst) inst = engine::GameObject::Create(SpriteTypeName(r), go->transform());
    inst->AddComponent<QuestObjectSymbolSpriteAnimSave>();
    std::vector<engine::Renderer*> renderers;
    inst->GetComponentsInChildren(renderers, true);
    // The party token draws above every other sprite.
    const int raise = r == static_cast<int>(SpriteType::Player) ? 20 : 10;
    // Added rather than assigned, so a template's own layering survives: orders 0 and 1 become 10
    // and 11, or 20 and 21 for the player.
    for (auto* renderer : renderers) renderer->sortingOrder += raise;
    return go;
}

void QuestObjectSymbolSpriteAnimSave::Awake() {
    m_Animator = gameObject()->GetComponent<engine::Animator>();
}

engine::Animator* QuestObjectSymbolSpriteAnimSave::Anim() const {
    return m_Animator.Get();
}

void QuestObjectSymbolSpriteAnimSave::Play(int id) {
    // A hidden sprite loses the request: shown again, it goes on with what it played before.
    if (!gameObject()->activeInHierarchy() || !Anim()) return;
    // Remembered so that OnEnable can ask for the same state again; the id written as text is the
    // state name.
    m_AnimID = id;
    Anim()->Play(std::to_string(id), 0, 0.0f);
}

void QuestObjectSymbolSpriteAnimSave::Update() {
    if (!Anim()) return;
    // Sampled each update so the last value before hiding is at hand in OnEnable. A reading of 1.4
    // is stored as 1.
    m_Time = std::clamp(Anim()->GetNormalizedTime(0), 0.0f, 1.0f);
}

void QuestObjectSymbolSpriteAnimSave::OnEnable() {
    // An id of -1 means Play has not taken effect yet, so there is nothing to resume.
    if (!gameObject()->activeInHierarchy() || !Anim() || m_AnimID < 0) return;
    Anim()->Play(std::to_string(m_AnimID), 0, m_Time);
}

void QuestObjectSymbolSprite::Init(const QuestObjectSpriteManager& sprite_mgr, int id) {
    engine::GameObject* obj = sprite_mgr.CreateSpriteObject(id);
    // Not keeping the world position leaves the height and tilt set by CreateSpriteObject relative
    // to this object.
    obj->transform()->SetParent(transform(), false);
    m_SymbolObj = obj;
    // Stores the clamped index, so SpriteType names the table entry really used, not the one asked
    // for.
    m_SpriteType = sprite_mgr.ClampIndex(id);
    m_AnimSave = obj->GetComponentInChildren<QuestObjectSymbolSpriteAnimSave>(true);
}

void QuestObjectSymbolSprite::Play(int id) {
    if (auto* save = m_AnimSave.Get()) save->Play(id);
}

void QuestObjectSymbolSprite::SetVisible(bool active) {
    if (auto* obj = m_SymbolObj.Get()) obj->SetActive(active);
}

void QuestObjectRadarMarker::Init(const QuestObjectSpriteManager& sprite_mgr, const std::string& pref_balloon,
                                  std::string key, int type) {
    using ST = QuestObjectSpriteManager::SpriteType;
    // MarkerType and SpriteType list the markers in different orders, so a plain offset would pick
    // the wrong sprite: type 1 (Target) is Marker_Target, not Marker_Enemy. Types outside 0 to 3
    // are clamped, so Max ends up as Marker_Enemy.
    static constexpr ST kByType[] = {ST::Marker_Player, ST::Marker_Target, ST::Marker_Item, ST::Marker_Enemy};
    m_FlagKey = std::move(key);
    m_SpriteType = static_cast<int>(kByType[std::clamp(type, 0, 3)]);
    engine::GameObject* obj = sprite_mgr.CreateSpriteObject(m_SpriteType);
    obj->transform()->SetParent(transform(), false);
    obj->SetActive(false);
    m_MarkerObj = obj;
    engine::GameObject* balloon = nullptr;
    // The balloon hangs under the marker, so hiding the marker hides it too and the marker's scale
    // applies to it.
    if (!pref_balloon.empty()) balloon = engine::Template::Instantiate(pref_balloon, obj->transform());
    if (!balloon) balloon = engine::GameObject::Create("Balloon", obj->transform());
    balloon->SetActive(false);
    m_BalloonObj = balloon;
}

bool QuestObjectRadarMarker::ShowMarker(const IQuestFlagSource& script) {
    // A marker without a flag key is shown unconditionally; otherwise the flag is read again on
    // each call.
    const bool shown = m_FlagKey.empty() || script.GetFlag(m_FlagKey);
    if (auto* obj = m_MarkerObj.Get()) obj->SetActive(shown);
    return shown;
}

void QuestObjectRadarMarker::ShowBalloon(bool enable, engine::Vector2 dir) {
    if (auto* obj = m_MarkerObj.Get())
        obj->transform()->SetLocalScale(enable ? engine::Vector3{0.8f, 0.8f, 1.0f}
                                               : engine::Vector3{1, 1, 1});
    if (auto* balloon = m_BalloonObj.Get()) {
        balloon->SetActive(enable);
        // The angle is counted from +x: (1, 0) gives 0 degrees and (0, 1) gives 90.
        balloon->transform()->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(dir.y, dir.x) * 57.29578f});
    }
}

void QuestObjectRadarMarker::HideMarker() {
    if (auto* obj = m_MarkerObj.Get()) obj->SetActive(false);
}
