/*
 * Keeps run-wide state in one component that survives scene loads and is reached through static
 * calls. GetInstance finds or creates that owner on demand, while the scene parameter and the
 * battle record's getter use the bare reference and never create it. Once the owner is destroyed,
 * a flag held outside it in the service registry bars a new one, and getters fall back to fixed
 * values. A scene change records the new id, asks the engine for the scene by its table name and
 * then stops the sound.
 */
#include "frame/GlobalMgr.h"

#include <algorithm>

#include "BuildSettings.h"
#include "battle/engine/BattleMgrInfo.h"
#include "data/PlayerDataStoreAccessor.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/OpenURL.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/ScreenHooks.h"
#include "frame/ServiceRegistry.h"
#include "frame/Util.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"

// Indexed by eSceneID, so the order must follow the enum. Entry 3 differs in name: the id is
// CharaMake, the scene loaded is UserRegistration.
const std::array<std::string, 16> GlobalMgr::s_SceneNameBuf = {
    "Boot",
    "SceneLoader",
    "Title",
    "UserRegistration",
    "Home",
    "Quest",
    "Battle",
    "Farm",
    "RaidBossBattle",
    "ArenaBattle",
    "DebugMenu",
    "TestNetwork",
    "AssetBundleViewer",
    "DebugRaidBossBattle",
    "DebugArenaBattle",
    "QuestDataPrefabExporter",
};

namespace {
// The member name of an id for the log: the scene name, but for the one scene loaded under
// another name; none for an id outside the table.
std::string SceneMemberName(GlobalMgr::eSceneID id) {
    if (id == GlobalMgr::eSceneID::CharaMake) return "CharaMake";
    if (id == GlobalMgr::eSceneID::Max) return "Max";
    auto i = static_cast<unsigned>(id);
    // The unsigned cast makes a negative id huge, so -1 fails the test and is logged as "-1"
    // instead of reaching GetSceneName, which would clamp it to a real scene's name.
    return i < 16 ? GlobalMgr::GetSceneName(id) : std::to_string(static_cast<int>(id));
}
}  // namespace

GlobalMgr::GlobalMgr() : m_PHPVer(build_settings::kPHPVer), m_CacheMgrVer(build_settings::kCacheMgrVer) {}

GlobalMgr::~GlobalMgr() = default;

namespace {
// Kept in the registry and not in the component, so that onDestroy can still be read when the
// owner is gone.
GlobalMgr::RunFlags& Flags() {
    return ServiceRegistry::Get<GlobalMgr::RunFlags>();
}
}  // namespace

void GlobalMgr::SetDebugDisp(bool disp) {
    Flags().debugDisp = build_settings::kDebugGui && disp;
}

bool GlobalMgr::IsDebugDisp() {
    return build_settings::kDebugGui && Flags().debugDisp;
}

GlobalMgr* GlobalMgr::GetInstance() {
    // After the owner's OnDestroy this stays null, so callers must check the result.
    if (!s_pInst && !Flags().onDestroy) {
        if (GlobalMgr* found = engine::FindObjectOfType<GlobalMgr>()) {
            s_pInst = found;
        } else {
            // The new component is not assigned here: its Awake stores it in s_pInst, which the
            // return below then reads.
            engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
        }
    }
    return s_pInst.Get();
}

