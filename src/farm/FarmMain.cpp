/*
 * Runs the farm scene. Start builds the map, plots, menu and windows around the player's current
 * farm and starts the mode machine in Load. Each Update then moves the fade, plots, vermin and
 * condition mark and lets Mode handle the current mode's step, where changes are asked for through
 * ChangeReq. Server answers do not switch modes themselves: they leave their outcome in members
 * such as m_ServerWaitNextState or EraseVerminEnd, which a later Check step reads. m_FarmInfo is
 * the farm on screen, and drawing and modes alike rely on it.
 */
#include "farm/FarmMain.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/FarmDataManager.h"
#include "farm/FarmLogic.h"
#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmTransactionManager.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIMainMenu.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "ui/BackBtnMgr.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/QuestRT.h"
#include "ui/SEManager.h"
#include "ui/SoundManager.h"
#include "ui/TimerDestroy.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupBehaviour.h"

using eActID = ActModeBase::eActID;

namespace {

// Gives null for a null root as well as for a missing path, so lookups can be made on a layout
// that did not load.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Null when there is no window object or it lacks the component; callers then have to go on
// without a dialog.
UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// Ridge colours by rank: 1, 2, 3 and above.
const engine::Color kRidge[3] = {
    {0.63f, 0.44f, 0.28f, 1.0f}, {0.52f, 0.34f, 0.2f, 1.0f}, {0.4f, 0.25f, 0.14f, 1.0f}};

}  // namespace

// ---- plots

FarmPlantObject::FarmPlantObject(engine::GameObject* plot)
    : m_Plot(plot), m_ObjRidge(Child(plot, "ridge")), m_ObjPlant(Child(plot, "plant")) {
    if (engine::GameObject* plant = m_ObjPlant.Get()) {
        // The template's own scale counts as full-grown. It must be read here, before
        // UpdateAnimation and HarvestAnimation overwrite it with multiples of this value.
        m_PlantScale = plant->transform()->localScale().x;
        plant->SetActive(false);
    }
}

void FarmPlantObject::SetRidge(const PlayerFarmInfo& farm) {
    engine::GameObject* ridge = m_ObjRidge.Get();
    auto* sprite = ridge ? ridge->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Ranks outside 1 to 3 take the nearest colour: rank 0 uses the first, rank 5 the third.
    if (sprite) sprite->color = kRidge[std::clamp(farm.farmRank, 1, 3) - 1];
}

void FarmPlantObject::SetPlant(std::shared_ptr<PlayerFarmPlantInfo> plant) {
    m_PlantInfo = std::move(plant);
    engine::GameObject* model = m_ObjPlant.Get();
    if (!model) return;
    if (!m_PlantInfo) {
        model->SetActive(false);
        return;
    }
    // Has to come before UpdateAnimation below, which skips an inactive model.
    model->SetActive(true);
    // The model number is the item's distance from the first feed item, held within the models
    // there are; HarvestAnimation chooses its sound by it.
    m_PlantNum = std::clamp(m_PlantInfo->itemID - FIRST_FEED_ITEM_ID, 0, kPlantModels - 1);
    // Puts the plant at sprout size at once, so it does not keep the scale of an earlier planting
    // until the next Update.
    UpdateAnimation(0.0f);
}

// t is growth from 0 to 1, or 1.1 once FarmMain finds the farm ripe. At 0.5 the scale is 0.3 +
// 0.35 = 0.65 of full size; above 1 the size stays full and only the colour changes.
void FarmPlantObject::UpdateAnimation(float t) {
    engine::GameObject* model = m_ObjPlant.Get();
    if (!m_PlantInfo || !model || !model->activeSelf()) return;
    // Grows from a sprout; gold once past ripe.
    const float scale = m_PlantScale * (0.3f + 0.7f * std::clamp(t, 0.0f, 1.0f));
    model->transform()->SetLocalScale({scale, scale, 1.0f});
    if (auto* sprite = model->GetComponent<engine::SpriteRenderer>())
        sprite->color =
            t > 1.0f ? engine::Color{0.95f, 0.78f, 0.2f, 1.0f} : engine::Color{0.25f, 0.6f, 0.23f, 1.0f};
}

// False means this plot had nothing to play, and HarvestRoutine then moves on to the next plot
// without a pause.
bool FarmPlantObject::HarvestAnimation() {
    engine::GameObject* model = m_ObjPlant.Get();
    if (!m_PlantInfo || !model || !model->activeSelf()) return false;
    // Models 0 to 3, 4 to 7 and 8 to 11 each share a sound; a higher number swells silently.
    if (m_PlantNum <= 3)
        SEManager::Play("HOME_SEISAN_HARVEST_FRUIT", false);
    else if (m_PlantNum <= 7)
        SEManager::Play("HOME_SEISAN_HARVEST_YASAI", false);
    else if (m_PlantNum <= 11)
        SEManager::Play("HOME_SEISAN_HARVEST_KINOKO", false);
    // A swell to 1.2 times full size. Nothing here takes it back; UpdateAnimation sets the scale
    // anew when it next runs for this plot.
    model->transform()->SetLocalScale({1.2f * m_PlantScale, 1.2f * m_PlantScale, 1.0f});
    return true;
}

