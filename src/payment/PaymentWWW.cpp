/*
 * Runs one POST as a small state machine that its owner advances by calling Update each frame. The
 * constructor sends at once and enters Connect; a failed answer goes through Error to Wait and
 * back to Connect, while a good answer, a time-out or the last failure sets m_IsEnd and rests in
 * None. Each attempt holds one request id, which Drop releases before the next begins.
 */
#include "payment/PaymentWWW.h"

#include <utility>

#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"

PaymentWWW::PaymentWWW(std::string url, engine::HttpForm form)
    : m_Url(std::move(url)), m_Form(std::move(form)) {
    StartConnect();
}

PaymentWWW::PaymentWWW(std::string url, std::string postData, std::map<std::string, std::string> headers)
    : m_Url(std::move(url)), m_PostData(std::move(postData)), m_Headers(std::move(headers)), m_Raw(true) {
    StartConnect();
}

PaymentWWW::~PaymentWWW() {
    Drop();
}

void PaymentWWW::StartConnect() {
    Drop();
    engine::HttpRequestOptions options;
    options.caFile = NetworkSettings::CAFile();
    // Kept connection as every game request: a start or a validation posted again by the transfer
    // library (the connection closed before the answer) is the same request, answered once.
    if (m_Raw) {
        options.headers.assign(m_Headers.begin(), m_Headers.end());
        m_Request = engine::HttpClient::Default().PostRaw(m_Url, m_PostData, options);
    } else {
        m_Request = engine::HttpClient::Default().PostForm(m_Url, m_Form, options);
    }
    // Each attempt gets its own full time-out; waiting between attempts does not count towards it.
    m_TimeOutCnt = 0.0f;
    m_State = eState::Connect;
}

// Advances the same counter as Update in Connect, so calling both in one frame counts that frame
// twice.
bool PaymentWWW::timeOutExe() {
    m_TimeOutCnt += NetworkMgr::GetDeltaTime();
    return m_TimeOutCnt >= kTimeOut;
}

void PaymentWWW::Drop() {
    if (m_Request) engine::HttpClient::Default().Release(m_Request);
    // Emptying the id makes a repeated Drop harmless, as when the destructor follows a finished
    // request.
    m_Request = {};
}

void PaymentWWW::Update() {
    const float dt = NetworkMgr::GetDeltaTime();
    switch (m_State) {
        case eState::Connect: {
            engine::HttpClient& client = engine::HttpClient::Default();
            const engine::HttpResult* result = client.Result(m_Request);
            // The answer is checked before the clock, so one that is ready in a late frame is
            // still taken.
            if (!result) {
                m_TimeOutCnt += dt;
                if (m_TimeOutCnt >= kTimeOut) {
                    // A server that takes the request and never answers is not asked again.
                    m_IsEnd = true;
                    // m_IsError stays false here, so the owner has to test IsTimeOut separately.
                    m_IsTimeOut = true;
                    Drop();
                    m_State = eState::None;
                }
                return;
            }
            if (!result->IsOk()) {
                m_Error = result->error;
                Drop();
                m_State = eState::Error;
                return;
            }
            // The body is copied out before Drop releases the request it was read from.
            m_Text = result->body;
            Drop();
            m_IsEnd = true;
            m_State = eState::None;
            return;
        }
        case eState::Error:
            ++m_NetRetryCount;
            // With kNetRetry 3, the first and second failures count 1 and 2 and lead to Wait; the
            // third reaches 3 and ends with the error.
            if (m_NetRetryCount < kNetRetry) {
                m_WaitTimeCount = 0.0f;
                m_State = eState::Wait;
            } else {
                m_IsError = true;
                m_IsEnd = true;
                m_State = eState::None;
            }
            return;
        case eState::Wait:
            m_WaitTimeCount += dt;
            if (m_WaitTimeCount >= kWaitTime) StartConnect();
            return;
        case eState::None:
            return;
    }
}
