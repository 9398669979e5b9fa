/*
 * Sets up the buttons of a battle test overlay and carries out their actions: swapping the
 * background, adding monsters and playing camera states. The loader in the second half fills the
 * lists those actions read. Its first Update sends the requests, later ones wait until all have
 * settled, and Hand then passes the results over in one go. The loader holds the downloads until
 * its own OnDestroy, so it has to outlive the use of the prefabs it handed over.
 */
#include "devtools/BattleViewDebug.h"

#include "engine/assets/BundleAssets.h"
#include "engine/math/Quaternion.h"
#include "frame/GlobalMgr.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/UIUtil.h"

void BattleViewDebug::Start() {
    // Slots not set below stay empty. The highest index written is 27, so kEntryCount must be at
    // least 28.
    debugButtonList.assign(kEntryCount, std::nullopt);
    engine::Ref<BattleViewDebug> self(this);
    auto set = [this](int j, std::string caption, std::function<void()> action) {
        debugButtonList[static_cast<size_t>(j)] = DebugButton{std::move(caption), std::move(action)};
    };
    // Every action goes through the reference: the overlay may be gone when a press lands.
    auto on = [self](auto call) {
        return [self, call] {
            if (BattleViewDebug* d = self.Get()) call(*d);
        };
    };
    set(0, "SceneSelect", [] { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Boot, false); });
    set(4, "Prev BG", on([](BattleViewDebug& d) { d.StepBG(-1); }));
    set(5, "Next BG", on([](BattleViewDebug& d) { d.StepBG(1); }));
    using C = eMonsterCategory;
    // The codes are those of the model names: "DR" is the serpent, "WV" the dragon. No cat.
    const std::pair<const char*, C> kinds[] = {{"WO", C::Wolf},     {"BD", C::Bird},    {"HR", C::Horse},
                                               {"BF", C::Buffalo},  {"DR", C::Serpent}, {"WV", C::Dragon},
                                               {"HM", C::DemiHuman}};
    // Child buttons take slots 8 to 14 and adult ones 16 to 22, so wolf is 8 and 16; slots 15 and
    // 23 stay empty.
    for (int i = 0; i < 7; ++i) {
        const C category = kinds[i].second;
        set(8 + i, std::string("Ch ") + kinds[i].first,
            on([category](BattleViewDebug& d) { d.AddMonster(category, true); }));
        set(16 + i, std::string("Ad ") + kinds[i].first,
            on([category](BattleViewDebug& d) { d.AddMonster(category, false); }));
    }
    for (int i = 0; i < 4; ++i) {
        // Copied into a string that the stored action owns. Slots 24 to 27 carry the captions
        // SelM2 to SelM5.
        const std::string state = kCameraStates[i];
        set(24 + i, "SelM" + std::to_string(i + 2),
            on([state](BattleViewDebug& d) { d.ChangeCameraAnimation(state); }));
    }
}

void BattleViewDebug::StepBG(int step) {
    const int n = static_cast<int>(backgroundList.size());
    if (n == 0) return;
    // Wraps both ways. With three backgrounds, index 0 and step -1 give 2. The second "+ n" covers
    // a negative remainder, as % keeps the dividend's sign: index -5 and step 1 give -1, then 2.
    bgIndex = ((n + bgIndex + step) % n + n) % n;
    ChangeBG();
}

// The old stage is removed before the index is checked, so an index outside the list leaves the
// root empty. Parts without a prefab are skipped.
void BattleViewDebug::ChangeBG() {
    engine::Transform* root = bgRoot.Get();
    if (!root) return;
    Util::RemoveAllChildren(root);
    if (bgIndex < 0 || bgIndex >= static_cast<int>(backgroundList.size())) return;
    const BackgroundSet& set = backgroundList[static_cast<size_t>(bgIndex)];
    for (const engine::Ref<engine::GameObject>* part : {&set.model, &set.light, &set.renderSetting})
        if (const engine::GameObject* prefab = part->Get()) Util::InstantiateChild(root, *prefab);
}

// The category's number is the index into the list, so both lists must follow the order of
// eMonsterCategory. Monsters added earlier stay under the root.
void BattleViewDebug::AddMonster(eMonsterCategory category, bool isChild) {
    const std::vector<MonsterEntry>& list = isChild ? childMonsterList : adultMonsterList;
    const int i = static_cast<int>(category);
    engine::Transform* root = monsterRoot.Get();
    if (!root || i < 0 || i >= static_cast<int>(list.size())) return;
    const MonsterEntry& entry = list[static_cast<size_t>(i)];
    const engine::GameObject* prefab = entry.model.Get();
    if (!prefab) return;
    engine::GameObject* model = Util::InstantiateChild(root, *prefab);
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The engine has no legacy animation component to take off: the animator drives the model.
    Util::AddComponentOnce<engine::Animator>(model)->SetController(entry.animator);
}

void BattleViewDebug::ChangeCameraAnimation(const std::string& stateName) {
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(cameraAnimator, stateName, nullptr));
}