void FarmPlantObject::SetShown(bool shown) {
    if (engine::GameObject* plot = m_Plot.Get()) plot->SetActive(shown);
}

// A plot whose object was never made counts as hidden, so colouring and harvesting pass it by.
bool FarmPlantObject::IsShown() const {
    engine::GameObject* plot = m_Plot.Get();
    return plot && plot->activeSelf();
}

// ---- scene

FarmMain::FarmMain() = default;
FarmMain::~FarmMain() = default;

int FarmMain::GetMaxSizeFarmWidth() {
    return FarmLogic::GetMaxSizeFarmWidth();
}

// Made on first use and kept. If the template cannot be made the result is null, and the next call
// tries again.
UIPopupWindowStacker* FarmMain::Stacker() {
    if (!m_Stacker) {
        if (engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, WindowRoot()))
            m_Stacker = go->GetComponent<UIPopupWindowStacker>();
    }
    return m_Stacker.Get();
}

// Falls back to the scene's own transform when the layout has no windowRoot, so windows still get
// a parent.
engine::Transform* FarmMain::WindowRoot() const {
    engine::GameObject* root = Child(layout.Get(), "FarmUI/windowRoot");
    return root ? root->transform() : transform();
}

// The order matters: the farm is settled before anything reads it, the plots exist before they are
// sized and planted, and the menu is there before the mode machine, because Mode dereferences both
// farm and menu.
void FarmMain::Start() {
    SoundManager::PlayBGM("HOME02_Seisan", true);
    BackBtnMgr::Initialize();
    // Matched by the Pop in the Exit mode.
    BackBtnMgr::Push(engine::IfAlive(this, &FarmMain::BackBtnExit));

    m_PlayerInfo = PlayerDataManager::Instance()->GetPlayerInfo();
    // Without a player record m_FarmInfo is not set, and Update returns early instead of running
    // modes that were never initialised.
    if (!m_PlayerInfo) return;
    m_FarmID = m_PlayerInfo->farmID;
    m_FarmInfo = m_PlayerInfo->GetFarmInfo(m_FarmID);
    // A farm id the player lacks (a stale scene parameter) shows the first farm.
    if (!m_FarmInfo && !m_PlayerInfo->farmList.empty()) {
        m_FarmInfo = m_PlayerInfo->farmList.front();
        // The player's farmID is corrected too, so the title, the requests and a later ChangeFarm
        // all start from the farm that is really shown.
        m_FarmID = m_PlayerInfo->farmID = m_FarmInfo->farmID;
    }
    // A player without farms gets an empty record that is not added to the farm list; it lets the
    // rest of the scene use m_FarmInfo without null checks.
    if (!m_FarmInfo) m_FarmInfo = std::make_shared<PlayerFarmInfo>();
    engine::GameObject* root = layout.Get();
    // The menu's captions: the layout is no set-up window, so its text pairs are applied here.
    if (engine::GameObject* ui = Child(root, "FarmUI"))
        if (auto* captions = ui->GetComponent<UISetup_Text>()) captions->Setup(ui);
    if (engine::GameObject* title = Child(root, "FarmUI/base_top/Text_01"))
        m_Title = title->GetComponent<engine::Text>();
    SetTitle();

    SetUpMap();
    // The plots lie flat on the map: the parent turns local y into the map's z, local -z faces up.
    const int width = FarmLogic::kGridWidth;
    engine::GameObject* plants = engine::GameObject::Create("Plant", transform());
    plants->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    plants->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    m_PlantRoot = plants;
    // i is the row along local y and j the column along x, so i * width + j is the same plot
    // number that ExpansionTable and PlotPlants use.
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < width; ++j) {
            engine::GameObject* plot = engine::Template::Instantiate(prefPlant, plants->transform());
            if (plot) {
                plot->SetName("plot_" + std::to_string(i * width + j));
                // Each plot lies 0.01 nearer the viewer than the one before, down to -0.48 for
                // plot 48, so no two plots share a depth.
                plot->transform()->SetLocalPosition({static_cast<float>(j), static_cast<float>(i),
                                                     -static_cast<float>(i * width + j) * 0.01f});
            }
            // Added even when the template gave no object: the position in m_Plant must stay equal
            // to the plot number, and FarmPlantObject copes with null.
            m_Plant.emplace_back(plot);
        }
    // Sizes come first, because the ridges are coloured only on plots that are already shown.
    UpdateRidgeSize(*m_FarmInfo);
    UpdatePlant(*m_FarmInfo);
    m_Vermin.clear();

    m_UIMainMenu = std::make_unique<FarmUIMainMenu>(Child(root, "FarmUI/MainMenu"));
    m_UIWindSetup = Child(root, "FarmUI/WindSetup");
    if (engine::GameObject* spare = m_UIWindSetup.Get()) spare->SetActive(false);
    m_UIMainMenu->UpdateButton(*m_FarmInfo);
    m_UIMainMenu->UpdateArraw(*m_PlayerInfo);

    if (engine::GameObject* go =
            engine::Template::Instantiate("Templates/Farm/FarmExpansion", WindowRoot())) {
        m_FarmSelectExpansion = go->AddComponent<FarmSelectExpansionController>();
        m_FarmSelectExpansion->Init(m_FarmInfo->size, *m_PlayerInfo);
        // Kept hidden after its set-up; ModeExpansion turns it on and off from here on.
        go->SetActive(false);
    }
    if (engine::GameObject* fader = Child(root, "FarmUI/Fader")) {
        // As the last sibling it comes after the menu and the windows, so the fade covers them.
        fader->transform()->SetAsLastSibling();
        m_Fader = fader->GetComponent<QuestFader>();
        // Starts fully black; the Load mode begins the fade-in.
        if (QuestFader* f = m_Fader.Get()) f->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    m_ActMode = ActMode<eMode>([this](eMode mode, eActID act) { Mode(mode, act); });
    m_ActMode.Init(eMode::Load);
    // The stored mark counts at once, and the answer to RefreshFriendVermin may replace it later.
    // A value other than 0 sends the scene through EraseVermin.
    m_EraseVermin = m_FarmInfo->friendVermin;
    RefreshFriendVermin();
}

