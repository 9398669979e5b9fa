/*
 * Runs one game-server request as a small state machine driven by Update. StartAccess only sets a
 * flag; the next Update in mode None sends the form, Access polls the transfer, and OnAccessEnd
 * chooses End or WaitDialogClose. The end action runs from a later Update, not from inside Poll,
 * and it does not run at all while the mode is WaitDialogClose. Each attempt takes one count of
 * the loading overlay, which DropRequest gives back, so the order of mode changes and DropRequest
 * matters.
 */
#include "net/WebAct.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/ScreenHooks.h"
#include "frame/TextManager.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "net/ServerCheck.h"
#include "net/SessionFields.h"
#include "net/VersionInfoManager.h"

namespace {

constexpr const char* kServerErrorPrefix = "game_server_error";

// Empty fields are kept, so n carets give n + 1 fields: "a^^b" gives "a", "" and "b", and an empty
// text gives one empty field.
std::vector<std::string> SplitCaret(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t caret = text.find('^', start);
        fields.push_back(text.substr(start, caret == std::string::npos ? std::string::npos : caret - start));
        if (caret == std::string::npos) return fields;
        start = caret + 1;
    }
}

void CloseOverlay() {
    if (auto& close = ScreenHooks::Get().closeRequestOverlay) close();
}

}  // namespace

WebAct* WebAct::Create() {
    NetworkMgr* owner = NetworkMgr::GetInstance();
    engine::GameObject* go = engine::GameObject::Create("WabAct", owner ? owner->transform() : nullptr);
    return go->AddComponent<WebAct>();
}

void WebAct::Awake() {
    NetworkMgr::EntryWebAct(this);
}

// Also reached after Dispose, which has released the object already, so ReleaseWebAct has to
// accept a second call for the same object.
void WebAct::OnDestroy() {
    DropRequest();
    NetworkMgr::ReleaseWebAct(this);
}

void WebAct::AddField(std::string field_name, std::string value) {
    m_Form.AddField(field_name, value);
}

void WebAct::AddField(std::string field_name, int value) {
    m_Form.AddField(field_name, static_cast<int64_t>(value));
}

// While a transfer is running the call is dropped together with its end_action, and the earlier
// action stays in place. A finished request goes back to None, the one mode from which Update
// sends.
void WebAct::StartAccess(std::function<void()> end_action) {
    if (m_Mode == eMode::Access) return;
    if (m_Mode == eMode::End) m_Mode = eMode::None;
    m_StartReq = true;
    m_OnEnd = std::move(end_action);
}

void WebAct::Dispose() {
    DropRequest();  // first: an attempt in flight gives back its overlay count
    // Only now, because DropRequest closes the overlay only while the mode is still Access.
    m_Mode = eMode::End;
    m_OnEnd = nullptr;
    NetworkMgr::ReleaseWebAct(this);
    engine::Object::Destroy(gameObject());
}

void WebAct::Update() {
    switch (m_Mode) {
        case eMode::End:
            if (m_OnEnd) {
                // Moved to a local and cleared before the call, because the action may call
                // Dispose or start the request again with a new action. Clearing afterwards would
                // wipe that new action, and not clearing would run the old one every frame.
                auto onEnd = std::move(m_OnEnd);
                m_OnEnd = nullptr;
                onEnd();
            }
            break;
        case eMode::None:
            if (m_StartReq) Send();
            break;
        case eMode::Access:
            Poll();
            break;
        case eMode::WaitDialogClose:
            break;
    }
}

// The values are read at the moment of sending, so a request prepared earlier still carries the
// current nonce and versions.
void transaction::AddCommonFields(engine::HttpForm& form) {
    form.AddField("UserID", static_cast<int64_t>(NetworkMgr::GetUserID()));
    form.AddField("Nonce", static_cast<int64_t>(NetworkMgr::GetNonce()));
    form.AddField("ServerVer", static_cast<int64_t>(GlobalMgr::GetPHPVer()));
    form.AddField("FileVerVer", static_cast<int64_t>(VersionInfoManager::GetVerFileVer()));
    form.AddField("MasterVer", static_cast<int64_t>(VersionInfoManager::GetVerMaster()));
}

