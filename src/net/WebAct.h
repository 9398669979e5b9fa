#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpForm.h"
#include "net/eNetworkError.h"

// One request to the game server: a form POST under the versioned base URL, answered by a JSON
// object. It adds the common fields, shows the small loading overlay, waits up to 60 s and turns
// every failure into a code. Codes from 1 to 9999 open a dialog of its own that leads away from
// the screen; only success and the feature codes (10000 and up) end the request.
class WebAct : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(WebAct)
public:
    enum class eMode : int { None = 0, Access = 1, WaitDialogClose = 2, End = 3 };

    // A new object named "WabAct" under the network owner.
    static WebAct* Create();

    void SetURL(std::string url_str) { m_URL = std::move(url_str); }
    void AddField(std::string field_name, std::string value);
    void AddField(std::string field_name, int value);
    void SetAppendInfo(bool flg) { m_AppendInfoFlag = flg; }
    // The text this request's general error dialog shows for `code` (one of the codes that lead
    // back to the title) in place of the one with the number; the button stays as it is. An
    // empty text opens no dialog: the request ends with `code` for its owner to handle.
    void SetDialogText(eNetworkError code, std::string text) {
        m_DialogTextCode = code;
        m_DialogText = std::move(text);
    }

    // Sends on the next update; ignored while a request is in flight.
    void StartAccess(std::function<void()> end_action);

    eMode GetMode() const { return m_Mode; }
    bool IsAccess() const { return m_Mode == eMode::Access; }
    bool IsEnd() const { return m_Mode == eMode::End; }
    // Sent and not answered yet, or about to be sent.
    bool IsInFlight() const { return m_Mode == eMode::Access || (m_Mode == eMode::None && m_StartReq); }
    bool IsError() const { return m_ErrorGameCode != eNetworkError::Success; }
    eNetworkError GetError() const { return m_ErrorGameCode; }
    const std::string& GetText() const { return m_ResponseBodyText; }
    const std::string& text() const { return m_ResponseBodyText; }
    const std::string& GetErrorStatusText() const { return m_ErrorStatusCode; }

    // Ends the request for good and destroys its object; owners call it from their end action.
    void Dispose();

    static eNetworkError CheckServerError(const std::string& response);
    // Opens the shared message window with one OK button; the button closes it, then calls closeFunc.
    // Its height follows the text. While such a dialog waits for its button, a further one is not
    // opened: each leads away from the screen, so the first answers for all.
    static void OpenWarnDialog(const std::string& text, const std::string& textBtn,
                               std::function<void()> closeFunc);
    static bool IsWarnDialogOpen();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Send();
    void Poll();
    void DropRequest();
    void OnAccessEnd(eNetworkError errorCode, const std::string& response);

    eMode m_Mode = eMode::None;
    engine::HttpRequestId m_Request;
    engine::HttpForm m_Form;
    bool m_StartReq = false;
    std::function<void()> m_OnEnd;
    std::string m_ErrorStatusCode;
    eNetworkError m_ErrorGameCode = eNetworkError::Success;
    std::string m_URL;
    float m_WaitSec = 0.0f;
    bool m_AppendInfoFlag = true;
    std::string m_ResponseBodyText;
    eNetworkError m_DialogTextCode = eNetworkError::Success;
    std::string m_DialogText;
    bool m_OverlayOpen = false;  // this attempt holds one count of the Simple overlay
};
