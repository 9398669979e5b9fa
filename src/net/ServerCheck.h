#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"

class WebAct;

// The start-up check with the game server: versions, the application version gate, the cache
// version gate, the master data, the file version list and the pre-download, in that order.
class ServerCheck : public engine::Behaviour, public StateOwner<ServerCheck> {
    ENGINE_COMPONENT_NOCOPY(ServerCheck)
public:
    static constexpr const char* SAVEDATA_KEY = "CacheVer";

    // The reply of Game/Version/ServerCheck.php.
    struct Info {
        enum class eUrl : int { Store = 0, Review = 1, Num = 2 };

        int verFile = 0;
        int verMaster = 0;
        int verApp = 0;
        std::vector<std::string> asbList;
        std::vector<std::string> fileList;
        std::vector<std::string> urls;

        std::string storeUrl() const { return Url(eUrl::Store); }
        std::string reviewUrl() const { return Url(eUrl::Review); }

        FIELDS(verFile, verMaster, verApp, asbList, fileList, urls)

    private:
        std::string Url(eUrl which) const {
            auto i = static_cast<size_t>(which);
            return i < urls.size() ? urls[i] : std::string();
        }
    };

    // Takes the current instance or makes one (object "ServerCheck") and starts the steps; the
    // first step's Init runs inside this call.
    static void Initialize();
    static bool isReady();
    // Grows whenever the check moves on: one for each step begun, and within the master and
    // download steps the share of their work done. 0 without a check.
    static double GetProgressMark();
    // The text of NetError_Version with {0} = the store's name.
    static std::string GetVerUpText();
    static ServerCheck* GetInstance() { return s_Inst.Get(); }

    void SetStateFunc(FSM::StateFunc state) { m_StateMachine->ChangeState(state); }
    const Info* GetInfo() const { return m_Info.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ServerCheckState(FSM::Case c);
    void CheckAppVerState(FSM::Case c);
    void CheckMasterState(FSM::Case c);
    void CheckFileVerState(FSM::Case c);
    void DownloadState(FSM::Case c);
    void EndState(FSM::Case c);
    void OnServerInfo();
    static void ApplyCacheVersion();

    static inline engine::Ref<ServerCheck> s_Inst;
    std::unique_ptr<FSM> m_StateMachine;
    std::unique_ptr<Info> m_Info;
    engine::Ref<WebAct> m_Web;
    bool m_End = false;
    int m_Step = 0;
};