// The map camera over the middle of the plots, and the farm's map read from the packaged content
// (its tile pictures download; the Load mode waits for them).
void FarmMain::SetUpMap() {
    engine::GameObject* root = layout.Get();
    if (engine::GameObject* cam = Child(root, "MapCamera")) {
        m_QuestCam = cam->GetComponent<QuestCamera>();
        // With 7 columns half is 3, the middle plot's row and column; the camera then looks at (3,
        // 0, 2), one step towards lower z.
        const int half = FarmLogic::kGridWidth / 2;
        if (QuestCamera* q = m_QuestCam.Get()) {
            q->Init(engine::Vector3{static_cast<float>(half), 0.0f, static_cast<float>(half)} +
                        engine::Vector3{0.0f, 0.0f, -1.0f},
                    0.25f);
            if (auto* camera = cam->GetComponent<engine::Camera>()) camera->orthographicSize = 6.0f;
        }
    }
    // The small 3D view above the map: the avatar on the farm's stage. The stage stands far off to
    // the side, out of the map camera's sight, with the map beyond the view camera's far plane.
    if (engine::GameObject* rt = engine::Template::Instantiate(prefRT, transform())) {
        rt->transform()->SetLocalPosition({kInsetViewOffset, 0.0f, 0.0f});
        m_QuestRT = rt->GetComponent<QuestRT>();
    }
    if (QuestRT* inset = m_QuestRT.Get()) {
        engine::GameObject* cam = Child(root, "MapCamera");
        inset->Init(cam ? cam->GetComponent<engine::Camera>() : nullptr, 0, 0,
                    AssetBundleMgr::eMapType::Farm);
    }
    const std::optional<std::string> tmx = engine::Resources::LoadText(mapAsset);
    if (!tmx) {
        engine::Log::Error("Farm: no map " + mapAsset);
        return;
    }
    // Anything before the first '<', such as a byte order mark, is dropped. Text with no '<' at
    // all is passed on whole.
    const std::size_t first = tmx->find('<');
    if (auto read =
            m_Tiled.LoadXml(std::string_view(*tmx).substr(first == std::string::npos ? 0 : first), mapAsset);
        !read) {
        engine::Log::Error("Farm: " + read.Error());
        return;
    }
    m_MapGen = engine::GameObject::Create("TiledMapRenderer", transform())->AddComponent<TiledMapRenderer>();
    if (auto made = m_MapGen->Create(m_Tiled); !made) {
        engine::Log::Error("Farm: " + made.Error());
        // A renderer that could not be built is removed and the handle cleared, since ModeLoad
        // takes a null map as leave to go on, but would keep waiting on one that neither loads nor
        // fails.
        engine::Object::Destroy(m_MapGen->gameObject());
        m_MapGen = nullptr;
    }
}

void FarmMain::OnDestroy() {
    is_harvest_anim_end = false;
}

// A farm without a master record gets an empty title, so the last farm's name does not stay on
// screen.
void FarmMain::SetTitle() {
    engine::Text* title = m_Title.Get();
    if (!title) return;
    auto master = FarmLogic::GetFarmMasterInfo(m_FarmID);
    title->text = master ? master->name : std::string();
}

