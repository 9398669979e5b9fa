#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class WebAct;

// Owner of what every game-server request shares: the server type and its base URLs, the
// login's user id and nonce, and the live request objects. Lives on a child of the scene owner.
class NetworkMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(NetworkMgr)
public:
    enum class eServerType : int { Offline = 0, Localhost = 1, VeskDev = 2, ExDev = 3, Release = 4 };

    struct ServerInfo {
        std::string urlTop;  // no trailing slash
    };

    static constexpr float TIMEOUT_SEC = 60.0f;

    NetworkMgr();

    static NetworkMgr* GetInstance() { return s_pInst.Get(); }

    // Offline without an instance, so a facade made that early answers on the device.
    static eServerType GetServerType();
    static void SetServerType(eServerType type);

    static ServerInfo GetServerInfo();
    static ServerInfo GetServerInfo(eServerType type);
    static ServerInfo GetServerInfo_DL();
    static ServerInfo GetServerInfo_DL(eServerType type);
    ServerInfo serverInfo() const { return GetServerInfo(serverType); }
    ServerInfo serverInfoDL() const { return GetServerInfo_DL(serverType); }

    static std::string GetURLTop() { return GetServerInfo().urlTop; }
    static std::string GetDLURLTop() { return GetServerInfo_DL().urlTop; }
    // The game-server base, "/" and the given text unchanged.
    static std::string ConvertFullURL(const std::string& url_str) { return GetURLTop() + "/" + url_str; }

    // Length of the last frame in seconds: the clock of the request time-out.
    static float GetDeltaTime();

    static int GetUserID();
    static int GetNonce();
    static void SetUserID(int userID);
    static void SetNonce(int nonce);

    static void EntryWebAct(WebAct* act);
    static void ReleaseWebAct(WebAct* act);
    static size_t WebActCount();
    // Whether a request is on its way or about to go. Each such request ends by itself: its
    // reply, its time-out or its own dialog.
    static bool IsAnyRequestInFlight();

    eServerType serverType = eServerType::Release;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<NetworkMgr> s_pInst;
    std::vector<engine::Ref<WebAct>> m_WebActList;
    int m_UserID = 0;
    int m_Nonce = 0;
};

class NetworkDefine {
public:
    static constexpr int INVALID_USER_ID = 0;
};

class NetUtil {
public:
    // The store-platform number sent as PlatformID by the purchase requests.
    static int GetPlatform() { return 2; }
};