void WebAct::Send() {
    // A restarted object sends its whole form again, common fields of earlier sends included.
    if (m_AppendInfoFlag) transaction::AddCommonFields(m_Form);
    // Added even when SetAppendInfo(false) leaves out the common fields.
    m_Form.AddField("Platform", "android");

    // With version 12 and the path "Game/Version/GetMastAreaInfo.php" the relative part is
    // "v12/Game/Version/GetMastAreaInfo.php".
    std::string url = NetworkMgr::ConvertFullURL(engine::Format("v{0}/{1}", GlobalMgr::GetPHPVer(), m_URL));
    engine::HttpRequestOptions options;
    options.caFile = NetworkSettings::CAFile();
    // On the kept connection, so a request pays no handshake. The transfer library posts it again,
    // unchanged, only when the kept connection was closed before any byte of the answer came; the
    // server answers such a repeat of a request it has applied with the first reply.
    DropRequest();
    m_Request = engine::HttpClient::Default().PostForm(url, m_Form, options);

    // Clears what the last attempt left, so IsError does not report an old failure. The body text
    // is not cleared: GetText keeps the previous body until another transfer succeeds.
    m_WaitSec = 0.0f;
    m_ErrorStatusCode.clear();
    m_ErrorGameCode = eNetworkError::Success;
    m_Mode = eMode::Access;
    m_StartReq = false;

    if (auto& open = ScreenHooks::Get().openRequestOverlay)
        open(1.5f, TextManager::GetText(AllText::LoadingMes_Connecting));
    m_OverlayOpen = true;
}

// A null result means the transfer is still running. Frame times are then added up, and the first
// frame that reaches TIMEOUT_SEC ends the wait with Timeout.
void WebAct::Poll() {
    engine::HttpClient& http = engine::HttpClient::Default();
    eNetworkError code = eNetworkError::Success;
    std::string body;
    const engine::HttpResult* result = http.Result(m_Request);
    if (!result) {
        m_WaitSec += NetworkMgr::GetDeltaTime();
        if (m_WaitSec < NetworkMgr::TIMEOUT_SEC) return;
        code = eNetworkError::Timeout;
        m_ErrorStatusCode.clear();
    } else if (!result->IsOk()) {
        // This text is put into the network error dialog, so an empty transfer error gets a
        // general wording.
        m_ErrorStatusCode = result->error.empty() ? "通信に失敗しました" : result->error;
        code = eNetworkError::HTTP;
    } else {
        m_ErrorStatusCode.clear();
        m_ResponseBodyText = result->body;
        body = result->body;
        // Checked before the JSON is parsed: the server's error line is caret-separated plain text
        // and would otherwise end as a Response error.
        code = CheckServerError(body);
        if (code == eNetworkError::Success) {
            // The reply has to be a JSON object. Without an "Error" key it counts as Success,
            // {"Error":10001} gives code 10001, and a value ToInt cannot read gives Response.
            auto tree = JsonWrapper::ToObject(body);
            if (!tree || !tree->is_object()) {
                code = eNetworkError::Response;
            } else if (auto it = tree->find("Error"); it != tree->end()) {
                auto value = JsonWrapper::ToInt(*it);
                code = value ? static_cast<eNetworkError>(*value) : eNetworkError::Response;
            }
        }
    }
    // The mode is still Access here, so this also closes the overlay before OnAccessEnd can open a
    // dialog.
    DropRequest();
    m_ErrorGameCode = code;
    OnAccessEnd(code, body);
    if (m_OverlayOpen) {
        m_OverlayOpen = false;
        CloseOverlay();
    }
}

// Can be called repeatedly: the handle and the overlay flag are reset on first use, so a second
// call does nothing.
void WebAct::DropRequest() {
    if (m_Request) {
        engine::HttpClient::Default().Release(m_Request);
        m_Request = {};
    }
    // A request dropped before its poll ended gives back the overlay count it took.
    if (m_OverlayOpen && m_Mode == eMode::Access) {
        m_OverlayOpen = false;
        CloseOverlay();
    }
}

