/*
 * Works through the master sets in enum order as a state machine driven by Update. Init chooses
 * cache or network for the current set, Download waits for the reply callback, and Load deciphers
 * the file, applies it and moves on to the next set or to End. A downloaded set takes the same
 * road as a cached one, because the reply is written to the cache first and read back from there.
 * m_Type and m_State hold the position in this walk, and Load finds each set's apply function in
 * the map that Start fills.
 */
#include "net/MasterUpdateMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/CacheFolder.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Crypt.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/WebAct.h"
#include "net/master/MasterSets.h"

namespace {
// Indexed by the numeric value of eType, so the order must follow the enum: Item is 6 and stands
// seventh.
constexpr const char* kTypeNames[] = {"Area",   "Arena",   "Battle",     "Event",    "Farm",     "Home",
                                      "Item",   "Monster", "Player",     "Quest",    "RaidBoss", "Sound",
                                      "Summon", "Mission", "PayService", "Tutorial", "User"};
}  // namespace

const char* MasterUpdateMgr::TypeName(eType type) {
    // None (-1) and Num (17) both fall outside the range and give "None" instead of an access
    // beyond the table.
    auto i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(eType::Num) ? kTypeNames[i] : "None";
}

// With the version in the name, a new master version does not find the old files and is
// downloaded: Quest at version 12 is "MastQuest_12".
std::string MasterUpdateMgr::GetLocalPath(eType type, int ver) {
    return std::string("Mast") + TypeName(type) + "_" + std::to_string(ver);
}

void MasterUpdateMgr::Initialize(int ver) {
    MasterUpdateMgr* self = s_Inst.Get();
    if (!self) self = engine::GameObject::Create("MasterMgr")->AddComponent<MasterUpdateMgr>();
    self->Init(ver);
}

void MasterUpdateMgr::Init(int ver) {
    // A run under way or finished is left alone, so a second Initialize neither restarts it nor
    // changes its version. None, the state before the first run and after Fail, is the one that
    // accepts a start.
    if (m_State != eState::None) return;
    m_Ver = ver;
    m_Type = eType::Area;
    m_State = eState::Init;
}

bool MasterUpdateMgr::isReady() {
    MasterUpdateMgr* self = s_Inst.Get();
    if (!self) {
        Debug::LogWarning("MasterMgr is already Destroied.");
        return false;
    }
    return self->m_State == eState::End;
}

float MasterUpdateMgr::GetProgress() {
    MasterUpdateMgr* self = s_Inst.Get();
    if (!self) {
        Debug::LogWarning("MasterMgr is already Destroied.");
        return 0.0f;
    }
    // Counts finished sets, not bytes: while Quest (9) is being worked on this gives 9 / 17, about
    // 0.53. In End it stays at 16 / 17, since m_Type is not moved past User.
    return static_cast<float>(static_cast<int>(self->m_Type)) / 17.0f;
}

void MasterUpdateMgr::Awake() {
    if (!s_Inst) s_Inst = this;
}