// The fade moves first so that FadeEnd is up to date for the modes. Vermin come before the
// condition effect, as they can turn Normal into Bad and the mark should follow in the same frame.
// The modes run last.
void FarmMain::Update() {
    if (!m_FarmInfo || !m_UIMainMenu) return;
    if (QuestFader* f = m_Fader.Get()) f->Exec(GlobalMgr::GetDeltaTime());
    float t = m_UIMainMenu->UpdateTimer(*m_FarmInfo);
    if (!m_FarmInfo->plantList.empty()) {
        if (t >= 1.0f) {
            // Only None is raised to Normal; a Good or Bad set earlier is kept.
            if (m_FarmInfo->plantCondition == eFarmPlantCondition::None &&
                FarmUIMainMenu::SearchCondition(*m_FarmInfo))
                m_FarmInfo->plantCondition = eFarmPlantCondition::Normal;
            // Lifted clear of 1, because UpdateAnimation turns a plant gold only above 1, not at
            // it.
            t = 1.1f;
        }
        for (FarmPlantObject& plot : m_Plant) plot.UpdateAnimation(t);
    }
    UpdateVermin();
    UpdateConditionEffect(t);
    m_ActMode.Exec();
}

// Waits for the appear time, turns Normal into Bad, then places one batch of three. A filled
// m_Vermin keeps later frames from adding more.
void FarmMain::UpdateVermin() {
    PlayerFarmInfo& farm = *m_FarmInfo;
    if (!farm.hasVermin) return;
    if ((farm.verminAppearTime - GlobalMgr::GetNow()).Ticks() > 0) return;
    // Good is left alone, so a farm already cleared of vermin does not turn Bad again when this
    // runs in the next frame.
    if (farm.plantCondition == eFarmPlantCondition::Normal) farm.plantCondition = eFarmPlantCondition::Bad;
    if (farm.plantCondition != eFarmPlantCondition::Bad || farm.plantList.empty() || !m_Vermin.empty())
        return;
    // On the plots' plane, so a vermin's cell is a plot's (hidden ones included).
    engine::GameObject* parent = m_PlantRoot.Get();
    for (int i = 0; i < 3; ++i) {
        // Each cell is drawn on its own, so two vermin may land on the same one.
        const int x = engine::Random::Range(0, 7);
        const int y = engine::Random::Range(0, 7);
        const float angle = engine::Random::Range(0.0f, 90.0f);
        engine::GameObject* go =
            engine::Template::Instantiate(prefVermin, parent ? parent->transform() : transform());
        if (go) {
            go->transform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
            go->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
            m_Vermin.emplace_back(go);
        }
        if (!FarmUIMainMenu::SearchCondition(farm) && farm.plantCondition == eFarmPlantCondition::Bad)
            SEManager::Play("HOME_SEISAN_VERMIN_APPEAR", false);
    }
}

void FarmMain::UpdateConditionEffect(float t) {
    if (t < 1.0f) {
        // The remembered condition stays: the effect comes back once ripe.
        if (engine::GameObject* effect = m_ConditionAnim.Get()) effect->SetActive(false);
        m_ConditionAnim = nullptr;
        return;
    }
    const eFarmPlantCondition condition = m_FarmInfo->plantCondition;
    // Acts only on a change from the condition last handled; otherwise the sound would start again
    // every frame. Normal has a sound but no mark.
    if (condition == m_PrevCondition) return;
    if (condition == eFarmPlantCondition::Good)
        ShowCondition("◎", "HOME_SEISAN_HARVEST_VERYGOOD");
    else if (condition == eFarmPlantCondition::Bad)
        ShowCondition("×", "HOME_SEISAN_HARVEST_BAD");
    else if (condition == eFarmPlantCondition::Normal)
        SEManager::Play("HOME_SEISAN_HARVEST_GOOD", false);
    m_PrevCondition = condition;
}

// The sound plays even when the layout has no Condition object to show the mark on.
void FarmMain::ShowCondition(const char* mark, const char* se) {
    engine::GameObject* effect = Child(layout.Get(), "FarmUI/field/Condition");
    if (effect) {
        effect->SetActive(true);
        if (auto* text = effect->GetComponent<engine::Text>()) text->text = mark;
        m_ConditionAnim = effect;
    }
    SEManager::Play(se, false);
}

// The object belongs to the layout, so it is hidden, not destroyed. Forgetting the last condition
// lets the same one be announced again on the next ripe planting.
void FarmMain::DestroyConditionEffect() {
    if (engine::GameObject* effect = m_ConditionAnim.Get()) effect->SetActive(false);
    m_ConditionAnim = nullptr;
    m_PrevCondition = eFarmPlantCondition::None;
}

// Goes over every plot, not just the planted ones: those without a plant get null, which hides
// whatever they showed for the previous farm or planting.
void FarmMain::UpdatePlant(const PlayerFarmInfo& farm) {
    const std::vector<int> plots = FarmLogic::PlotPlants(farm);
    for (size_t i = 0; i < m_Plant.size() && i < plots.size(); ++i)
        m_Plant[i].SetPlant(plots[i] >= 0 ? farm.plantList[static_cast<size_t>(plots[i])] : nullptr);
    UpdateRidgeRank(farm);
}