void GlobalMgr::Awake() {
    // A second owner destroys its own object and leaves before touching the shared state, so the
    // first one stays in charge.
    if (s_pInst) {
        DebugMgr::Log("GlobalMgr multi create");
        engine::Object::Destroy(gameObject());
        return;
    }
    // Set before the managers and prefabs below are created, so that a GetInstance call made
    // during their creation gets this owner.
    s_pInst = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());

    engine::Application::SetTargetFrameRate(30);

    m_CurrentSceneID = eSceneID::Boot;
    m_BattleMgrInfo = std::make_unique<BattleMgrInfo>();
    m_MotifID = eQuestMotifID::Forest;
    m_SkipModeFlag = PlayerDataStoreAccessor::LoadSkipModeFlag();

    // The scene the run started in; -1 when it is not one of ours.
    std::string active;
    if (auto* app = engine::Application::Current()) active = app->Scenes().GetActiveScene().GetName();
    auto it = std::find(s_SceneNameBuf.begin(), s_SceneNameBuf.end(), active);
    // The position in the table is the id: "Home" is found at index 4, which is eSceneID::Home.
    m_CurrentSceneID = it == s_SceneNameBuf.end() ? static_cast<eSceneID>(-1)
                                                  : static_cast<eSceneID>(it - s_SceneNameBuf.begin());

    engine::GameObject::Create("NetworkMgr", transform())->AddComponent<NetworkMgr>();
    engine::GameObject::Create("LoginMgr", transform())->AddComponent<LoginMgr>();

    // Empty entries are skipped. The others become children of this object and so share its life
    // across scenes.
    for (auto& prefab : dontDestroyPrefabList)
        if (engine::GameObject* p = prefab.Get()) Util::InstantiateChild(transform(), *p);
}

void GlobalMgr::OnDestroy() {
    // A rejected duplicate also ends up here; without this test it would clear the real owner's
    // reference and bar a new one.
    if (s_pInst.Get() != this) return;
    Flags().onDestroy = true;
    s_pInst = nullptr;
}

void GlobalMgr::ResetForTesting() {
    // Dropping the flags lifts the bar set by OnDestroy, so GetInstance can make an owner again.
    ServiceRegistry::Release<RunFlags>();
    s_pInst = nullptr;
}

void GlobalMgr::ChangeScene(eSceneID scene_id, bool direct_flag) {
    if (GlobalMgr* self = GetInstance()) self->_changeScene(scene_id, direct_flag);
}

void GlobalMgr::_changeScene(eSceneID scene_id, bool direct_flag) {
    // The unsigned comparison catches negative ids as well as 16 and above; each of them leads to
    // Title.
    if (static_cast<unsigned>(scene_id) > 15u) {
        DebugMgr::Log("wrong scene_id " + SceneMemberName(scene_id) + "\n");
        scene_id = eSceneID::Title;
    }
    const std::string& name = GetSceneName(scene_id);
    DebugMgr::Log((direct_flag ? "direct scene change " : "async scene change ") + name);
    // Recorded when the change is requested, so GetCurrentSceneID already names the new scene
    // before the load is done.
    m_CurrentSceneID = scene_id;
    if (auto* app = engine::Application::Current()) app->Scenes().LoadScene(name);
    if (auto& stop = ScreenHooks::Get().stopAllSound) stop();
}

GlobalMgr::eSceneID GlobalMgr::GetCurrentSceneID() {
    GlobalMgr* self = GetInstance();
    return self ? self->m_CurrentSceneID : eSceneID::Boot;
}

const std::string& GlobalMgr::GetSceneName(eSceneID scene_id) {
    // Clamps instead of failing: 16 and above, and negative ids, which the cast makes huge, give
    // entry 15.
    return s_SceneNameBuf[std::min(static_cast<unsigned>(scene_id), 15u)];
}

void GlobalMgr::SetSceneParam(int pm) {
    // With no owner the value is dropped; none is created to hold it.
    if (GlobalMgr* self = s_pInst.Get()) self->m_SceneParam = pm;
}

int GlobalMgr::GetSceneParam() {
    GlobalMgr* self = s_pInst.Get();
    return self ? self->m_SceneParam : 0;
}

void GlobalMgr::BackToTitle() {
    // The logout comes first, so the title scene is requested with the session already ended.
    LoginMgr::Logout();
    ChangeScene(eSceneID::Title, true);
}

void GlobalMgr::QuitApplication() {
    if (auto* app = engine::Application::Current()) app->Quit();
}

void GlobalMgr::SetUrl(std::string storeUrl, std::string reviewUrl) {
    if (GlobalMgr* self = GetInstance()) {
        self->m_StoreUrl = std::move(storeUrl);
        self->m_ReviewUrl = std::move(reviewUrl);
    }
}

void GlobalMgr::OpenStore() {
    if (GlobalMgr* self = GetInstance()) engine::OpenURL::Open(self->m_StoreUrl);
    // Quits even when there was no owner to supply the address.
    QuitApplication();
}

