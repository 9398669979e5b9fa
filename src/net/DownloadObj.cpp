/*
 * Runs one transfer at a time for a download slot: Load or Retry starts it, Update polls it, and a
 * body that passes DownloadCheck goes into the file cache. The state moves from Init to Load and
 * on to End or Error; Initialize turns End back into Init, and Retry starts again after Error. The
 * address and version survive a failed try, which is why Retry needs no arguments.
 */
#include "net/DownloadObj.h"

#include "engine/crypto/Bytes.h"
#include "engine/io/HttpForm.h"
#include "frame/Debug.h"
#include "net/DownloadCheck.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"

DownloadObj::~DownloadObj() {
    Dispose();
}

// The destructor calls Dispose again; the handle is cleared the first time, so the second call
// does nothing.
void DownloadObj::OnDestroy() {
    Dispose();
}

void DownloadObj::Load(const std::string& url) {
    // A call during a transfer or after an error is ignored, so a failed file is not dropped for a
    // new one.
    if (m_State != eState::Init && m_State != eState::End) return;
    if (url.empty()) return;
    m_Url = url;
    m_Ver = FileVerMgr::GetVersionFromURL(url);
    Dispose();
    StartTransfer();
}

void DownloadObj::Retry() {
    Dispose();
    StartTransfer();
}

void DownloadObj::StartTransfer() {
    m_StallSec = 0.0f;
    // -1 is no real byte count, so the first poll always sees a change and starts the stall clock
    // from zero.
    m_LastReceived = -1;
    // A file already cached at this version ends the slot at once without a request.
    if (FileCacheMgr::isExist(m_Url, m_Ver)) {
        m_State = eState::End;
        return;
    }
    engine::HttpForm form;
    form.AddField("abc", "def");
    engine::HttpRequestOptions options;
    options.caFile = NetworkSettings::CAFile();
    m_Www = engine::HttpClient::Default().PostForm(m_Url, form, options);
    m_State = eState::Load;
}

void DownloadObj::Initialize() {
    if (m_State == eState::Init || m_State == eState::End) m_State = eState::Init;
}

float DownloadObj::GetProgress() const {
    switch (m_State) {
        case eState::End:
            return 1.0f;
        case eState::Load:
            return engine::HttpClient::Default().Progress(m_Www).Fraction();
        case eState::Init:
        case eState::Error:
            break;
    }
    return 0.0f;
}

void DownloadObj::Dispose() {
    if (m_Www) {
        engine::HttpClient::Default().Release(m_Www);
        m_Www = {};
    }
}

void DownloadObj::Update() {
    if (m_State != eState::Load) return;
    engine::HttpClient& http = engine::HttpClient::Default();
    const engine::HttpResult* result = http.Result(m_Www);
    std::string error;   // for the player
    std::string logged;  // for the log: the transfer library's words when it has them
    if (!result) {
        // A transfer that receives nothing for as long as a request may take counts as failed, so
        // it is retried like any other.
        std::int64_t received = http.Progress(m_Www).received;
        // Any change in the byte count resets the clock, so a slow transfer may take longer than
        // TIMEOUT_SEC in total while data keeps coming.
        if (received != m_LastReceived) {
            m_LastReceived = received;
            m_StallSec = 0.0f;
            return;
        }
        m_StallSec += NetworkMgr::GetDeltaTime();
        if (m_StallSec < NetworkMgr::TIMEOUT_SEC) return;
        error = "no data received for 60 seconds";
    } else if (error = DownloadCheck::Check(m_Url, *result, false); error.empty()) {
        // Only a file that reads back as its kind is cached; anything else is a failed try.
        FileCacheMgr::Save(m_Url, m_Ver, engine::AsBytes(result->body));
        // Comes after Save, which still needs the body held by the transfer's result, and m_Url
        // before it is cleared.
        Dispose();
        m_Url.clear();
        m_State = eState::End;
        return;
    }
    // Has to be read before the Dispose below, since the result belongs to the transfer released
    // there. A stalled transfer has no result, so its log line uses the player's text.
    if (result && !result->IsOk()) logged = result->detail;
    m_ErrorText = error;
    if (logged.empty()) logged = error;
    Debug::LogWarning("download is error: " + logged + "www url: " + m_Url + " obj url: " + m_Url);
    Debug::LogWarning(m_Url);
    Dispose();
    m_State = eState::Error;
}