// Colours follow the visibility change, because a plot shown for the first time has not been given
// its ridge colour yet.
void FarmMain::UpdateRidgeSize(const PlayerFarmInfo& farm) {
    for (size_t i = 0; i < m_Plant.size(); ++i)
        m_Plant[i].SetShown(FarmLogic::IsPlotShown(static_cast<int>(i), farm.size));
    UpdateRidgeRank(farm);
}

void FarmMain::UpdateRidgeRank(const PlayerFarmInfo& farm) {
    for (FarmPlantObject& plot : m_Plant)
        if (plot.IsShown()) plot.SetRidge(farm);
}

void FarmMain::HarvestPlant() {
    StartRoutine(HarvestRoutine());
}

// Plots swell one after another, with a pause only after those that had a plant. Nine plants take
// about 9 x 0.1 + 0.5 = 1.4 seconds before the flag goes up and ModeHarvest opens the result.
engine::Routine FarmMain::HarvestRoutine() {
    // Lowered before the first wait, so ModeHarvest cannot act on the end of an earlier harvest.
    is_harvest_anim_end = false;
    for (size_t i = 0; i < m_Plant.size(); ++i)
        if (m_Plant[i].IsShown() && m_Plant[i].HarvestAnimation()) co_await engine::WaitForSeconds{0.1f};
    co_await engine::WaitForSeconds{0.5f};
    is_harvest_anim_end = true;
}

// The objects live on for a second, but the list is emptied at once. UpdateVermin would then place
// a new batch if the farm were still Bad and planted, so change the condition before the next
// Update.
void FarmMain::DestroyVermin() {
    for (auto& vermin : m_Vermin)
        if (engine::GameObject* go = vermin.Get()) go->AddComponent<TimerDestroy>()->destroySec = 1.0f;
    m_Vermin.clear();
}

// Works only in Main, so a press during a fade or a request is dropped. The flag is read in Main's
// Check, after the arrows and buttons, which therefore win over it.
void FarmMain::BackBtnExit() {
    if (m_ActMode.GetMode() != eMode::Main) return;
    SEManager::Play("COMMON_CANCEL", false);
    m_BackRequested = true;
}

// A missing fader counts as a finished fade; otherwise the modes that wait for it would never go
// on.
bool FarmMain::FadeEnd() const {
    const QuestFader* f = m_Fader.Get();
    return !f || f->IsEnd();
}

// ---- answers

void FarmMain::ServerWait_Harvest(const HarvestFarmPlantResponse& response) {
    // An answer without harvest data is handled like an error, as the Harvest mode would have
    // nothing to show.
    if (response.Error != eNetworkError::Success || !response.harvestData) {
        m_ServerWaitNextState = eMode::Main;
    } else {
        m_ServerWaitNextState = eMode::Harvest;
        m_HarvestData = response.harvestData;
    }
    DestroyVermin();
}

// Ends the wait in Main whatever the answer. The plots are redrawn from the size m_FarmInfo holds
// by now; this method does not change the size itself.
void FarmMain::ServerWait_Expand(const BaseResponse&) {
    UpdateRidgeSize(*m_FarmInfo);
    m_ServerWaitNextState = eMode::Main;
}

void FarmMain::ExterminateVermin(const BaseResponse& response) {
    if (response.Error != eNetworkError::Success) return;
    // Set in the same call that empties the vermin list, so UpdateVermin finds the farm Good and
    // places no new ones.
    m_FarmInfo->plantCondition = eFarmPlantCondition::Good;
    DestroyVermin();
}

void FarmMain::RefreshFriendVermin() {
    if (!m_PlayerInfo) return;
    PlayerTransactionManager::Instance().GetPlayerFarmInfo(
        m_PlayerInfo->userID, engine::IfAlive(this, [](FarmMain& s, const PlayerFarmResponse& response) {
            if (response.Error != eNetworkError::Success) {
                // The farm goes on with the stored record; only a friend's fresh vermin are missed.
                feature_error::Show(AllText::CommonError_Network);
                return;
            }
            // Compared with the farm on screen when the answer arrives, not when it was asked for,
            // so a farm change in between still picks the right entry.
            for (const auto& farm : response.playerFarmInfoList)
                if (farm && farm->farmID == s.m_FarmID) s.m_EraseVermin = farm->friendVermin;
        }));
}

