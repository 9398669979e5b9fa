/*
 * Runs the start-up check as a chain of states: server info, app version, master data, file
 * versions, downloads, end. Update drives the state machine; in the polling states Init begins the
 * step and Exec waits for it, while Exit holds work that belongs between two steps. The first
 * state is left from its network callback instead, which also fills m_Info, and the later states
 * read that without a test. m_End becomes true in the last state, and isReady reports it.
 */
#include "net/ServerCheck.h"

#include "device/QZ3LocalNotification.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/DataStoreManager.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/ScreenHooks.h"
#include "frame/TextManager.h"
#include "net/DownloadMgr.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"
#include "net/MasterUpdateMgr.h"
#include "net/VersionInfoManager.h"
#include "net/WebAct.h"

namespace {
void Describe(const char* key) {
    // The hook may be unset, in which case the check goes on without showing its progress.
    if (auto& describe = ScreenHooks::Get().describeProgress) describe(TextManager::GetText(key));
}
void Progress(float value) {
    if (auto& set = ScreenHooks::Get().setProgress) set(value);
}
// The steps in their order, as the progress mark counts them.
enum StepNumber : int { kInfoStep = 1, kAppVerStep, kMasterStep, kFileVerStep, kDownloadStep, kEndStep };
}  // namespace

std::string ServerCheck::GetVerUpText() {
    return engine::Format(TextManager::GetText(AllText::NetError_Version),
                          TextManager::GetText(AllText::CommonStoreName_Android));
}

void ServerCheck::Initialize() {
    ServerCheck* self = s_Inst.Get();
    if (!self) self = engine::GameObject::Create("ServerCheck")->AddComponent<ServerCheck>();
    self->m_StateMachine = std::make_unique<FSM>();
    self->m_StateMachine->Init(self->State<&ServerCheck::ServerCheckState>());
}

bool ServerCheck::isReady() {
    ServerCheck* self = s_Inst.Get();
    if (!self) {
        Debug::LogWarning("ServerCheck is not there");
        return false;
    }
    return self->m_End;
}

double ServerCheck::GetProgressMark() {
    ServerCheck* self = s_Inst.Get();
    if (!self) return 0.0;
    double within = 0.0;
    // The step gives the whole part and its inner progress the fraction: with 9 of the 17 master
    // sets done in step 3 the mark is about 3.53. Steps without a measure of their own stay at the
    // whole number.
    if (self->m_Step == kMasterStep) within = MasterUpdateMgr::GetProgress();
    if (self->m_Step == kDownloadStep) within = DownloadMgr::GetProgress();
    return self->m_Step + within;
}

void ServerCheck::Awake() {
    if (!s_Inst) s_Inst = this;
}

void ServerCheck::OnDestroy() {
    if (m_Web) m_Web->Dispose();
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void ServerCheck::Update() {
    if (m_StateMachine) m_StateMachine->Update();
}

void ServerCheck::ServerCheckState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    m_Step = kInfoStep;
    WebAct* web = WebAct::Create();
    web->SetAppendInfo(false);
    web->SetURL("Game/Version/ServerCheck.php");
    web->AddField("Request", engine::Format("{0}", engine::Random::value()));
    m_Web = web;
    web->StartAccess(engine::IfAlive(this, &ServerCheck::OnServerInfo));
    Describe(AllText::ServerCheck_GetInfo);
    Progress(0.0f);
}

void ServerCheck::OnServerInfo() {
    WebAct* web = m_Web.Get();
    if (!web) return;
    // Cleared first, so OnDestroy will not dispose this request a second time; the local pointer
    // serves until Dispose below.
    m_Web = nullptr;
    if (web->IsError()) {
        DebugMgr::Log("ServerCheck :Error");
        int code = static_cast<int>(web->GetError());
        web->Dispose();
        // No retry exists: rather than wait for ever, say so and go back to the title.
        WebAct::OpenWarnDialog(engine::Format(TextManager::GetText(AllText::NetError_Default), code), "",
                               [] { GlobalMgr::BackToTitle(); });
        return;
    }
    DebugMgr::Log(web->GetText());
    // Parsed before Dispose, because the text is obtained from the request.
    auto info = JsonWrapper::ToObject<Info>(web->GetText());
    web->Dispose();
    if (!info) {
        engine::Log::Error("server check reply does not fit: " + info.Error());
        WebAct::OpenWarnDialog(engine::Format(TextManager::GetText(AllText::NetError_Default),
                                              static_cast<int>(eNetworkError::Response)),
                               "", [] { GlobalMgr::BackToTitle(); });
        return;
    }
    // Has to be in place before the state changes, since CheckAppVerState reads m_Info at its top
    // whatever the case.
    m_Info = std::make_unique<Info>(std::move(*info));
    VersionInfoManager::SetVerMaster(m_Info->verMaster);
    VersionInfoManager::SetVerFileVer(m_Info->verFile);
    GlobalMgr::SetUrl(m_Info->storeUrl(), m_Info->reviewUrl());
    SetStateFunc(State<&ServerCheck::CheckAppVerState>());
    Progress(1.0f);
}

