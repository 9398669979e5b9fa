#pragma once

#include <map>
#include <string>

#include "engine/io/HttpClient.h"
#include "engine/io/HttpForm.h"

// The purchase flow's own request: one form POST to a full URL, retried on failure, polled once
// per frame by its owner. It adds nothing to the form, shows nothing and leaves every decision
// about failures to the owner. Times count the unscaled frame time.
class PaymentWWW {
public:
    enum class eState { None = 0, Connect = 1, Error = 2, Wait = 3 };

    static constexpr float kTimeOut = 10.0f;  // seconds per attempt
    static constexpr int kNetRetry = 3;       // attempts in all
    static constexpr float kWaitTime = 3.0f;  // seconds between attempts

    PaymentWWW(std::string url, engine::HttpForm form);
    // The raw variant: the bytes posted as they are, with these request headers. No purchase
    // step posts this way.
    PaymentWWW(std::string url, std::string postData, std::map<std::string, std::string> headers);
    ~PaymentWWW();
    PaymentWWW(const PaymentWWW&) = delete;
    PaymentWWW& operator=(const PaymentWWW&) = delete;

    void Update();
    bool IsEnd() const { return m_IsEnd; }
    bool IsError() const { return m_IsError; }
    bool IsTimeOut() const { return m_IsTimeOut; }
    const std::string& Error() const { return m_Error; }
    const std::string& GetText() const { return m_Text; }
    eState State() const { return m_State; }
    // Adds the frame time to the attempt's clock; true once it reached the time-out. Update
    // keeps its own count, so nothing in the purchase road needs this.
    bool timeOutExe();
    int Attempts() const { return m_NetRetryCount + (m_State == eState::None && !m_IsError ? 1 : 0); }

private:
    void StartConnect();
    void Drop();

    std::string m_Url;
    engine::HttpForm m_Form;
    std::string m_PostData;
    std::map<std::string, std::string> m_Headers;
    bool m_Raw = false;
    engine::HttpRequestId m_Request;
    eState m_State = eState::None;
    bool m_IsEnd = false;
    bool m_IsError = false;
    bool m_IsTimeOut = false;
    float m_TimeOutCnt = 0.0f;
    int m_NetRetryCount = 0;
    float m_WaitTimeCount = 0.0f;
    std::string m_Error;
    std::string m_Text;
};