// Steps round the farms, taking their IDs to run from 1 to the number of farm masters: with four
// farms, +1 from 4 gives 1 and -1 from 1 gives 4. Without masters nothing changes.
void FarmMain::ChangeFarm(int step) {
    const int count = static_cast<int>(FarmDataManager::Instance()->GetFarmMasterInfoList()
                                           ? FarmDataManager::Instance()->GetFarmMasterInfoList()->size()
                                           : 0);
    if (count < 1) return;
    m_FarmID += step;
    if (m_FarmID > count) m_FarmID = 1;
    if (m_FarmID < 1) m_FarmID = count;
    m_PlayerInfo->farmID = m_FarmID;
    auto farm = m_PlayerInfo->GetFarmInfo(m_FarmID);
    // For a farm the player does not own the scene shows an empty record, which is not added to
    // the farm list.
    m_FarmInfo = farm ? farm : std::make_shared<PlayerFarmInfo>();
    SetTitle();
    if (FarmSelectExpansionController* expansion = m_FarmSelectExpansion.Get())
        expansion->Init(m_FarmInfo->size, *m_PlayerInfo);
    m_EraseVermin = m_FarmInfo->friendVermin;
    // Failed tries are counted per visit to a farm, so the next farm gets its full number.
    m_EraseVerminFailures = 0;
    m_PrevCondition = eFarmPlantCondition::None;
    UpdateRidgeSize(*m_FarmInfo);
    UpdatePlant(*m_FarmInfo);
    m_UIMainMenu->UpdateButton(*m_FarmInfo);
    // The old farm's vermin and mark would otherwise stay above the new farm's plots.
    DestroyVermin();
    DestroyConditionEffect();
    RefreshFriendVermin();
}

// The friend's name, then the message; OK clears the mark on the server.
void FarmMain::StartEraseVermin() {
    // Both flags are lowered before the request, so what an answer given within the call sets is
    // not wiped, and the Check step does not see the last try's result.
    EraseVerminEnd = false;
    EraseVerminError = false;
    PlayerTransactionManager::Instance().GetPlayerName(
        m_EraseVermin, engine::IfAlive(this, [](FarmMain& s, const PlayerNameResponse& response) {
            // A name that arrives after the mode has been left must not open a window over another
            // mode.
            if (s.m_ActMode.GetMode() != eMode::EraseVermin) return;
            UICommonMessageWindow* win = MessageWindow();
            // A failed name lookup only leaves the name blank; the message and the clearing still
            // go ahead.
            const std::string name = response.Error == eNetworkError::Success ? response.playerName.name : "";
            auto onOK = engine::IfAlive(&s, [](FarmMain& self) {
                if (UICommonMessageWindow* w = MessageWindow()) w->Close();
                // Off while the clearing request is out; the answer turns it on again first thing,
                // for success and error alike.
                BackBtnMgr::SetKeyEnable(false);
                FarmTransactionManager::Instance().ClrFriendVermin(
                    self.m_FarmID, engine::IfAlive(&self, [](FarmMain& me, const BaseResponse& answer) {
                        BackBtnMgr::SetKeyEnable(true);
                        if (answer.Error != eNetworkError::Success) {
                            // A few tries, then the farm goes on without clearing the mark.
                            const bool giveUp = ++me.m_EraseVerminFailures >= kEraseVerminTries;
                            UICommonMessageWindow* w = MessageWindow();
                            // Runs on OK, or directly when there is no window. Giving up has to
                            // zero the mark, or Main's first Check would lead straight back here;
                            // otherwise the error flag asks the mode for another try.
                            auto done = engine::IfAlive(&me, [giveUp](FarmMain& m) {
                                if (UICommonMessageWindow* box = MessageWindow()) box->Close();
                                if (giveUp) {
                                    m.m_EraseVermin = 0;
                                    m.EraseVerminEnd = true;
                                } else {
                                    m.EraseVerminError = true;
                                }
                            });
                            if (w)
                                w->Open_OK(TextManager::GetText(AllText::NetError_Retry),
                                           UICommonMessageWindow::Size::LINE2, done);
                            else
                                done();
                            return;
                        }
                        me.DestroyConditionEffect();
                        me.DestroyVermin();
                        // Zeroed before EraseVerminEnd lets the mode return to Main, which goes to
                        // EraseVermin for as long as the mark is not 0.
                        me.m_EraseVermin = 0;
                        // The player record takes over what the server accepted, condition Good
                        // and mark 0, and is saved only after both changes.
                        FarmLogic::ExterminateVermin(*me.m_PlayerInfo, me.m_FarmID);
                        FarmLogic::ClrFriendVermin(*me.m_PlayerInfo, me.m_FarmID);
                        PlayerTransactionManager::Instance().SavePlayerInfo();
                        me.EraseVerminEnd = true;
                    }));
            });
            // With no window there is no OK to press, so the step is taken at once; the mode would
            // wait forever otherwise.
            if (!win) {
                onOK();
                return;
            }
            win->Open_OK(engine::Format(TextManager::GetText(AllText::FarmFriendVermin), name),
                         UICommonMessageWindow::Size::LINE2, onOK);
        }));
}

// ---- modes

void FarmMain::ModeLoad(eActID act) {
    // Init starts the fade-in, and Check holds the scene here until the map is drawn, found
    // missing or has failed; each of the three leads on to the Init mode.
    if (act == eActID::Init) {
        if (QuestFader* f = m_Fader.Get()) f->In(1.0f);
    } else if (act == eActID::Check) {
        // A map whose pictures cannot come is left out; the farm works without it.
        TiledMapRenderer* map = m_MapGen.Get();
        if (map && map->IsLoadTexture()) {
            map->UpdateMap(m_Tiled, 16, 16);
            // Added to the position the map already has, so running this twice would shift it
            // twice.
            map->transform()->SetPosition(map->transform()->position() +
                                          engine::Vector3{-FARM_CENTER_X, 0.0f, -FARM_CENTER_Y});
            m_ActMode.ChangeReq(eMode::Init);
        } else if (!map || map->IsLoadError()) {
            if (map) engine::Log::Error("Farm: a tile picture of the map did not load");
            m_ActMode.ChangeReq(eMode::Init);
        }
    }
}