// Success here means only that the text does not begin with the error prefix, not that the reply
// is valid. "game_server_error^maintenance^Back at noon" gives Maintenance; the bare prefix or an
// unknown second field gives VerUnknown.
eNetworkError WebAct::CheckServerError(const std::string& response) {
    if (response.rfind(kServerErrorPrefix, 0) != 0) return eNetworkError::Success;
    std::vector<std::string> fields = SplitCaret(response);
    if (fields.size() < 2) return eNetworkError::VerUnknown;
    const std::string& kind = fields[1];
    if (kind == "server_ver") {
        Debug::LogWarning("game server error : server version");
        return eNetworkError::VerServer;
    }
    if (kind == "maintenance") {
        Debug::LogWarning("game server error : maintenance");
        return eNetworkError::Maintenance;
    }
    if (kind == "file_ver") {
        Debug::LogWarning("game server error : file ver version");
        return eNetworkError::VerFileVer;
    }
    if (kind == "master_ver") {
        Debug::LogWarning("game server error : master version");
        return eNetworkError::VerMaster;
    }
    return eNetworkError::VerUnknown;
}

// Code 10001 ends the request and reaches the owner, while 103 opens a dialog unless SetDialogText
// gave 103 an empty text.
void WebAct::OnAccessEnd(eNetworkError errorCode, const std::string& response) {
    const int code = static_cast<int>(errorCode);
    // A code given an empty dialog text is the owner's to handle: the request ends with it.
    if (errorCode == eNetworkError::Success || code > 9999 ||
        (errorCode == m_DialogTextCode && m_DialogText.empty())) {
        m_Mode = eMode::End;
        return;
    }
    // Update does nothing in this mode, so the owner's end action is not called; the dialog's
    // button leads on instead. The button actions capture nothing of this object and stay valid if
    // it is destroyed first.
    m_Mode = eMode::WaitDialogClose;
    auto backToTitle = [] { GlobalMgr::BackToTitle(); };
    switch (errorCode) {
        case eNetworkError::Timeout:
            OpenWarnDialog(TextManager::GetText(AllText::NetError_TimeOut),
                           TextManager::GetText(AllText::NetError_RetryBtn), backToTitle);
            break;
        case eNetworkError::HTTP:
            OpenWarnDialog(engine::Format(TextManager::GetText(AllText::NetError_Network), m_ErrorStatusCode),
                           "", backToTitle);
            break;
        case eNetworkError::VerServer:
            OpenWarnDialog(ServerCheck::GetVerUpText(), "", [] { GlobalMgr::OpenStore(); });
            break;
        case eNetworkError::VerFileVer:
        case eNetworkError::VerMaster:
            OpenWarnDialog(TextManager::GetText(AllText::NetError_Data), "", backToTitle);
            break;
        case eNetworkError::Maintenance: {
            // The third field is the server's own message. When the code came as {"Error":300} the
            // text has no carets and so only one field, and the built-in message is shown.
            std::vector<std::string> fields = SplitCaret(response);
            std::string text = fields.size() >= 3 && !fields[2].empty()
                                   ? fields[2]
                                   : TextManager::GetText(AllText::NetError_Maintenance);
            OpenWarnDialog(text, "", [] { GlobalMgr::QuitApplication(); });
            break;
        }
        default:
            // Only codes without a case above can show the text from SetDialogText; the others
            // keep their own wording.
            OpenWarnDialog(errorCode == m_DialogTextCode && !m_DialogText.empty()
                               ? m_DialogText
                               : engine::Format(TextManager::GetText(AllText::NetError_Default), code),
                           "", backToTitle);
            break;
    }
}

bool WebAct::IsWarnDialogOpen() {
    auto& isOpen = ScreenHooks::Get().isWarnDialogOpen;
    return isOpen && isOpen();
}

// Without a registered hook the text is only logged and closeFunc is never called.
void WebAct::OpenWarnDialog(const std::string& text, const std::string& textBtn,
                            std::function<void()> closeFunc) {
    if (auto& open = ScreenHooks::Get().openWarnDialog) {
        open(text, textBtn, std::move(closeFunc));
    } else {
        engine::Log::Error("no message window for: " + text);
    }
}
