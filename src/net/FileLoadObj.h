#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Texture.h"
#include "engine/io/HttpClient.h"
#include "net/FileLoadMgr.h"

// One load of FileLoadMgr: a file read from the cache when it is there at its listed version,
// else fetched from the download server and cached on the way.
class FileLoadObj {
public:
    enum class eState : int { Init = 0, Wait = 1, Load = 2, End = 3 };

    FileLoadObj() = default;
    ~FileLoadObj();
    FileLoadObj(const FileLoadObj&) = delete;
    FileLoadObj& operator=(const FileLoadObj&) = delete;

    // Queues the address (state Wait).
    void SetUrl(std::string url);
    void SetType(FileLoadMgr::eType type) { m_Type = type; }
    // The texture a finished image load is decoded into.
    void SetTexture(std::shared_ptr<engine::Texture> texture) { m_Texture = std::move(texture); }
    // Ends the load as failed without any transfer (an address that was refused).
    void Refuse(const std::string& reason);

    // Starts the transfer (Wait only).
    void Load();
    // Follows the transfer (Load only); true once the load has ended.
    bool Exec();

    // Lets go of the transfer and the bundle. Assets already taken from the bundle stay valid while
    // their holders keep them, so even a forced release leaves no caller with a dangling asset.
    void Unload();

    const std::string& GetUrl() const { return m_Url; }
    FileLoadMgr::eType GetType() const { return m_Type; }
    int GetVer() const { return m_Ver; }
    eState GetState() const { return m_State; }
    bool isEnd() const { return m_State == eState::End; }
    bool isError() const { return m_isError; }
    bool isFromCache() const { return m_FromCache; }
    engine::HttpRequestId GetWWW() const { return m_Www; }
    const std::shared_ptr<engine::AssetBundle>& GetAssetBundle() const { return m_Bundle; }
    const std::shared_ptr<engine::Texture>& GetTexture() const { return m_Texture; }

private:
    void StartTransfer(bool fromCache);
    void DropTransfer();
    // The cached copy did not serve: delete it and fetch the file once more, once.
    bool RefetchDamaged(const std::string& warning);
    // Logs why the load failed, then fetches a damaged cached copy again or ends the load as
    // failed; true when it has ended.
    bool FailOrRefetch(const std::string& reason, const std::string& address);
    void Finish(bool error);

    engine::HttpRequestId m_Www;
    std::shared_ptr<engine::Texture> m_Texture;
    std::string m_Url;
    FileLoadMgr::eType m_Type = FileLoadMgr::eType::None;
    int m_Ver = -1;
    eState m_State = eState::Init;
    bool m_isError = false;
    bool m_FromCache = false;
    bool m_Refetched = false;
    // A streamed-music load fetched from the network starts over from its cache file once.
    bool m_Restarted = false;
    float m_StallSec = 0.0f;
    std::int64_t m_LastReceived = -1;
    std::shared_ptr<engine::AssetBundle> m_Bundle;
};