void FarmMain::ModeMain(eActID act) {
    PlayerFarmInfo& farm = *m_FarmInfo;
    FarmUIMainMenu& menu = *m_UIMainMenu;
    if (act == eActID::Init) {
        menu.UpdateButton(farm);
        // Clears the last button and arrow choice; left in place, they would be carried out again
        // on each return to Main.
        menu.ResetIndex();
        menu.ResetChage();
        menu.ArrawEnable();
        m_BackRequested = false;
    } else if (act == eActID::Check) {
        // The order settles what happens when several things wait at once: a friend's vermin
        // first, then a farm change, then a menu button, and the back key last.
        if (m_EraseVermin != 0) {
            m_ActMode.ChangeReq(eMode::EraseVermin);
        } else if (menu.ChangeAdd() != 0) {
            m_ActMode.ChangeReq(eMode::ChangeFarm);
        } else if (menu.GetIndex() >= 0) {
            // Once a button is chosen, the farm must not change under the request or window it
            // opens.
            menu.ArrawDisable();
            const int choice = menu.GetIndex();
            // A button's index is used as an eMode number, so the buttons and the enum have to
            // stay in step. Harvest alone needs an answer first: it sends its request and goes
            // through ServerWait.
            if (choice == static_cast<int>(eMode::Harvest)) {
                m_ServerWaitNextState = eMode::None;
                FarmTransactionManager::Instance().HarvestFarmPlant(
                    m_FarmID, engine::IfAlive(this, &FarmMain::ServerWait_Harvest));
                m_ActMode.ChangeReq(eMode::ServerWait);
            } else if (choice >= 0 && choice <= static_cast<int>(eMode::Exit)) {
                m_ActMode.ChangeReq(static_cast<eMode>(choice));
            } else {
                // An index beyond Exit matches no mode here; it is dropped and the arrows come
                // back, so the menu stays usable.
                menu.ResetIndex();
                menu.ArrawEnable();
            }
        } else if (m_BackRequested) {
            m_BackRequested = false;
            m_ActMode.ChangeReq(eMode::Exit);
        }
    } else if (act == eActID::Exec) {
        menu.UpdateButton(farm);
    } else {
        // Reached for steps other than Init, Check and Exec, which covers leaving the mode: the
        // buttons go dead while another mode runs.
        menu.SetButtonEnable(false);
    }
}

void FarmMain::ModeHarvest(eActID act) {
    if (act == eActID::Init) {
        HarvestPlant();
    } else if (act == eActID::Check) {
        if (is_harvest_anim_end) {
            // Lowered at once, because Check runs again while the window is open and would make a
            // second one.
            is_harvest_anim_end = false;
            if (engine::GameObject* go = engine::GameObject::Create("FarmUIHarvest", WindowRoot())) {
                m_UIHarvest = go->AddComponent<FarmUIHarvest>();
                m_UIHarvest->Init(this, m_HarvestData ? *m_HarvestData : HarvestFarmPlantData{});
            }
        }
        if (FarmUIHarvest* harvest = m_UIHarvest.Get(); harvest && harvest->IsEnd()) {
            engine::Object::Destroy(harvest->gameObject());
            m_UIHarvest = nullptr;
            // Forgotten so that the next planting's condition is announced even when it equals
            // this one.
            m_PrevCondition = eFarmPlantCondition::None;
            m_ActMode.ChangeReq(eMode::Main);
        }
    }
}

void FarmMain::ModeExpansion(eActID act) {
    PlayerFarmInfo& farm = *m_FarmInfo;
    if (act == eActID::Init) {
        if (FarmSelectExpansionController* expansion = m_FarmSelectExpansion.Get()) {
            expansion->gameObject()->SetActive(true);
            // The farm may have grown or changed since the window was last open, so its size is
            // handed over afresh.
            expansion->Reset(farm.size, *m_PlayerInfo);
        }
    } else if (act == eActID::Check) {
        FarmSelectExpansionController* expansion = m_FarmSelectExpansion.Get();
        // A window that could not be made counts as Back, so the mode cannot get stuck.
        if (!expansion || expansion->IsBack()) {
            m_ActMode.ChangeReq(eMode::Main);
        } else if (expansion->GetClickIdx() >= 0 && expansion->IsOK()) {
            m_ServerWaitNextState = eMode::None;
            FarmTransactionManager::Instance().ExpandFarmSize(
                m_FarmID, engine::IfAlive(this, &FarmMain::ServerWait_Expand));
            m_ActMode.ChangeReq(eMode::ServerWait);
            expansion->RemoveBackKey();
        }
    } else if (act == eActID::Exit) {
        // Hidden in the Exit step, which covers leaving by Back and leaving by a confirmed
        // expansion.
        if (FarmSelectExpansionController* expansion = m_FarmSelectExpansion.Get())
            expansion->gameObject()->SetActive(false);
    }
}

