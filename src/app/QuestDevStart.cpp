/*
 * Drives a run from nothing to a started quest as a chain of steps. Enter begins a step's work;
 * the step ends either when Update sees a polled state change (server check, login, scene change)
 * or when a reply callback arrives (player record, character, quest start), and both ways call
 * Enter for the next one. Update also times the current step, so a reply that never comes still
 * ends the run. Failures meet in Fail, which stops the chain and quits with code 1.
 */
#include "app/QuestDevStart.h"

#include <cstdio>

#include "app/CommonServices.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerTransactionManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "frame/GlobalMgr.h"
#include "net/LoginMgr.h"
#include "net/ServerCheck.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTransactionManager.h"

namespace {

// The first choice of every list the character making offers, for a man.
void SetDefaultLook(PlayerInfo& p) {
    // Needs the master lists loaded to find real ids; a missing or empty list falls back to id 1.
    // The gender is set before the top and the hair, since both are chosen by it.
    const PlayerDataManager* pdm = PlayerDataManager::Instance();
    p.name = QuestDevStart::kDefaultName;
    p.gender = eGender::Male;
    p.tops = pdm->GetBaseTopsID(p.gender);
    p.hairStyle = 1;
    if (const auto& parts = pdm->GetPlayerAvatarPartMasterInfoList())
        for (const auto& part : *parts)
            if (part && part->partType == ePart::Head && part->gender == p.gender) {
                // Only the first head part of the right gender counts, hence the break; with no
                // match the 1 set above stays.
                p.hairStyle = part->avatarPartID;
                break;
            }
    p.face = 1;
    const auto& hair = pdm->GetPlayerAvatarHairColorMasterInfoList();
    p.hairColor = hair && !hair->empty() ? hair->front()->hairColorID : 1;
    const auto& skin = pdm->GetPlayerAvatarSkinColorMasterInfoList();
    p.skinColor = skin && !skin->empty() ? skin->front()->skinColorID : 1;
    const auto& eye = pdm->GetPlayerAvatarEyeColorMasterInfoList();
    p.eyeColor = eye && !eye->empty() ? eye->front()->eyeColorID : 1;
}

}  // namespace

void QuestDevStart::Create(int questID) {
    engine::GameObject* obj = engine::GameObject::Create("QuestDevStart");
    // The driver must outlive the change to the Quest scene, because its last step is to see that
    // scene become current.
    engine::GameObject::DontDestroyOnLoad(obj);
    obj->AddComponent<QuestDevStart>(questID);
}

void QuestDevStart::RegisterScene(engine::SceneManager& scenes, int questID) {
    // The id is captured by value, as the builder runs later, when the scene is loaded and this
    // call has long returned.
    scenes.Register(kSceneName, [questID](engine::Scene&) {
        // A scene owner that is already alive is kept; a second one is not made.
        if (!GlobalMgr::GetInstance()) engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
        InstallCommonServices();
        Create(questID);
    });
}

void QuestDevStart::Start() {
    Enter(eStep::ServerCheck);
}

// Moving to Done makes Update return early from now on, so the time limit cannot report a second
// failure.
void QuestDevStart::Fail(const std::string& reason) {
    std::fprintf(stderr, "vandrel: --quest %d: %s\n", m_QuestID, reason.c_str());
    m_Step = eStep::Done;
    if (engine::Application* app = engine::Application::Current()) app->Quit(1);
}