// ---- BattleViewDebugLoader

namespace {

using ABM = AssetBundleMgr;

// The model kind shown for each eMonsterCategory; the demo has no cat: its entry is a demi-human woman.
constexpr eMonsterModelCategory kModelCategory[] = {eMonsterModelCategory::Wolf,
                                                    eMonsterModelCategory::Bird,
                                                    eMonsterModelCategory::Horse,
                                                    eMonsterModelCategory::Buffalo,
                                                    eMonsterModelCategory::Serpent,
                                                    eMonsterModelCategory::Dragon,
                                                    eMonsterModelCategory::DemiHuman_Female,
                                                    eMonsterModelCategory::DemiHuman_Male};

// -1 has nothing to wait for, and a failed download counts as settled because it would otherwise
// keep Update waiting for good.
bool Settled(int id) {
    return id == -1 || ABM::isLoaded(id) || ABM::isError(id);
}

// Null for a failed load, which ChangeBG later skips as a missing part.
engine::GameObject* PrefabOf(int id) {
    if (id == -1 || ABM::isError(id) || !ABM::isLoaded(id)) return nullptr;
    return engine::BundleAssets::Prefab(ABM::GetAsset(id));
}

}  // namespace

void BattleViewDebugLoader::Request() {
    m_Requested = true;
    for (int mapID : backgroundMapIDs) {
        // Three ids per map in slot order; Hand reads them back by the same positions 0, 1 and 2.
        std::vector<int> ids;
        for (int slot = 0; slot < 3; ++slot)
            ids.push_back(
                ABM::LoadReq_Map(mapID, ABM::eMapType::Battle, static_cast<ABM::eMapAssetType>(slot)));
        m_StageLoads.push_back(std::move(ids));
    }
    // Index 0 holds the adults and 1 the children, with one model and animator pair for each of
    // the eight kinds, so 16 pairs in all.
    for (int child = 0; child < 2; ++child) {
        for (eMonsterModelCategory category : kModelCategory) {
            MonsterModelIDMasterInfo info;
            info.Set(category, child ? eMonsterModelGeneration::Child : eMonsterModelGeneration::Adult,
                     modelNumber);
            m_ModelLoads[child].emplace_back(ABM::LoadReq_Monster(info), ABM::LoadReq_AnimatorCtrl(info));
        }
    }
}

void BattleViewDebugLoader::Update() {
    if (m_Done) return;
    if (!m_Requested) {
        Request();
        return;
    }
    // One unsettled id ends the check until the next frame; nothing is handed over piecemeal.
    for (const auto& ids : m_StageLoads)
        for (int id : ids)
            if (!Settled(id)) return;
    for (const auto& list : m_ModelLoads)
        for (const auto& [model, motion] : list)
            if (!Settled(model) || !Settled(motion)) return;
    Hand();
}

void BattleViewDebugLoader::Hand() {
    // Set before the target is looked at, so a missing view ends the work instead of being tried
    // again each frame.
    m_Done = true;
    BattleViewDebug* view = target.Get();
    if (!view) return;
    // The lists are replaced, not added to, so entries already in the view are lost here.
    view->backgroundList.clear();
    for (const auto& ids : m_StageLoads)
        view->backgroundList.push_back({PrefabOf(ids[0]), PrefabOf(ids[1]), PrefabOf(ids[2])});
    for (int child = 0; child < 2; ++child) {
        auto& list = child ? view->childMonsterList : view->adultMonsterList;
        list.clear();
        for (const auto& [model, motion] : m_ModelLoads[child]) {
            BattleViewDebug::MonsterEntry entry;
            if (model != -1 && ABM::isLoaded(model) && !ABM::isError(model))
                entry.model = engine::BundleAssets::Prefab(ABM::GetAsset_Monster(model));
            if (motion != -1 && ABM::isLoaded(motion) && !ABM::isError(motion))
                entry.animator = engine::BundleAssets::Controller(ABM::GetAsset_AnimatorCtrl(motion));
            // Pushed even when model and animator both failed: leaving an entry out would shift
            // the later ones away from their category's index. AddMonster returns early for an
            // entry without a model.
            list.push_back(std::move(entry));
        }
    }
}

void BattleViewDebugLoader::OnDestroy() {
    // The prefabs live while their downloads are held.
    for (const auto& ids : m_StageLoads)
        for (int id : ids)
            if (id != -1) ABM::Unload(id, false);
    // Failed and unfinished requests are given back too; only -1 is passed over.
    for (const auto& list : m_ModelLoads)
        for (const auto& [model, motion] : list) {
            if (model != -1) ABM::Unload(model, false);
            if (motion != -1) ABM::Unload(motion, false);
        }
}

void BattleViewDebugLoader::OnImmediateGui() {
    // m_Done is tested first, so the window is no longer begun once the lists are handed over.
    if (m_Done || !m_Gui.Begin("##BattleViewDebugLoader", 1, 1)) return;
    m_Gui.Label(0, 1, "Loading");
    m_Gui.End();
}
