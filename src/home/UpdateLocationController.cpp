/*
 * Polls the device location each frame while in Wait and ends in one of three ways: disabled,
 * error, or a position sent to the server. Initialize should store the callbacks before
 * UpdateStart begins the wait; empty ones are skipped.
 */
#include "home/UpdateLocationController.h"

#include "device/LocationMgr.h"
#include "engine/core/IfAlive.h"
#include "home/HomeTransactionManager.h"

void UpdateLocationController::Initialize(std::function<void()> done, std::function<void()> error,
                                          std::function<void()> disable, std::function<void()> waiting) {
    if (waiting) waiting();
    m_ActDone = std::move(done);
    m_ActError = std::move(error);
    m_ActDisable = std::move(disable);
}

void UpdateLocationController::UpdateStart() {
    LocationMgr::Initialize();
    m_State = eState::Wait;
}

void UpdateLocationController::Update() {
    if (m_State != eState::Wait) return;
    if (LocationMgr::isDisable()) {
        if (m_ActDisable) m_ActDisable();
        m_State = eState::End;
    } else if (LocationMgr::isError()) {
        if (m_ActError) m_ActError();
        m_State = eState::End;
    } else if (LocationMgr::isEnd()) {
        // Leaving Wait before the request keeps later frames from sending again, and a reply that
        // arrives during the call can set End without being overwritten.
        m_State = eState::Upload;
        HomeTransactionManager::Instance().UpdateLocation(
            LocationMgr::GetInfo(), engine::IfAlive(this, [](UpdateLocationController& s, const auto&) {
                if (s.m_ActDone) s.m_ActDone();
                s.m_State = eState::End;
            }));
    }
}

void UpdateLocationController::OnApplicationPause(bool pause) {
    if (pause)
        LocationMgr::Stop();
    else
        UpdateStart();
}