// Sets the step and zeroes its clock before the work begins, so each step gets the full time limit
// to itself.
void QuestDevStart::Enter(eStep step) {
    m_Step = step;
    m_StepSec = 0.0f;
    m_Waiting = false;
    switch (step) {
        case eStep::ServerCheck:
            ServerCheck::Initialize();
            break;
        case eStep::Login:
            LoginMgr::StartLogin();
            break;
        case eStep::PlayerInfo:
            m_Waiting = true;
            CommonTransactionManager::Instance().GetPlayerInfo(
                engine::IfAlive(this, [](QuestDevStart& s, const GetPlayerInfoResponse& reply) {
                    // The reply can report success while no record is held, so both are checked
                    // before the record is used.
                    if (reply.Error != eNetworkError::Success)
                        return s.Fail("the player record did not load");
                    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
                    if (!player) return s.Fail("the player record did not load");
                    // A record that already has its character skips the making, so repeated runs
                    // on one device go straight to the quest.
                    s.Enter(player->IsInitialized() ? eStep::StartQuest : eStep::MakeCharacter);
                }));
            break;
        case eStep::MakeCharacter: {
            m_Waiting = true;
            // Works on a copy and puts it back whole. MakeCharacter below is handed only the
            // callback, so the look has to be in the manager before the call.
            auto player = PlayerDataManager::Instance()->DuplicatePlayerInfo();
            if (!player) return Fail("the player record did not load");
            SetDefaultLook(*player);
            PlayerDataManager::Instance()->SetPlayerInfo(player);
            PlayerTransactionManager::Instance().MakeCharacter(
                engine::IfAlive(this, [](QuestDevStart& s, const MakeCharacterResponse& reply) {
                    // Two separate failures: the request did not get through, or it did and the
                    // answer is a nonzero result.
                    if (reply.Error != eNetworkError::Success || reply.result != 0)
                        return s.Fail("the character could not be made");
                    // Reads the record again after the reply instead of keeping the copy edited
                    // above, so what is saved is what the manager holds now.
                    if (const auto& made = PlayerDataManager::Instance()->GetPlayerInfo())
                        PlayerDataStoreAccessor::SavePlayerInfo(*made);
                    s.Enter(eStep::StartQuest);
                }));
            break;
        }
        case eStep::StartQuest:
            StartQuest();
            break;
        case eStep::ChangeScene:
            GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Quest, false);
            break;
        case eStep::Done:
            break;
    }
}

// Checks the local master data before asking the server, so an unknown quest fails at once with a
// clear reason. The area link supplies the world, area and difficulty, which the command line does
// not give.
void QuestDevStart::StartQuest() {
    if (!QuestDataManager::Instance()->GetQuestMasterInfo(m_QuestID)) return Fail("no such quest");
    auto link = AreaDataManager::Instance()->GetAreaQuestMasterInfo(m_QuestID);
    if (!link) return Fail("the quest is in no area, so it cannot be played");
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    m_Waiting = true;
    // Without a player record the party index falls back to 0.
    QuestTransactionManager::Instance().StartQuest(
        link->worldID, link->areaID, m_QuestID, link->difficulty, player ? player->partyIndex : 0, nullptr,
        engine::IfAlive(this, [](QuestDevStart& s, const StartQuestResponse& reply) {
            if (reply.Error != eNetworkError::Success)
                return s.Fail("the quest start failed (network error " +
                              std::to_string(static_cast<int>(reply.Error)) + ")");
            // Reached only when the network part succeeded; this is the server's own verdict,
            // printed as its number.
            if (reply.result != StartQuestResponse::eResult::Success)
                return s.Fail("the server refused to start the quest (result " +
                              std::to_string(static_cast<int>(reply.result)) + ")");
            s.Enter(eStep::ChangeScene);
        }));
}

void QuestDevStart::Update() {
    if (m_Step == eStep::Done) return;
    // Unscaled time, so slowing or pausing the game's time scale does not stretch the limit.
    m_StepSec += GlobalMgr::GetUnscaledDeltaTime();
    switch (m_Step) {
        case eStep::ServerCheck:
            // Returning straight after Enter leaves out the limit check below for the step that
            // has just begun.
            if (ServerCheck::isReady()) return Enter(eStep::Login);
            break;
        case eStep::Login:
            if (LoginMgr::GetState() == LoginMgr::eState::Completed) return Enter(eStep::PlayerInfo);
            if (LoginMgr::GetState() == LoginMgr::eState::Error) return Fail("the login failed");
            break;
        case eStep::ChangeScene:
            // ChangeScene gives no reply here, so the current scene id is polled until it is the
            // Quest scene.
            if (GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Quest) {
                std::fprintf(stderr, "quest-dev: quest %d started in scene %d\n", m_QuestID,
                             static_cast<int>(GlobalMgr::eSceneID::Quest));
                // Set directly, as Done has no work for Enter to begin. The object stays but does
                // nothing more.
                m_Step = eStep::Done;
                return;
            }
            break;
        // Steps that wait for a reply have nothing to poll, yet they still reach the limit below.
        default:
            break;
    }
    // With updates of 1/30 s, 120 s is about 3600 updates in the same step.
    if (m_StepSec >= kStepTimeLimit)
        Fail("no progress for " + std::to_string(static_cast<int>(kStepTimeLimit)) + " s");
}