void GlobalMgr::OpenReview() {
    if (GlobalMgr* self = GetInstance()) engine::OpenURL::Open(self->m_ReviewUrl);
}

bool GlobalMgr::CheckValid_ReviewUrl() {
    GlobalMgr* self = GetInstance();
    return self && !self->m_ReviewUrl.empty();
}

void GlobalMgr::SetOpenURL(std::string url) {
    if (GlobalMgr* self = GetInstance()) self->m_OpenURL = std::move(url);
}

std::string GlobalMgr::GetOpenURL() {
    GlobalMgr* self = GetInstance();
    return self ? self->m_OpenURL : std::string();
}

int GlobalMgr::GetPHPVer() {
    GlobalMgr* self = GetInstance();
    // The owner's field starts as the build constant but can be configured per object; the
    // constant itself answers when there is no owner.
    return self ? self->m_PHPVer : build_settings::kPHPVer;
}

int GlobalMgr::GetCacheMgrVer() {
    GlobalMgr* self = GetInstance();
    return self ? self->m_CacheMgrVer : build_settings::kCacheMgrVer;
}

int GlobalMgr::GetScreenWidth() {
    return engine::Screen::width();
}
int GlobalMgr::GetScreenHeight() {
    return engine::Screen::height();
}

BattleMgrInfo* GlobalMgr::GetBattleMgrInfo() {
    GlobalMgr* self = s_pInst.Get();
    // The pointer is borrowed: SetBattleMgrInfo destroys the record it replaces, so do not hold on
    // to it across that call.
    return self ? self->m_BattleMgrInfo.get() : nullptr;
}

void GlobalMgr::SetBattleMgrInfo(std::unique_ptr<BattleMgrInfo> info) {
    // Without an owner the passed record is destroyed on return.
    if (GlobalMgr* self = GetInstance()) self->m_BattleMgrInfo = std::move(info);
}

void GlobalMgr::SetMotifID(eQuestMotifID id) {
    if (GlobalMgr* self = GetInstance()) self->m_MotifID = id;
}

eQuestMotifID GlobalMgr::GetMotifID() {
    GlobalMgr* self = GetInstance();
    return self ? self->m_MotifID : eQuestMotifID::Forest;
}

void GlobalMgr::SetSkipModeFlag(bool flag) {
    if (GlobalMgr* self = GetInstance()) self->m_SkipModeFlag = flag;
    // Saved even without an owner; the next Awake loads the flag from this store.
    PlayerDataStoreAccessor::SaveSkipModeFlag(flag);
}

bool GlobalMgr::GetSkipModeFlag() {
    GlobalMgr* self = GetInstance();
    return self && self->m_SkipModeFlag;
}

engine::DateTime GlobalMgr::GetNow() {
    GlobalMgr* self = GetInstance();
    engine::DateTime now = engine::DateTime::Now();
    // The offset is added to a fresh device time on each call. If the server was 10 seconds ahead
    // at the last SetServerTime, a device time of 12:05:00 gives 12:05:10.
    return self ? now + self->m_TimeDifferenceFromServer : now;
}

void GlobalMgr::SetServerTime(engine::DateTime serverTime) {
    // On the tick counts alone: the kinds of the two times are ignored.
    if (GlobalMgr* self = GetInstance())
        self->m_TimeDifferenceFromServer =
            engine::TimeSpan(serverTime.Ticks() - engine::DateTime::Now().Ticks());
}

float GlobalMgr::GetTime() {
    return engine::Time::time();
}
float GlobalMgr::GetDeltaTime() {
    return engine::Time::deltaTime();
}
float GlobalMgr::GetUnscaledDeltaTime() {
    return engine::Time::unscaledDeltaTime();
}
float GlobalMgr::GetDeltaFrm() {
    // Frame time counted in sixtieths of a second: at the target rate of 30, a frame of 1/30 s
    // gives 2.0 at normal time scale.
    return engine::Time::deltaTime() * 60.0f;
}
void GlobalMgr::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}
float GlobalMgr::GetTimeScale() {
    return engine::Time::timeScale();
}
