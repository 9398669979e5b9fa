#include "net/FileLoadObj.h"

#include "engine/crypto/Bytes.h"
#include "engine/io/HttpForm.h"
#include "frame/Debug.h"
#include "net/DownloadCheck.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"

namespace {

// Fewer bytes than this are no file of ours.
constexpr size_t c_minimumBytes = 9;

}  // namespace

FileLoadObj::~FileLoadObj() {
    DropTransfer();
}

void FileLoadObj::SetUrl(std::string url) {
    m_Url = std::move(url);
    m_Ver = FileVerMgr::GetVersionFromURL(m_Url);
    m_State = eState::Wait;
}

void FileLoadObj::Refuse(const std::string& reason) {
    Debug::LogWarning("download is error: " + reason + " url: " + m_Url);
    Finish(true);
}

void FileLoadObj::Load() {
    if (m_State != eState::Wait) return;
    // The list may have been read since the request was made.
    m_Ver = FileVerMgr::GetVersionFromURL(m_Url);
    StartTransfer(FileCacheMgr::isExist(m_Url, m_Ver));
    m_State = eState::Load;
}

void FileLoadObj::StartTransfer(bool fromCache) {
    DropTransfer();
    m_FromCache = fromCache;
    m_StallSec = 0.0f;
    m_LastReceived = -1;
    engine::HttpClient& http = engine::HttpClient::Default();
    if (fromCache) {
        m_Www = http.Get("file://" + FileCacheMgr::GetPath(m_Url, m_Ver));
        return;
    }
    engine::HttpForm form;
    form.AddField("abc", "def");
    engine::HttpRequestOptions options;
    options.caFile = NetworkSettings::CAFile();
    m_Www = http.PostForm(m_Url, form, options);
}

void FileLoadObj::DropTransfer() {
    if (m_Www) {
        engine::HttpClient::Default().Release(m_Www);
        m_Www = {};
    }
}

bool FileLoadObj::FailOrRefetch(const std::string& reason, const std::string& address) {
    Debug::LogWarning("download is error: " + reason + " url: " + address);
    if (RefetchDamaged(address)) return false;
    DropTransfer();
    Finish(true);
    return true;
}

void FileLoadObj::Finish(bool error) {
    m_isError = error;
    m_State = eState::End;
}

bool FileLoadObj::RefetchDamaged(const std::string& warning) {
    if (!m_FromCache || m_Refetched) return false;
    m_Refetched = true;
    Debug::LogWarning("cached file is damaged, fetching it again: " + warning);
    FileCacheMgr::DeleteFile(m_Url, m_Ver);
    StartTransfer(false);
    return true;
}

bool FileLoadObj::Exec() {
    if (m_State != eState::Load) return m_State == eState::End;

    engine::HttpClient& http = engine::HttpClient::Default();
    const std::string address = m_FromCache ? "file://" + FileCacheMgr::GetPath(m_Url, m_Ver) : m_Url;
    const engine::HttpResult* result = http.Result(m_Www);
    std::string transferError;
    if (!result) {
        // A transfer that receives nothing for as long as a request may take has failed.
        std::int64_t received = http.Progress(m_Www).received;
        if (received != m_LastReceived) {
            m_LastReceived = received;
            m_StallSec = 0.0f;
        } else {
            m_StallSec += NetworkMgr::GetDeltaTime();
        }
        if (m_StallSec < NetworkMgr::TIMEOUT_SEC) return false;
        transferError = "no data received for 60 seconds";
    } else {
        transferError = DownloadCheck::CheckReply(*result, m_FromCache);
        if (!result->IsOk() && !result->detail.empty()) transferError = result->detail;  // for the log
    }
    if (!transferError.empty()) return FailOrRefetch(transferError, address);

    const std::string& bytes = result->body;
    if (bytes.size() < c_minimumBytes) return FailOrRefetch("byte lendth is invalid", address);

    if (m_Type == FileLoadMgr::eType::Asb) {
        auto bundle = engine::AssetBundle::LoadFromMemory(std::string_view(bytes));
        if (!bundle) {
            Debug::LogWarning(bundle.Error());
            return FailOrRefetch("asseBundle is null", address);
        }
        // Only what reads back as a bundle is cached.
        if (!m_FromCache) FileCacheMgr::Save(m_Url, m_Ver, engine::AsBytes(bytes));
        m_Bundle = std::move(bundle.Value());
        // The bundle holds its assets; the transfer's copy of the file is not needed.
        DropTransfer();
        Finish(false);
        return true;
    }

    // A picture decodes and streamed music reads as a sound before either is cached or used; a
    // cached copy that does not is fetched again.
    std::string damage;
    if (m_Type == FileLoadMgr::eType::Texture && m_Texture) {
        if (engine::Result<> decoded = m_Texture->LoadImage(bytes); !decoded)
            damage = "no picture: " + decoded.Error();
    } else {
        // The address names the kind (a texture load of a ".png" is a picture); streamed music
        // is a sound whatever its name.
        const DownloadCheck::eKind kind =
            m_Type == FileLoadMgr::eType::Bgm ? DownloadCheck::eKind::Sound : DownloadCheck::KindOf(m_Url);
        damage = DownloadCheck::CheckBytes(kind, bytes);
    }
    if (!damage.empty()) return FailOrRefetch(damage, address);

    // Streamed music plays from the cached file itself.
    if (m_Type == FileLoadMgr::eType::Bgm && m_FromCache) {
        Finish(false);
        return true;
    }
    if (!m_FromCache) FileCacheMgr::Save(m_Url, m_Ver, engine::AsBytes(bytes));
    if (m_Type == FileLoadMgr::eType::Bgm) {
        // Start over from the cache, once: without a cached file the stream has nothing to play
        // from, and fetching it again would repeat without end.
        DropTransfer();
        m_State = eState::Init;
        SetUrl(m_Url);
        if (m_Restarted || !FileCacheMgr::isExist(m_Url, m_Ver)) {
            Debug::LogWarning("download is error: the stream could not be cached url: " + m_Url);
            Finish(true);
            return true;
        }
        m_Restarted = true;
        Load();
        return false;
    }
    Finish(false);
    return true;
}

void FileLoadObj::Unload() {
    if (m_Www || !m_Url.empty()) m_Url.clear();
    if (!m_isError && m_Bundle) m_Bundle->Unload();
    m_Bundle.reset();
    m_Texture.reset();
    DropTransfer();
}