void ServerCheck::CheckAppVerState(FSM::Case c) {
    // Equal versions pass: with verApp 120, an app at 120 goes on and one at 119 is too old. Exec
    // uses the same result, so an old app stays in this state with the dialog open.
    const bool tooOld = GlobalMgr::GetPHPVer() < m_Info->verApp;
    switch (c) {
        case FSM::Case::Init:
            m_Step = kAppVerStep;
            if (tooOld) {
                ScreenHooks& hooks = ScreenHooks::Get();
                if (hooks.closeProgressBar) hooks.closeProgressBar();
                if (!hooks.openVersionUpDialog) {
                    engine::Log::Error("no message window for the version-up text");
                    // Returning here does not let the old app through, because Exec still refuses
                    // to advance.
                    return;
                }
                hooks.openVersionUpDialog(GetVerUpText(), TextManager::GetText(AllText::CommonOK),
                                          [] { GlobalMgr::OpenStore(); });
            }
            return;
        case FSM::Case::Exec:
            if (!tooOld) SetStateFunc(State<&ServerCheck::CheckMasterState>());
            return;
        case FSM::Case::Exit:
            // Waits until the version has passed, so an app that must be updated leaves the file
            // cache as it is.
            ApplyCacheVersion();
            return;
    }
}

// Empties the file cache when the stored version differs in either direction: 3 stored against 4
// now deletes everything and stores 4. Without a stored number, as on a first start, nothing is
// deleted and the number is just written.
void ServerCheck::ApplyCacheVersion() {
    IDataStorable* store = DataStoreManager::Instance();
    const int ver = GlobalMgr::GetCacheMgrVer();
    if (store->HasKey(SAVEDATA_KEY)) {
        if (store->GetInt(SAVEDATA_KEY) == ver) return;
        FileCacheMgr::DeleteAll();
    }
    // Written after the deletion, so a stop in between leads to another deletion at the next start
    // instead of old files marked as current.
    store->SetInt(SAVEDATA_KEY, ver);
}

void ServerCheck::CheckMasterState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            m_Step = kMasterStep;
            MasterUpdateMgr::Initialize(m_Info->verMaster);
            Describe(AllText::ServerCheck_CheckMaster);
            Progress(0.0f);
            return;
        case FSM::Case::Exec:
            // Stays false after a failed master set, so this state keeps waiting while the dialog
            // of MasterUpdateMgr leads back to the title.
            if (MasterUpdateMgr::isReady()) {
                SetStateFunc(State<&ServerCheck::CheckFileVerState>());
                // Set by hand, because MasterUpdateMgr::GetProgress ends at 16 / 17 and would
                // leave the bar short.
                Progress(1.0f);
            } else {
                Progress(MasterUpdateMgr::GetProgress());
            }
            return;
        case FSM::Case::Exit:
            // Placed in Exit so that it runs after the master sets have been applied.
            QZ3LocalNotification::Initialize();
            return;
    }
}

void ServerCheck::CheckFileVerState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            m_Step = kFileVerStep;
            FileVerMgr::Initialize(m_Info->verFile);
            Describe(AllText::ServerCheck_CheckFile);
            Progress(0.0f);
            return;
        case FSM::Case::Exec:
            // No partial progress is shown for this step, so the bar goes from 0 straight to 1.
            if (FileVerMgr::isReady()) {
                SetStateFunc(State<&ServerCheck::DownloadState>());
                Progress(1.0f);
            }
            return;
        case FSM::Case::Exit:
            return;
    }
}

void ServerCheck::DownloadState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            m_Step = kDownloadStep;
            // Both lists come from the server's reply and are handed over in Init, before Exec
            // first asks isEnd; asked earlier, it could not take these files into account.
            DownloadMgr::AddList(m_Info->fileList);
            DownloadMgr::AddList_Asb(m_Info->asbList);
            Describe(AllText::ServerCheck_Download);
            Progress(0.0f);
            return;
        case FSM::Case::Exec:
            if (DownloadMgr::isEnd())
                SetStateFunc(State<&ServerCheck::EndState>());
            else
                Progress(DownloadMgr::GetProgress());
            return;
        case FSM::Case::Exit:
            return;
    }
}

void ServerCheck::EndState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    m_Step = kEndStep;
    // No transition leads out of this state, so the flag stays set for whoever polls isReady.
    m_End = true;
}
