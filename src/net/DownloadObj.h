#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/io/HttpClient.h"

// One download slot of DownloadMgr: fetches one file into the file cache.
class DownloadObj : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(DownloadObj)
public:
    enum class eState : int { Init = 0, Load = 1, End = 2, Error = 3 };

    ~DownloadObj() override;

    // Starts the file at the full address `url` (idle or finished slots only, non-empty address).
    // A file the cache already holds at its listed version ends at once without a transfer.
    void Load(const std::string& url);
    // Starts the same address again.
    void Retry();

    bool isError() const { return m_State == eState::Error; }
    bool isLoaded() const { return m_State == eState::End; }
    bool isWait() const { return m_State == eState::Init; }
    // Back to idle from idle or finished.
    void Initialize();
    // 1 finished, the transfer's fraction while loading, else 0.
    float GetProgress() const;
    void Dispose();

    eState GetState() const { return m_State; }
    const std::string& GetUrl() const { return m_Url; }
    int GetVer() const { return m_Ver; }
    // Why the last transfer failed.
    const std::string& GetErrorText() const { return m_ErrorText; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartTransfer();

    engine::HttpRequestId m_Www;
    std::string m_Url;
    int m_Ver = -1;
    eState m_State = eState::Init;
    std::string m_ErrorText;
    float m_StallSec = 0.0f;
    std::int64_t m_LastReceived = -1;
};