void FarmMain::Mode(eMode mode, eActID act) {
    // Both are dereferenced before the mode is looked at, so the mode machine may only run once
    // Start has set them.
    PlayerFarmInfo& farm = *m_FarmInfo;
    FarmUIMainMenu& menu = *m_UIMainMenu;
    switch (mode) {
        case eMode::Load:
            ModeLoad(act);
            break;
        case eMode::Init:
            if (act == eActID::Init) {
                // The Load mode's one-second fade may still be under way; it is left to finish
                // rather than started over.
                if (QuestFader* f = m_Fader.Get())
                    if (!f->IsRunning()) f->In(0.25f);
            } else if (act == eActID::Check && FadeEnd()) {
                m_ActMode.ChangeReq(m_EraseVermin != 0 ? eMode::EraseVermin : eMode::Main);
            }
            break;
        case eMode::Main:
            ModeMain(act);
            break;
        case eMode::ServerWait:
            // Cleared when the request goes out: an answer given within the call (offline) counts.
            if (act == eActID::Check && m_ServerWaitNextState != eMode::None)
                m_ActMode.ChangeReq(m_ServerWaitNextState);
            break;
        case eMode::Plant:
            if (act == eActID::Init) {
                // A new planting begins without a condition: Update raises None to Normal once
                // ripe, and the cleared memory lets that be announced.
                farm.plantCondition = eFarmPlantCondition::None;
                m_PrevCondition = eFarmPlantCondition::None;
                if (engine::GameObject* go = engine::GameObject::Create("FarmUIPlant", WindowRoot()))
                    go->AddComponent<FarmUIPlant>()->Init(this, m_PlayerInfo);
            } else if (act == eActID::Check) {
                // The mode does not wait for the window, which goes on by itself under WindowRoot,
                // and asks for Main at its first Check.
                m_ActMode.ChangeReq(eMode::Main);
            }
            break;
        case eMode::Harvest:
            ModeHarvest(act);
            break;
        case eMode::Expansion:
            ModeExpansion(act);
            break;
        case eMode::Manure:
            if (act == eActID::Init) {
                if (engine::GameObject* go = engine::GameObject::Create("FarmUIManure", WindowRoot()))
                    go->AddComponent<FarmUIManure>()->Init(this);
            } else if (act == eActID::Check) {
                // As with planting, the manure window outlives this mode.
                m_ActMode.ChangeReq(eMode::Main);
            }
            break;
        case eMode::Extermination:
            if (act == eActID::Init) {
                FarmTransactionManager::Instance().ExterminateVermin(
                    m_FarmID, engine::IfAlive(this, &FarmMain::ExterminateVermin));
                SEManager::Play("HOME_SEISAN_VERMIN_BREAK", false);
            } else if (act == eActID::Check) {
                // Main returns without waiting; the condition and the vermin change whenever a
                // successful answer arrives.
                m_ActMode.ChangeReq(eMode::Main);
            }
            break;
        case eMode::Exit:
            if (act == eActID::Init) {
                SoundManager::StopBGM(false, -1.0f);
                if (QuestFader* f = m_Fader.Get()) f->Out(0.25f);
            } else if (act == eActID::Check && FadeEnd()) {
                GlobalMgr::SetSceneParam(1);
                GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false);
                BackBtnMgr::Pop();
                // None falls to the default branch, so the scene change is not asked for a second
                // time.
                m_ActMode.ChangeReq(eMode::None);
            }
            break;
        case eMode::ChangeFarm:
            if (act == eActID::Init) {
                if (QuestFader* f = m_Fader.Get()) f->Out(0.25f);
            } else if (act == eActID::Check && FadeEnd()) {
                // Swapped only once the screen is dark, with ChangeInFarm fading back in. The
                // arrow step is still there to read, since only Main's Init resets it.
                ChangeFarm(menu.ChangeAdd());
                m_ActMode.ChangeReq(eMode::ChangeInFarm);
            }
            break;
        case eMode::ChangeInFarm:
            if (act == eActID::Init) {
                if (QuestFader* f = m_Fader.Get()) f->In(0.25f);
            } else if (act == eActID::Check && FadeEnd()) {
                m_ActMode.ChangeReq(eMode::Main);
            }
            break;
        case eMode::EraseVermin:
            if (act == eActID::Init) {
                StartEraseVermin();
            } else if (act == eActID::Check) {
                // Asks for the mode it is already in, which counts on Init running again:
                // StartEraseVermin then lowers the flags and makes a new try.
                if (EraseVerminError)
                    m_ActMode.ChangeReq(eMode::EraseVermin);
                else if (EraseVerminEnd)
                    m_ActMode.ChangeReq(eMode::Main);
            }
            break;
        default:
            break;
    }
}
