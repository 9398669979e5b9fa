#pragma once

#include "engine/core/Behaviour.h"

// Owner of what every game-server request shares: the server type and the login's user id and
// nonce. Lives on a child of the scene owner for the whole run.
class NetworkMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(NetworkMgr)
public:
    enum class eServerType : int { Offline = 0, Localhost = 1, VeskDev = 2, ExDev = 3, Release = 4 };

    static NetworkMgr* GetInstance() { return s_pInst.Get(); }
    static eServerType GetServerType();
    static void SetServerType(eServerType type);
    static int GetUserID();
    static int GetNonce();
    static void SetUserID(int userID);
    static void SetNonce(int nonce);

    eServerType serverType = eServerType::Release;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<NetworkMgr> s_pInst;
    int m_UserID = 0;
    int m_Nonce = 0;
};