void MasterUpdateMgr::OnDestroy() {
    if (m_WebAct) m_WebAct->Dispose();
    // An instance that never became s_Inst must not clear the pointer to the one that did.
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void MasterUpdateMgr::Start() {
    m_SetFuncMap = {
        {eType::Area, SetMastAreaInfo},
        {eType::Arena, SetMastArenaInfo},
        {eType::Battle, SetMastBattleInfo},
        {eType::Event, SetMastEventInfo},
        {eType::Farm, SetMastFarmInfo},
        {eType::Home, SetMastHomeInfo},
        {eType::Item, SetMastItemInfo},
        {eType::Monster, SetMastMonsterInfo},
        {eType::Player, SetMastPlayerInfo},
        {eType::Quest, SetMastQuestInfo},
        {eType::RaidBoss, SetMastRaidBossInfo},
        {eType::Sound, SetMastSoundInfo},
        {eType::Summon, SetMastSummonInfo},
        {eType::Mission, SetMastMissionInfo},
        {eType::PayService, SetMastPayServiceInfo},
        {eType::Tutorial, SetMastTutorialInfo},
        {eType::User, SetMastUserInfo},
    };
}

void MasterUpdateMgr::Update() {
    switch (m_State) {
        case eState::Init:
            // A forced update or a negative version skips the cache. Only the presence of the file
            // is tested here; whether it can be used shows in Load, on a later Update.
            if (!s_ForceUpdate && m_Ver >= 0 &&
                engine::CacheFolder::Temporary().Exists(GetLocalPath(m_Type, m_Ver))) {
                m_State = eState::Load;
                return;
            }
            StartDownload();
            return;
        case eState::Load:
            LoadFromCache();
            return;
        case eState::Download:
        case eState::End:
        case eState::None:
            return;
    }
}

void MasterUpdateMgr::StartDownload() {
    WebAct* web = WebAct::Create();
    web->SetURL(std::string("Game/Version/GetMast") + TypeName(m_Type) + "Info.php");
    web->AddField("Request", engine::Format("{0}", engine::Random::value()));
    m_WebAct = web;
    web->StartAccess(engine::IfAlive(this, &MasterUpdateMgr::OnDownloaded));
    m_State = eState::Download;
}

void MasterUpdateMgr::OnDownloaded() {
    WebAct* web = m_WebAct.Get();
    if (!web) return;
    if (web->IsError()) {
        Debug::LogWarning("Get Master :Error");
        // Taken before Dispose, because both the log text and the dialog in Fail need the code.
        int code = static_cast<int>(web->GetError());
        web->Dispose();
        m_WebAct = nullptr;
        // Waiting here for ever would hang the start-up: say so and go back to the title.
        Fail("master set " + std::string(TypeName(m_Type)) + " answered " + std::to_string(code), code);
        return;
    }
    engine::Result<> written = engine::CacheFolder::Temporary().WriteText(
        GetLocalPath(m_Type, m_Ver), Crypt::EncryptRJ256(web->GetText()));
    // A failed write only warns and still goes on to Load; if the file cannot be read there, the
    // refetch or failure path takes over.
    if (!written) Debug::LogWarning("SaveMaster Exception");
    web->Dispose();
    m_WebAct = nullptr;
    m_State = eState::Load;
}

void MasterUpdateMgr::LoadFromCache() {
    engine::CacheFolder cache = engine::CacheFolder::Temporary();
    const std::string name = GetLocalPath(m_Type, m_Ver);
    std::optional<std::string> json;
    if (engine::Result<std::string> cipher = cache.ReadText(name)) json = Crypt::DecryptRJ256(*cipher);
    // A set without an entry gets an empty function from operator[], which the test below treats
    // like a damaged file instead of calling it.
    const SetFunc& apply = m_SetFuncMap[m_Type];
    if (!json || !apply || !apply(*json)) {
        // A damaged or unreadable cache file is dropped and fetched again, once.
        cache.Delete(name);
        if (!m_Refetched) {
            m_Refetched = true;
            StartDownload();
            return;
        }
        Fail("master set " + std::string(TypeName(m_Type)) + " cannot be read back",
             static_cast<int>(eNetworkError::Response));
        return;
    }
    // The single refetch is allowed per set, so a success gives it back before the next set
    // begins.
    m_Refetched = false;
    if (m_Type == eType::User) {
        m_State = eState::End;
        return;
    }
    // User was handled above, so the increment cannot reach Num: Area (0) becomes Arena (1),
    // Tutorial (15) becomes User (16).
    m_Type = static_cast<eType>(static_cast<int>(m_Type) + 1);
    m_State = eState::Init;
}

void MasterUpdateMgr::Fail(const std::string& why, int code) {
    engine::Log::Error(why);
    // In None, Update does nothing more and isReady stays false, so a caller that polls it does
    // not move on while the dialog is open.
    m_State = eState::None;
    WebAct::OpenWarnDialog(engine::Format(TextManager::GetText(AllText::NetError_Default), code), "",
                           [] { GlobalMgr::BackToTitle(); });
}
